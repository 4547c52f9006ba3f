// The step of the results screen (fit/results_screen.cpp) that takes an
// argument: the menu's answer to a key; the screen itself, fit(), and its
// menus are in screens.h.
#pragma once
#include <string>

#include "screens.h"

// The results menu's answer to `key` (and to the keys after it).
Screen handleResultsKey(const std::string& key);

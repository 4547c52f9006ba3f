// The steps of the results screen (fit/results_screen.cpp) that take an
// argument or are called and come back; the screen itself, fit(), and its
// menus are in screens.h.
#pragma once
#include <string>

#include "fit/compute_fit.h"
#include "screens.h"

// Shows the results of a fit that ended with `outcome`, then its menu.
Screen showFitScreen(FitOutcome outcome);
// Prints the four results from the cursor on.
void printFitResults();
// The results menu's answer to `key` (and to the keys after it).
Screen handleResultsKey(const std::string& key);

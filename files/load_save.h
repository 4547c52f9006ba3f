// The save dialogue's own recovery: while a data file is being saved, a
// failure goes back to the dialogue, which keeps the data set and asks the name
// again. The dialogues themselves are screens (screens.h).
#pragma once
#include "screens.h"

bool saveInProgress();
Screen saveFailed(int errorNumber);

// The one failure handler: where every failure of a platform operation goes
// once the main menu has been shown (the dispatcher calls it).
#pragma once
#include "screens.h"

// Names the next screen for error number `errorNumber`.
Screen handleFailure(int errorNumber);

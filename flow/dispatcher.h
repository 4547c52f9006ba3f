// The dispatcher: runs the chain of screens for a host.
#pragma once

// Runs the start-up and then, again and again, the screen named last, until the
// end of the program is named. Failures of platform operations come back here
// and go to the failure handler once the main menu has installed it; before
// that, a failure shows its text, waits for a key and ends the program. Returns
// the exit status: 0, or 3 after a failure that no handler took.
int runProgram();
// The exit status the run ends with if it is stopped now (EndOfRun).
int pendingExitStatus();
// The number of the failure that ended the program without a handler, or 0.
int unhandledErrorNumber();
// Puts the failure handler in force until the program ends (the main menu does).
void installFailureHandler();

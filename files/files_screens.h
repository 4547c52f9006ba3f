// Files and printing: the load and save dialogues, the failure handler, the
// printed report, the screen print and the capture.
#pragma once
#include "flow/screen.h"

Screen loadDialogue();
// The load dialogue from its file-name prompt on.
Screen loadNamePrompt();
Screen saveDialogue();
// While a data file is being saved, a failure goes to the save dialogue's own
// recovery, which keeps the data set and asks the name again.
bool saveInProgress();
Screen saveFailed(int errorNumber);
// Where every failure of a platform operation goes once the main menu has
// been shown: names the next screen for error number `errorNumber`.
Screen handleFailure(int errorNumber);
Screen printedReport();
Screen screenPrint();
Screen capture();

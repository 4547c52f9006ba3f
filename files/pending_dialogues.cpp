// Stand-ins until these screens are written.
#include "files/files_screens.h"
#include "flow/flow.h"
Screen loadDialogue() { return {mainMenu}; }
Screen loadNamePrompt() { return {mainMenu}; }
Screen saveDialogue() { return endOfProgram; }
Screen handleFailure(int) { return {mainMenu}; }

// The command interpreter. It knows the program's own tools and runs nothing
// else: no command line ever reaches a system shell.
//   grab       makes the screen-capture tool resident (Alt+Shift+F9 then writes
//              the screen into "grab.wpg" in the current folder)
//   printer    loads the printer driver
//   prinpant   prints the screen as it stands
//   dir.dmn/w  lists the data files of the current folder, in wide form
#pragma once
#include <string_view>

namespace pc {

// Hands a command line to the interpreter and waits for it to end. Every line
// is logged through the host. The outcome is not reported.
void runCommand(std::string_view cp437Line);

// Alt+Shift+F9 was pressed: the resident capture tool, if any, writes the screen.
void captureHotkey();
bool captureResident();

}  // namespace pc

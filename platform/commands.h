// The command interpreter. It knows the program's own tools and runs nothing
// else: no command line ever reaches a system shell.
//   grab       makes the screen-capture tool resident (Alt+Shift+F9 then writes
//              the screen into this run's own picture, capturePicture())
//   printer    loads the printer driver
//   prinpant   prints the screen as it stands
//   dir.dmn/w  lists the data files of the program's folder, in wide form
#pragma once
#include <string>
#include <string_view>

namespace pc {

// Hands a command line to the interpreter and waits for it to end. Every line
// is logged through the host. The outcome is not reported.
void runCommand(std::string_view cp437Line);

// Alt+Shift+F9 was pressed: the resident capture tool, if any, writes the
// screen into capturePicture(), whole or not at all.
void captureHotkey();

// The picture the capture tool writes (the PC's "grab.wpg"): a hidden name in
// the program's folder that only this run uses, so that neither an old picture
// nor one of another run in the same folder is ever taken for this run's.
// CP437, as the file operations take names.
std::string capturePicture();
// The error number of the tool's last write that failed since forgetCapture(),
// 0 when none did.
int captureWriteError();
// A capture starts from nothing: this run's picture, if one lies there, is
// removed, and a failed write is forgotten.
void forgetCapture();
// At the end of the run: a picture that no capture named is left as
// "grab.wpg" where no file has that name (and dropped where one has), so that
// no hidden file of this run outlives it.
void leaveCapturePicture();

}  // namespace pc

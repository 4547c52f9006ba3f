/*
 * Matches command lines against a fixed set of built-in tools and keeps the state of the
 * screen-capture tool. "grab" must have run before captureHotkey does anything; the capture then
 * goes to a hidden picture, which forgetCapture discards and leaveCapturePicture turns into
 * "grab.wpg".
 */
#include "platform/commands.h"

#include <cctype>
#include <cerrno>
#include <string>

#include "platform/dir_listing.h"
#include "platform/errors.h"
#include "platform/folder.h"
#include "platform/hidden_file.h"
#include "platform/host.h"
#include "platform/print.h"
#include "platform/printer.h"
#include "platform/wpg.h"

namespace pc {
namespace {

bool grabResident = false;
int captureFailure = 0;  // of the capture tool's last write

// Blanks inside the line stay, which is why the listing command is matched in several spellings.
std::string lowered(std::string_view s) {
  std::string out;
  for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  return out;
}

}  // namespace

void runCommand(std::string_view line) {
  host().commandRun(line);
  const std::string command = lowered(line);
  if (command == "grab") {
    grabResident = true;
  } else if (command == "printer") {
    // The printer driver needs no set-up here.
  } else if (command == "prinpant") {
    printScreen();
  } else if (command == "dir.dmn/w" || command == "dir *.dmn/w" || command == "dir *.dmn /w") {
    listDataFiles();
  } else {
    printText("Bad command or file name");
  }
}

void captureHotkey() {
  if (!grabResident) return;
  // A later successful write leaves an earlier error in place.
  if (!writeScreenWpg(capturePicture())) captureFailure = errorForErrno(errno);
}

std::string capturePicture() { return hiddenName("", "grab.wpg"); }

int captureWriteError() { return captureFailure; }

void leaveCapturePicture() {
  const std::string picture = capturePicture();
  // With "grab.wpg" already there the link fails with another error than ENOENT, and the hidden
  // picture is still removed below.
  if (linkInFolder(picture, "grab.wpg") != 0 && errno == ENOENT) return;  // none
  unlinkInFolder(picture);
  captureFailure = 0;
}

void forgetCapture() {
  unlinkInFolder(capturePicture());
  captureFailure = 0;
}

}  // namespace pc

#include "platform/commands.h"

#include <cctype>
#include <string>

#include "platform/dir_listing.h"
#include "platform/host.h"
#include "platform/print.h"
#include "platform/printer.h"
#include "platform/wpg.h"

namespace pc {
namespace {

bool grabResident = false;

std::string lowered(std::string_view s) {
  std::string out;
  for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  return out;
}

}  // namespace

void runCommand(std::string_view line) {
  if (host().commandRun) host().commandRun(line);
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
  if (grabResident) writeScreenWpg("grab.wpg");
}

bool captureResident() { return grabResident; }

}  // namespace pc

#include "platform/commands.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/cp437.h"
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

// The wide directory listing of the data files: names in five columns of 16,
// then the count line, in the text colour in force.
void listDataFiles() {
  std::vector<std::string> names;
  long long bytes = 0;
  if (DIR* d = opendir(".")) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".dmn") != 0) continue;
      struct stat st;
      if (stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      names.push_back(utf8ToCp437(name));
      bytes += st.st_size;
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  printText("");
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string cell = names[i];
    if (cell.size() < 16) cell.resize(16, ' ');
    printText(cell, (i % 5 == 4 || i + 1 == names.size()) ? Then::newLine : Then::nothing);
  }
  std::string count = std::to_string(names.size());
  printText(std::string(9 - std::min<std::size_t>(count.size(), 9), ' ') + count + " file(s)" +
            std::string(std::max<int>(1, 15 - static_cast<int>(std::to_string(bytes).size())), ' ') +
            std::to_string(bytes) + " bytes");
  printText("");
}

}  // namespace

void runCommand(std::string_view line) {
  if (host().commandRun) host().commandRun(line);
  const std::string command = lowered(line);
  if (command == "grab") {
    grabResident = true;
  } else if (command == "printer") {
    // The printer driver needs no set-up here.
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

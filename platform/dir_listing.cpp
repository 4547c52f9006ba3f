#include "platform/dir_listing.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/folder.h"
#include "platform/name_case.h"
#include "platform/print.h"

namespace pc {
namespace {

constexpr std::size_t columnWidth = 16;

// ".dmn" in any case, as the PC wrote it (DATOS.DMN).
bool isDataFileName(const std::string& name) {
  return name.size() > 4 && name[0] != '.' &&
         samePcName(std::string_view(name).substr(name.size() - 4), ".dmn");
}

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The names and their total size in bytes.
std::vector<std::string> scan(unsigned long long& bytes) {
  std::vector<std::string> names;
  bytes = 0;
  for (const std::string& name : namesInFolder("")) {
    if (!isDataFileName(name)) continue;
    struct stat st;
    if (statInFolder(name, st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(utf8ToCp437(name));
    bytes += static_cast<unsigned long long>(st.st_size);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

void listDataFiles() {
  unsigned long long bytes;
  const std::vector<std::string> names = scan(bytes);
  printText("");
  if (names.empty()) {
    printText("File not found");
    printText("");
    return;
  }
  // Columns of 16, or as wide as the longest name and a blank; a name wider
  // than the line has one to itself, broken where the line ends.
  std::size_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, name.size());
  const std::size_t width = std::max(columnWidth, longest + 1);
  const std::size_t perLine =
      std::max<std::size_t>(1, static_cast<std::size_t>(textColumns) / width);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool lastOnLine = i % perLine == perLine - 1 || i + 1 == names.size();
    if (lastOnLine) {
      printText(names[i]);
    } else {
      printText(padded(names[i], width), Then::nothing);
    }
  }
  printText(rightAligned(std::to_string(names.size()), 9) + " file(s)" + " " +
            rightAligned(std::to_string(bytes), 14) + " bytes");
  printText("");
}

}  // namespace pc

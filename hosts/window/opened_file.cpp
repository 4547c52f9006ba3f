#include "hosts/window/opened_file.h"

#include "hosts/common/host_paths.h"
#include "platform/cp437.h"

namespace {

// The data files' ending, which the load dialogue puts after the name.
constexpr char dataEnding[] = ".dmn";

bool endsInDataEnding(const std::string& name) {
  const std::size_t n = sizeof dataEnding - 1;
  if (name.size() <= n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = name[name.size() - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != dataEnding[i]) return false;
  }
  return true;
}

}  // namespace

OpenedFile openedFile(const std::string& utf8Path) {
  return {folderOfPath(utf8Path), typedName(fileNameOfPath(utf8Path))};
}

std::string typedName(std::string name) {
  if (endsInDataEnding(name)) name.resize(name.size() - (sizeof dataEnding - 1));
  std::string typed = pc::utf8ToCp437(name);
  if (typed.find(',') != std::string::npos || (!typed.empty() && typed.front() == ' ') ||
      (!typed.empty() && typed.back() == ' '))
    typed = std::string(1, '"').append(typed).append(1, '"');
  return typed;
}

std::string openingKeys(const OpenedFile& file) {
  // Any key for each title page, no information, [B]uscar Ficheros.
  return std::string("  nb").append(file.typedName).append("\r");
}

#include <cstddef>

#include "hosts/common/documents_folder.h"

std::string userDirsDocuments(std::string_view userDirs, const std::string& home) {
  constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
  std::string found;
  std::size_t at = 0;
  while (at < userDirs.size()) {
    std::size_t end = userDirs.find('\n', at);
    if (end == std::string_view::npos) end = userDirs.size();
    std::string_view line = userDirs.substr(at, end - at);
    at = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.substr(0, key.size()) != key) continue;
    line.remove_prefix(key.size());
    // The value runs to the closing quote; a backslash takes the next
    // character as it is.
    std::string value;
    bool closed = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        value += line[++i];
      } else if (line[i] == '"') {
        closed = true;
        break;
      } else {
        value += line[i];
      }
    }
    if (!closed) continue;
    // The last line that names it is the one in force, as the shell reads it.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
      found = home + value.substr(5);
    else if (!value.empty() && value[0] == '/')
      found = value;
    else
      found.clear();
  }
  while (found.size() > 1 && found.back() == '/') found.pop_back();
  std::string bareHome = home;
  while (bareHome.size() > 1 && bareHome.back() == '/') bareHome.pop_back();
  return found == bareHome ? std::string() : found;
}

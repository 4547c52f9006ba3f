/*
 * Tries the exact name first and scans the folder only when that fails, so an exact match wins
 * over its case variants. Case is ignored only after the last slash; the folder part stays as
 * given.
 */
#include "platform/name_case.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "platform/folder.h"

namespace pc {

namespace {

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool samePcName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return folded(x) == folded(y); });
}

std::string nameAsStored(const std::string& name) {
  struct stat st;
  if (lstatInFolder(name, st) == 0) return name;
  const std::size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  const std::string last = name.substr(folder.size());
  std::vector<std::string> matches;
  for (const std::string& entry : namesInFolder(folder))
    if (samePcName(entry, last)) matches.push_back(entry);
  if (matches.empty()) return name;
  // The smallest name wins whatever order the folder lists its entries in: DATOS.DMN comes before
  // Datos.dmn.
  return folder + *std::min_element(matches.begin(), matches.end());
}

}  // namespace pc

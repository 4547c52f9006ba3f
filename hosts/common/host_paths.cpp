#include "hosts/common/host_paths.h"

#include <filesystem>
#include <system_error>

namespace {

// UTF-8 both ways, whatever the system's narrow encoding.
std::filesystem::path pathOf(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
std::string textOf(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool separator(char c) { return c == '/' || c == std::filesystem::path::preferred_separator; }

}  // namespace

std::string absolutePath(const std::string& path) {
  const std::filesystem::path given = pathOf(path);
  // A share (\\servidor\aula\...), which not every library takes as absolute.
  const bool share = path.size() > 2 && separator(path[0]) && separator(path[1]);
  if (given.is_absolute() || share) return path;
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(given, error);
  return error ? path : textOf(full);
}

std::string folderOfPath(const std::string& path) {
  const std::filesystem::path given = pathOf(path);
  if (!given.has_relative_path()) return path;
  const std::filesystem::path folder = given.parent_path();
  if (folder.empty()) return ".";
  // "a//b" and "C:\\b": the folder without the separators before the name.
  return textOf(folder);
}

std::string fileNameOfPath(const std::string& path) { return textOf(pathOf(path).filename()); }

/*
 * Gives Windows a mkdtemp() that overwrites the template's six X's in place and creates the
 * folder, trying at most 100 random names.
 */
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "platform/wide_name_windows.h"

char* mkdtemp(char* pathTemplate) {
  const std::size_t length = std::strlen(pathTemplate);
  if (length < 6 || std::strcmp(pathTemplate + length - 6, "XXXXXX") != 0) {
    errno = EINVAL;
    return nullptr;
  }
  static std::mt19937 pick{std::random_device{}() ^ GetCurrentProcessId()};
  constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (std::size_t i = length - 6; i < length; ++i) pathTemplate[i] = letters[pick() % 36];
    std::wstring wide;
    if (!pc::wideName(pathTemplate, wide)) return nullptr;
    // Creating the folder is itself the test for a free name, so nothing can take the name between
    // a check and its use.
    if (CreateDirectoryW(wide.c_str(), nullptr)) return pathTemplate;
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      errno = pc::errnoForLastError();
      return nullptr;
    }
  }
  errno = EEXIST;
  return nullptr;
}

#include "platform/hidden_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/folder.h"
#include "platform/process.h"

namespace pc {
namespace {

// ".ajuste-<process id>-<the rest>"
constexpr char hiddenPrefix[] = ".ajuste-";

std::string tempPrefix(const std::string& folder) {
  return folder + hiddenPrefix + std::to_string(processId()) + "-";
}

// The process id in a temporary's name, 0 when the name is not one.
long ownerOf(const std::string& name) {
  const std::string prefix = hiddenPrefix;
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  std::size_t at = prefix.size();
  long pid = 0;
  while (at < name.size() && name[at] >= '0' && name[at] <= '9' && pid < 1000000000)
    pid = pid * 10 + (name[at++] - '0');
  if (at == prefix.size() || at + 1 >= name.size() || name[at] != '-') return 0;
  return pid;
}

void removeStaleTemporaries(const std::string& folder) {
  for (const std::string& name : namesInFolder(folder)) {
    const long owner = ownerOf(name);
    if (owner > 0 && owner != processId() && !processRuns(owner)) unlinkInFolder(folder + name);
  }
}

// Temporary names of this process, a new one at each call.
std::string nextTempName(const std::string& folder) {
  static unsigned counter = 0;
  char suffix[8];
  std::snprintf(suffix, sizeof suffix, "%06u",
                (counter++ + static_cast<unsigned>(processId())) % 1000000);
  return tempPrefix(folder) + suffix;
}

constexpr int namesTried = 100;

// Links the unnamed file under a temporary name of this process.
bool linkUnnamed(HiddenFile& file) {
  for (int attempt = 0; attempt < namesTried; ++attempt) {
    const std::string path = nextTempName(file.folder);
    if (linkUnnamedInFolder(file.fd, path) == 0) {
      file.tempPath = path;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

// A new file under a temporary name of this process, where the file system has
// no unnamed files.
bool createNamed(HiddenFile& file) {
  for (int attempt = 0; attempt < namesTried; ++attempt) {
    const std::string path = nextTempName(file.folder);
    const int fd = openInFolder(path, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
      file.fd = fd;
      file.tempPath = path;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

}  // namespace

std::string hiddenName(const std::string& folder, const std::string& rest) {
  return tempPrefix(folder) + rest;
}

bool createHiddenFile(const std::string& folder, HiddenFile& file) {
  file = HiddenFile{};
  file.folder = folder;
  removeStaleTemporaries(folder);
  const int fd = openUnnamedInFolder(folder, 0666);
  if (fd >= 0) {
    file.fd = fd;
    return true;
  }
  // EISDIR, EOPNOTSUPP, EINVAL: no unnamed files here; a named one instead.
  if (errno != EISDIR && errno != EOPNOTSUPP && errno != EINVAL) return false;
  return createNamed(file);
}

bool finishHiddenFile(HiddenFile& file) {
  if (file.tempPath.empty() && !linkUnnamed(file)) {
    const int e = errno;
    discardHiddenFile(file);
    errno = e;
    return false;
  }
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) {
    const int e = errno;
    discardHiddenFile(file);
    errno = e;
    return false;
  }
  return true;
}

bool linkHiddenFile(HiddenFile& file, const std::string& path) {
  if (file.tempPath.empty()) return linkUnnamedInFolder(file.fd, path) == 0;
  if (linkInFolder(file.tempPath, path) == 0) return true;
  if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK) return false;
  // No hard links here: check, then rename; the file then has no temporary
  // name left to remove.
  struct stat st;
  if (lstatInFolder(path, st) == 0) {
    errno = EEXIST;
    return false;
  }
  if (renameInFolder(file.tempPath, path) != 0) return false;
  file.tempPath.clear();
  return true;
}

void discardHiddenFile(HiddenFile& file) {
  if (file.fd >= 0) ::close(file.fd);
  if (!file.tempPath.empty()) unlinkInFolder(file.tempPath);
  file.fd = -1;
  file.tempPath.clear();
}

}  // namespace pc

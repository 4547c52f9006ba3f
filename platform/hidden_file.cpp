#include "platform/hidden_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/host_io.h"

namespace pc {
namespace {

// ".ajuste-<process id>-<the rest>"
constexpr char hiddenPrefix[] = ".ajuste-";

std::string tempPrefix(const std::string& folder) {
  return folder + hiddenPrefix + std::to_string(getpid()) + "-";
}

// The process id in a temporary's name, 0 when the name is not one.
pid_t ownerOf(const std::string& name) {
  const std::string prefix = hiddenPrefix;
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  std::size_t at = prefix.size();
  long pid = 0;
  while (at < name.size() && name[at] >= '0' && name[at] <= '9' && pid < 1000000000)
    pid = pid * 10 + (name[at++] - '0');
  if (at == prefix.size() || at + 1 >= name.size() || name[at] != '-') return 0;
  return static_cast<pid_t>(pid);
}

bool processRuns(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

void removeStaleTemporaries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    const pid_t owner = ownerOf(name);
    if (owner > 0 && owner != getpid() && !processRuns(owner)) ::unlink((folder + name).c_str());
  }
  closedir(dir);
}

// The file as /proc shows it, for linking an unnamed file into the folder.
std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Links the unnamed file under `path`.
int linkUnnamedAs(int fd, const std::string& path) {
  int done = linkat(AT_FDCWD, procPath(fd).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
  // Without /proc, a process allowed to may link the descriptor itself.
  if (done != 0 && errno == ENOENT) done = linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
  return done;
}

// Links the unnamed file under a temporary name of this process.
bool linkUnnamed(HiddenFile& file) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%06u",
                  (counter++ + static_cast<unsigned>(getpid())) % 1000000);
    const std::string path = tempPrefix(file.folder) + suffix;
    if (linkUnnamedAs(file.fd, path) == 0) {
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
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd >= 0) {
    file.fd = fd;
    return true;
  }
  // EISDIR, EOPNOTSUPP, EINVAL: no unnamed files here; a named one instead.
  if (errno != EISDIR && errno != EOPNOTSUPP && errno != EINVAL) return false;
  std::string temp = tempPrefix(folder) + "XXXXXX";
  const int named = mkostemp(temp.data(), O_CLOEXEC);
  if (named < 0) return false;
  giveNewFileMode(named);
  file.fd = named;
  file.tempPath = temp;
  return true;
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
  if (file.tempPath.empty()) return linkUnnamedAs(file.fd, path) == 0;
  if (::link(file.tempPath.c_str(), path.c_str()) == 0) return true;
  if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK) return false;
  // No hard links here: check, then rename; the file then has no temporary
  // name left to remove.
  struct stat st;
  if (lstat(path.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  if (std::rename(file.tempPath.c_str(), path.c_str()) != 0) return false;
  file.tempPath.clear();
  return true;
}

void discardHiddenFile(HiddenFile& file) {
  if (file.fd >= 0) ::close(file.fd);
  if (!file.tempPath.empty()) ::unlink(file.tempPath.c_str());
  file.fd = -1;
  file.tempPath.clear();
}

}  // namespace pc

/*
 * Keeps one directory descriptor and its absolute path as the folder in force, and resolves names
 * against them with the POSIX *at calls. useFolder() replaces the pair for good, while inFolder()
 * swaps it for the length of one step and then puts it back. Both open the new folder first, so a
 * failure leaves the current one untouched. The pair is plain shared state without a lock, so
 * changing folders while another thread uses names needs outside ordering.
 */
#include "platform/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace pc {
namespace {

// The folder as an open directory, and its absolute path; the process's
// current directory until a host names one.
int folderFd = AT_FDCWD;
std::string folderAbsolute;

// The *at calls fail with ENOENT on an empty path, so "" becomes "."; "datos/" passes unchanged.
const char* entry(const std::string& folder) { return folder.empty() ? "." : folder.c_str(); }

// `hostPath` opened as a folder, and its absolute path; -1 with errno set.
int openFolder(const std::string& hostPath, std::string& absolute) {
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  char resolved[PATH_MAX];
  if (!realpath(hostPath.c_str(), resolved)) {
    // close() may overwrite errno, and the caller is promised the reason realpath() failed.
    const int e = errno;
    ::close(fd);
    errno = e;
    return -1;
  }
  absolute = resolved;
  return fd;
}

}  // namespace

bool useFolder(const std::string& hostPath) {
  std::string absolute;
  const int fd = openFolder(hostPath, absolute);
  if (fd < 0) return false;
  // AT_FDCWD is a marker, not an open descriptor, so there is nothing to close the first time.
  if (folderFd != AT_FDCWD) ::close(folderFd);
  folderFd = fd;
  folderAbsolute = absolute;
  return true;
}

bool inFolder(const std::string& hostPath, const std::function<void()>& step) {
  std::string absolute;
  const int fd = openFolder(hostPath, absolute);
  if (fd < 0) return false;
  const int keptFd = folderFd;
  const std::string keptAbsolute = folderAbsolute;
  folderFd = fd;
  folderAbsolute = absolute;
  const auto giveBack = [&] {
    // Closes what is in force now rather than `fd`: a useFolder() inside `step` has already closed
    // `fd` and left its own descriptor here.
    if (folderFd != AT_FDCWD && folderFd != keptFd) ::close(folderFd);
    folderFd = keptFd;
    folderAbsolute = keptAbsolute;
  };
  try {
    step();
  } catch (...) {
    giveBack();
    throw;
  }
  giveBack();
  return true;
}

std::string folderPath() {
  if (folderFd != AT_FDCWD) return folderAbsolute;
  char cwd[PATH_MAX];
  return getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string(".");
}

bool beginsWithDrive(std::string_view) { return false; }

std::string pathInFolder(const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  const std::string folder = folderPath();
  // The root already ends in its slash: "/" and "a.pdf" give "/a.pdf", not "//a.pdf".
  return folder == "/" ? folder + name : folder + "/" + name;
}

int openInFolder(const std::string& name, int flags, mode_t mode) {
  // openat() ignores the descriptor when the name is absolute, so such names need no case of their
  // own.
  return ::openat(folderFd, name.c_str(), flags, mode);
}

int statInFolder(const std::string& name, struct stat& st) {
  return ::fstatat(folderFd, name.c_str(), &st, 0);
}

int lstatInFolder(const std::string& name, struct stat& st) {
  return ::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW);
}

int accessInFolder(const std::string& name, int how) {
  return ::faccessat(folderFd, name.c_str(), how, 0);
}

int unlinkInFolder(const std::string& name) { return ::unlinkat(folderFd, name.c_str(), 0); }

int linkInFolder(const std::string& from, const std::string& to) {
  return ::linkat(folderFd, from.c_str(), folderFd, to.c_str(), 0);
}

int renameInFolder(const std::string& from, const std::string& to) {
  return ::renameat(folderFd, from.c_str(), folderFd, to.c_str());
}

int renameNewInFolder(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  return ::renameat2(folderFd, from.c_str(), folderFd, to.c_str(), RENAME_NOREPLACE);
#else
  (void)from;
  (void)to;
  errno = ENOSYS;
  return -1;
#endif
}

int openUnnamedInFolder(const std::string& folder, mode_t mode) {
#ifdef O_TMPFILE
  return ::openat(folderFd, entry(folder), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
  (void)folder;
  (void)mode;
  errno = EOPNOTSUPP;
  return -1;
#endif
}

int linkUnnamedInFolder(int fd, const std::string& name) {
  // Through /proc; without it, a process allowed to may link the descriptor itself.
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  // The /proc entry is a symbolic link to the open file; without AT_SYMLINK_FOLLOW the link itself
  // would be the source.
  int done = ::linkat(AT_FDCWD, proc.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW);
#ifdef AT_EMPTY_PATH
  // Only ENOENT leads here; EEXIST must reach linkUnnamed(), which then tries another name.
  if (done != 0 && errno == ENOENT) done = ::linkat(fd, "", folderFd, name.c_str(), AT_EMPTY_PATH);
#endif
  return done;
}

std::vector<std::string> namesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  const int fd = ::openat(folderFd, entry(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return names;
  // On success the stream owns `fd` and closedir() closes it; only the failure path closes it by
  // hand.
  DIR* dir = fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return names;
  }
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

void syncFolder(const std::string& folder) {
  const int fd = ::openat(folderFd, entry(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

}  // namespace pc

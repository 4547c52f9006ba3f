#include "hosts/common/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

RunLock takeRunLock(const std::string& path) {
  // Not inherited by the programs the process starts (the print queue's), which
  // would hold it on after a crash.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return noRunLock;
  int taken;
  do {
    taken = flock(fd, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken != 0) {
    ::close(fd);
    return noRunLock;
  }
  return fd;
}

void releaseRunLock(RunLock lock, const std::string& path, bool removeFile) {
  if (lock == noRunLock) return;
  if (removeFile) ::unlink(path.c_str());
  ::close(static_cast<int>(lock));
}

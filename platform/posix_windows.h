// The POSIX names the platform's files use that Windows's C library spells
// differently or lacks, given in its terms. The Windows build includes this
// ahead of every file of the platform and the hosts; behaviour that differs
// (folders, processes, modules, the print queue) has files of its own.
#pragma once
#ifdef _WIN32
#include <errno.h>
#include <fcntl.h>
#include <io.h>

// A descriptor is not inherited by programs the process starts.
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif
// Opening a file never waits on Windows.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
// The system's value for a full quota, unused by its C library.
#ifndef EDQUOT
#define EDQUOT 10069
#endif

// A file's data reaches the disk.
inline int fsync(int fd) { return _commit(fd); }
// Files have no permission bits to give: a replaced file's attributes are
// kept by the folder layer.
inline int fchmod(int, int) { return 0; }
#endif

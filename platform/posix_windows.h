// The POSIX names the platform's files use that Windows's C library spells
// differently or lacks, given in its terms. The Windows build includes this
// ahead of every file of the platform and the hosts; behaviour that differs
// (folders, processes, modules, the print queue) has files of its own.
#pragma once
#ifdef _WIN32
#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

// A descriptor is not inherited by programs the process starts.
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif
// Opening a file never waits on Windows.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
// Windows has no controlling terminal to take.
#ifndef O_NOCTTY
#define O_NOCTTY 0
#endif
// Nor symbolic links, sockets or block devices among a folder's entries.
#ifndef S_ISLNK
#define S_ISLNK(mode) 0
#endif
#ifndef S_ISSOCK
#define S_ISSOCK(mode) 0
#endif
#ifndef S_ISBLK
#define S_ISBLK(mode) 0
#endif
// The system's value for a full quota, unused by its C library.
#ifndef EDQUOT
#define EDQUOT 10069
#endif

// A file's data reaches the disk.
inline int fsync(int fd) { return _commit(fd); }
// Files have no permission bits to give: a replaced file keeps its
// attributes through the folder layer's rename.
inline int fchmod(int, int) { return 0; }
// Windows has no symbolic links among the files the program is given.
inline int lstat(const char* path, struct stat* st) { return stat(path, st); }
// A descriptor's flags: opening never blocks there, so there is nothing to
// clear.
#define F_GETFL 3
#define F_SETFL 4
inline int fcntl(int, int, ...) { return 0; }
// A new folder of a name no other has, from a template ending in XXXXXX
// (posix_windows.cpp).
char* mkdtemp(char* pathTemplate);
#endif

// What a few tests need of a POSIX system: a child process (fork), a limit on
// the size of files (setrlimit), FIFOs, permission bits, the print queue's
// tools. Windows has none of them: there such a test is skipped, saying why
// (POSIX_ONLY at its start), and the names it uses are stand-ins that fail,
// so that the same file builds on every system.
#pragma once
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h.
#include <direct.h>
#include <stdlib.h>
#include <tlhelp32.h>

#include <cerrno>
#include <string>

#define POSIX_ONLY(what) GTEST_SKIP() << "Windows has no " what

using rlim_t = unsigned long long;
struct rlimit {
  rlim_t rlim_cur, rlim_max;
};
constexpr int RLIMIT_FSIZE = 1;
constexpr int SIGKILL = 9;
constexpr int SIGXFSZ = 25;
inline int posixOnly() {
  errno = ENOSYS;
  return -1;
}
inline int getrlimit(int, rlimit*) { return posixOnly(); }
inline int setrlimit(int, const rlimit*) { return posixOnly(); }
inline int fork() { return posixOnly(); }
inline int waitpid(int, int*, int) { return posixOnly(); }
inline int kill(int, int) { return posixOnly(); }
inline int mkfifo(const char*, int) { return posixOnly(); }
inline int geteuid() { return 0; }
inline int chmod(const char*, int) { return posixOnly(); }
// The parent's id, from the system's list of processes.
inline int getppid() {
  HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (all == INVALID_HANDLE_VALUE) return posixOnly();
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int parent = posixOnly();
  for (BOOL more = Process32First(all, &entry); more; more = Process32Next(all, &entry))
    if (entry.th32ProcessID == GetCurrentProcessId())
      parent = static_cast<int>(entry.th32ParentProcessID);
  CloseHandle(all);
  return parent;
}
// These two exist, in other forms.
inline int mkdir(const char* path, int) { return _mkdir(path); }
inline int setenv(const char* name, const char* value, int) {
  return _putenv((std::string(name) + "=" + value).c_str());
}
inline int unsetenv(const char* name) { return _putenv((std::string(name) + "=").c_str()); }
#define WIFEXITED(status) false
#define WEXITSTATUS(status) (status)
#define WIFSIGNALED(status) false
#define WTERMSIG(status) (status)
#else
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#define POSIX_ONLY(what) (void)0
#endif

// A lock on a file that this process holds while it runs and that the system
// lets go when the process ends, however it ends (a crash, SIGKILL, a power
// cut): a later process tells by it whether the one that took it still runs,
// which a process id alone cannot tell (ids are given again). Each system has
// its own file: run_lock.cpp (flock), run_lock_windows.cpp (the file opened
// for this process alone).
#pragma once
#include <cstdint>
#include <string>

using RunLock = std::intptr_t;
constexpr RunLock noRunLock = -1;

// Takes the lock of the file at `path` (a host path), making the file when it
// is not there; noRunLock when another process holds it, or the file cannot
// be made.
RunLock takeRunLock(const std::string& path);

// Lets the lock go; with `removeFile`, the file is removed first.
void releaseRunLock(RunLock lock, const std::string& path, bool removeFile);

#include <windows.h>

#include "hosts/common/run_lock.h"
#include "platform/wide_name_windows.h"

// The file is opened for this process alone: another's open of it fails while
// the handle is open, and the system closes it when the process ends.
RunLock takeRunLock(const std::string& path) {
  std::wstring wide;
  if (!pc::wideName(path, wide)) return noRunLock;
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return noRunLock;
  return reinterpret_cast<RunLock>(file);
}

void releaseRunLock(RunLock lock, const std::string& path, bool removeFile) {
  if (lock == noRunLock) return;
  // A file open for this process alone cannot be removed until it is closed.
  CloseHandle(reinterpret_cast<HANDLE>(lock));
  std::wstring wide;
  if (removeFile && pc::wideName(path, wide)) DeleteFileW(wide.c_str());
}

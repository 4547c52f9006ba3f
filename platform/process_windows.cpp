#include <windows.h>

#include "platform/process.h"

namespace pc {

long processId() { return static_cast<long>(GetCurrentProcessId()); }

bool processRuns(long id) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
  // A process that may not be looked at is someone else's, and runs.
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
}

}  // namespace pc

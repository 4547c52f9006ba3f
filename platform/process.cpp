/*
 * Answers questions about processes with POSIX calls.
 */
#include "platform/process.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace pc {

long processId() { return static_cast<long>(getpid()); }

// Signal 0 delivers nothing; EPERM means the process exists but may not be signalled.
bool processRuns(long id) { return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM; }

}  // namespace pc

// Processes, as far as the platform tells them apart: a hidden temporary
// carries its maker's id, so that a later run can tell whether that process
// has ended. Each system has its own file (process.cpp, process_windows.cpp).
#pragma once

namespace pc {

// This process's id.
long processId();

// The process with that id is still running.
bool processRuns(long id);

}  // namespace pc

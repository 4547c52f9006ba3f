// The points typed in the window since they were last saved, kept as they
// change in a session file in the user's state folder (state_folder.h), so
// that a crash, a power cut or SIGKILL loses none of them: the next start,
// in any folder, finds the file of a run that did not end and puts its points
// in the program's folder as a recovery file. Points already saved, or kept
// by a close (recovery_on_close.h), leave no session file.
//
// A run's files are "sesion-PID-TIME.dmn" (a data file, which the program's
// load dialogue reads too) and "sesion-PID-TIME.lock", whose lock the run
// holds while it runs (run_lock.h): the system lets it go when the process
// ends, however it ends, so a process id given again to a later process
// never makes a dead run's session look alive.
#pragma once

#include <chrono>

// How often at most the session file is written while points change.
constexpr std::chrono::milliseconds sessionInterval{300};

// Before the run, the program's folder chosen and the host installed: the
// points of every session file whose run has ended go to a new recovery file
// in the program's folder (recuperado.dmn, else the next free name), told by
// a notice, and that session file goes; one whose points cannot be written
// there stays for a later start, and the notice says so. Then this run's own
// session begins. Without a state folder the run keeps no session.
void beginSession();

// Each time the program asks for input, and while the host waits for it:
// writes the unsaved points to this run's session file when they changed
// since it was last written and the last writing is sessionInterval old; once
// nothing is unsaved (the points saved, or given up by the main menu), the
// file goes. Nothing while the program has a file open.
void keepSession();

// The run is over and the host ends: the session file goes with its lock.
// Only after a stop from outside (`stopped`: the window closed) whose
// unsaved points could be kept nowhere (recovery_on_close.h) are they written
// there one last time and left, for the next start to put in its folder; a
// program that ended by itself ended as the person chose.
void endSession(bool stopped);

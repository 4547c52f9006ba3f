// The program's run as every host that runs the program makes it, once its
// folder is chosen and its hooks are installed (platform/host.h).
#pragma once

// What a stop by the host (pc::EndOfRun) means for points not yet saved.
enum class OnStop {
  endOnly,     // the run is simply over (the headless script is used up)
  savePoints,  // the user closed the window or the process was told to end:
               // unsaved points go to a new recovery data file
};

// Runs the program until it ends by itself (`ended` is then true) or the host
// stops it with pc::EndOfRun, then completes the last print job (told by
// printNotice, host_policy.h) and, after a stop with OnStop::savePoints, keeps
// the points not yet saved (recovery_on_close.h). What went wrong on the way
// (a lost print job, a failure no handler took) is told on standard error
// after "`hostName`: ", the name that also starts the host's notices there.
// Returns the exit status.
int runHostedProgram(const char* hostName, bool& ended, OnStop onStop = OnStop::endOnly);

// The program's run as either host makes it, once the host is installed.
#pragma once

// What a stop by the host (pc::EndOfRun) means for points not yet saved.
enum class OnStop {
  endOnly,     // the run is simply over (the headless script is used up)
  savePoints,  // the user closed the window or the process was told to end:
               // unsaved points go to a new recovery data file
};

// Runs the program until it ends by itself (`ended` is then true) or the host
// stops it with pc::EndOfRun, then completes the last print job. What went
// wrong on the way (a lost print job, a failure no handler took) and where
// points were saved on a stop are told on standard error after "`hostName`: ".
// Returns the exit status.
int runHostedProgram(const char* hostName, bool& ended, OnStop onStop = OnStop::endOnly);

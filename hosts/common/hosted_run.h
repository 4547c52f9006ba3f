// The program's run as either host makes it, once the host is installed.
#pragma once

// Runs the program until it ends by itself (`ended` is then true) or the host
// stops it with pc::EndOfRun, then completes the last print job. What went
// wrong on the way (a lost print job, a failure no handler took) is told on
// standard error after "`hostName`: ". Returns the exit status.
int runHostedProgram(const char* hostName, bool& ended);

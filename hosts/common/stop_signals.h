// The signals that ask a host to end the run as the window's close button
// does (at the next input the program asks for, with the points kept where
// the host has HostFeature::close). Each system has its own file
// (stop_signals.cpp, stop_signals_windows.cpp).
#pragma once

// Calls `onStop` from the handler of each of them; it may only set a flag.
void catchStopSignals(void (*onStop)(int));

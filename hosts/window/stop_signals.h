// The signals that ask the window to end as its close button does (at the
// next input the program asks for, with the points kept). Each system has its
// own file (stop_signals.cpp, stop_signals_windows.cpp).
#pragma once

// Calls `onStop` from the handler of each of them; it may only set a flag.
void catchStopSignals(void (*onStop)(int));

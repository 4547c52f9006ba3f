// The points typed in the page, kept in the folder as they change: a tab
// closed, a reload or a crash leaves them in a recovery data file, as closing
// the window does.
#pragma once

// Looks at the data set each time the program asks for input. While it holds
// points typed or corrected since the last save or load, they are written to
// this page's recovery file whenever they changed ("recuperado.dmn", or the
// next free name, never replacing a file; then that same file). Once they are
// saved, the recovery file is removed; points given up otherwise (the main
// menu, a failed save) leave it, and later points get a new one. Gives the
// error number when the file could not be written this time, else 0.
int keepTypedPoints();

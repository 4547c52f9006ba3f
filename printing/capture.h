// The screen capture (graph menu "c"): the menu taken off the graph, the user
// presses the capture tool's hot key, and the picture it wrote (the PC's
// "grab.wpg", this run's own file: pc::capturePicture()) is given the name the
// user types followed by ".wpg". The capture and its name prompt are screens
// (screens.h). Only a picture written while this capture waits for the
// key is ever handed over.
//
// A failed capture does not leave the graph: what went wrong is said on row
// 23, a key is awaited, and then the name is asked again when the name was the
// trouble, or the graph menu comes back when there was no picture to rename
// or it could not be written.
#pragma once
#include "screens.h"

// True while the capture's rename is being done: a failure raised then is the
// capture's, and the failure handler hands it to captureFailed().
bool captureRenameInProgress();

// Where a failure of the capture's rename goes instead of the general failure
// handling: the screen that reports it and carries on.
Screen captureFailed(int errorNumber);

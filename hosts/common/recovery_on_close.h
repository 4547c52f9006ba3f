// The points not yet saved when the run is stopped from outside (the window
// closed, the process told to end): never lost quietly.
#pragma once

// Writes them to a new recovery file (files/recovery.h) in the program's
// folder; where that cannot be done (a folder that may not be written, a full
// disk, every recovery name taken), in the user's state folder
// (state_folder.h), which then becomes the program's folder. Says where they
// went in a notice; one that must be read when they are not in the folder the
// person works in, or when they could be written nowhere and are lost.
// Nothing is written, and nothing said, when nothing was unsaved.
void keepPointsOnClose();

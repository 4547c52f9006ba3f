// The points of a run that is stopped from outside (the window closed, the
// process told to end) before they were saved.
#pragma once
#include <string>

// When the data set holds points or titles typed or changed since they were
// last saved or loaded, writes it as a data file under a new name in the
// program's folder,
// "recuperado.dmn", else "recuperado-2.dmn", "recuperado-3.dmn" and so on,
// never replacing a file; the file appears whole or not at all. Gives the
// file's name; empty when nothing was unsaved. Sets `errorNumber` to the
// run-time's error number when the file could not be written (0 otherwise).
std::string saveUnsavedPoints(int& errorNumber);

// The same file kept up to date while the run goes on (the page, which may be
// closed at any moment): writes the unsaved points into `name`, the recovery
// file this run made before, which it replaces; when `name` is empty, into a
// new one named as above. Leaves the points unsaved. Gives the name written,
// empty when nothing was unsaved or the file could not be written
// (`errorNumber` then says why).
std::string writeRecoveryFile(const std::string& name, int& errorNumber);

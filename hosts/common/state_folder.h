// The user's own folder for what the program keeps of its own accord, outside
// the folder it works in: $XDG_STATE_HOME/ajuste, else ~/.local/state/ajuste
// (on Windows %LOCALAPPDATA%\ajuste, state_folder_windows.cpp).
#pragma once
#include <string>

// Gives the folder's path in `folder` and makes it (with the folders above
// it) when it is not there yet; false, with errno set, when it cannot be made
// (`folder` then names what was tried, or is empty when no home is known).
bool userStateFolder(std::string& folder);

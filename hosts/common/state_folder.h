// The user's own folder for what the program keeps of its own accord, outside
// the folder it works in: $XDG_STATE_HOME/ajuste, else ~/.local/state/ajuste
// (on Windows %LOCALAPPDATA%\ajuste, state_folder_windows.cpp).
#pragma once
#include <string>

// Gives the folder's path in `folder` and makes it (with the folders above
// it) when it is not there yet; false, with errno set, when it cannot be made
// (`folder` then names what was tried, or is empty when no home is known).
bool userStateFolder(std::string& folder);

// On POSIX systems, for the user's other folders (documents_folder.h): the
// home folder ($HOME, else the user database's), empty when none is known;
// and `path` made with the folders above it, new ones with `mode` (false,
// with errno set, when that fails or `path` is no folder).
std::string userHomeFolder();
bool makeFolders(const std::string& path, unsigned mode);

// The user's own folder for documents, where the window works when the folder
// it was started in takes no file (a program folder, a read-only share, a
// locked lab image): "ajuste" in XDG_DOCUMENTS_DIR as xdg-user-dirs names it
// (~/.config/user-dirs.dirs), else in ~/Documentos; on Windows in the
// Documents known folder ("Documentos" to a Spanish user),
// documents_folder_windows.cpp.
#pragma once
#include <string>
#include <string_view>

// Gives the folder's path in `folder` and makes it (with the folders above
// it) when it is not there yet; false, with errno set, when it cannot be made
// (`folder` then names what was tried, or is empty when no home is known).
bool userDocumentsFolder(std::string& folder);

// The documents folder that the text of a user-dirs.dirs file names
// (XDG_DOCUMENTS_DIR="$HOME/Documentos", or an absolute path), for the home
// `home`; empty when it names none, or names the home itself (the way
// xdg-user-dirs turns a folder off).
std::string userDirsDocuments(std::string_view userDirs, const std::string& home);

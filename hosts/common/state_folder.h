// The user's own folder for what the program keeps of its own accord, outside
// the folder it works in: $XDG_STATE_HOME/ajuste, else ~/.local/state/ajuste.
#pragma once
#include <string>

// The folder, made (with the folders above it) when it is not there yet;
// empty, with errno set, when it cannot be found or made.
std::string userStateFolder();

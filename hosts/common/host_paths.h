// Paths named on a host's command line (UTF-8), taken as the system takes
// them: on Windows "Z:\datos", "\\servidor\aula" and "C:/datos" are absolute
// and '\' separates as '/' does; elsewhere only '/' does.
#pragma once

#include <string>

// PATH made absolute from the current directory, unless it is absolute
// already; PATH itself when the current directory cannot be had.
std::string absolutePath(const std::string& path);

// The folder PATH is in: "." for a bare name, the root for a name in it.
std::string folderOfPath(const std::string& path);

// The last part of PATH, its file's name.
std::string fileNameOfPath(const std::string& path);

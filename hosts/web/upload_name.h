// The name a file from the computer takes in the page's folder.
#pragma once
#include <string>
#include <string_view>

// A data file name that the program's load dialogue opens when its stem is
// typed there: `utf8Stem` (the file's name without its ending) with every
// character that the keyboard cannot give the program or that the PC refuses
// in a name (controls, " * : < > ? |, the folder separators, the comma that
// ends a typed answer) made '_', the blanks at either end dropped (the line
// input drops them) and a leading '.' made '_' (the folder hides such names),
// then ".dmn". Empty when no character is left.
std::string dataFileNameFor(std::string_view utf8Stem);

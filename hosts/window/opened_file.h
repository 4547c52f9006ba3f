// A data file handed to the window on its command line (`ajuste FILE.dmn`, as
// the desktop opens one). The program takes no arguments of its own, so the
// window starts in FILE's folder and loads FILE as a person would: both title
// pages, "n" at the information question, "B" at the main menu and FILE's name
// at the load dialogue's prompt, typed ahead. The listing, the loading and
// every refusal ("Esta ficha no existe", a bad file) are then the program's.
// Pure text work, so that it can be tested without a display.
#pragma once
#include <string>

struct OpenedFile {
  std::string folder;     // the folder FILE is in, as a path the system takes
  std::string typedName;  // what is typed at the name prompt (CP437)
};

// FILE's folder (".", for a bare name) and its name without the ending
// ".dmn", in any case, which the load dialogue adds; a file of another ending
// keeps it (the program then finds no such data file and says so). A name the
// line input would cut at a comma, or trim of its blanks, is typed between
// quotes.
OpenedFile openedFile(const std::string& utf8Path);
// The same name typing for a whole path: where FILE's folder cannot be opened,
// the path itself is typed, so that the program looks for that very file (and
// says it is not there) rather than for one of its name in another folder.
std::string typedName(std::string utf8Name);

// The keys typed ahead from the start of the run to the loaded file, one
// character each.
std::string openingKeys(const OpenedFile& file);

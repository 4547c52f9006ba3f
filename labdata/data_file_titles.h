// Titles from outside (UTF-8) as a data file carries them.
#pragma once
#include <string>

// The CP437 title for `utf8`, outer blanks dropped; "." for an empty one, as
// the titles entry stores an empty answer. False, with `problem`, for a title
// that the data file cannot carry so that it reads back as written: one with a
// character that has no CP437 code, a line break or another control
// character, a comma together with a double quote, a double quote at its
// start, or more characters than the titles entry takes (longestTitle). The
// problem shows the title with control characters and bytes that are not
// UTF-8 escaped.
bool dataFileTitle(const std::string& utf8, std::string& cp437, std::string& problem);

// A header's name as a title: a name that our own tables write with a
// leading ' so that spreadsheets take it as text (csv_text.h, textCell:
// "'=1+1") without it.
std::string titleOfCell(const std::string& name);

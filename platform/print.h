// Printing texts and numbers on the screen's text grid, on the printer and into
// the open file. Every print item is followed by nothing, a zone advance or a
// new line. Screen and printer lines hold 80 characters (an item too long for
// the rest of the line starts on the next one; one longer than 80 is broken at
// column 80); files have no limit. The printer and files end lines with CR LF.
#pragma once
#include <string_view>

namespace pc {

enum class Then {
  nothing,  // the cursor stays right after the item
  zone,     // blanks up to the next print zone (columns 1, 15, 29, 43, 57, ...)
  newLine,
};

// Rows 1-25, columns 1-80; anything else raises error 5. Printing past row 24
// scrolls rows 1-24 up; row 25 is reached only by locate.
void locate(int row, int column);
int cursorRow();
int cursorColumn();  // 81 right after a character printed in column 80

void printText(std::string_view cp437, Then then = Then::newLine);
void printNumber(float value, Then then = Then::newLine);

void printerText(std::string_view cp437, Then then = Then::newLine);
void printerNumber(float value, Then then = Then::newLine);

// Into the file opened for writing (files.h); error 54 when none is.
void fileText(std::string_view cp437, Then then = Then::newLine);
void fileNumber(float value, Then then = Then::newLine);

// Blanks rows `first` to `last` from column 1 to 80 in the text colour's
// background, as printing 80 blanks on each does; the cursor is left right
// after the last blank.
void blankRows(int first, int last);

// For the line input: one character at the cursor, as print does it, without
// the rule that moves a whole item to the next line.
void putScreenCharacter(unsigned char code);
void screenNewLine();

// For the files: a newly opened file starts at column 1.
void resetFileColumn();

}  // namespace pc

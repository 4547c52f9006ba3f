// What the screen shows, as files: the text read back from the pixels, and the
// picture as a PNG. Used by the headless runner and by tests.
#pragma once
#include <string>

namespace pc {

// 25 lines of 80 characters, UTF-8, each ended by LF. A cell whose lit pixels
// (attribute not 0) match a glyph of the font exactly reads as that glyph's
// character; an unlit cell as a blank; an all-lit cell as █; any other cell as
// U+FFFD.
std::string screenText();

// The character one cell shows, as a CP437 code; -1 when it matches no glyph.
int cellCode(int row, int column);

// The same cell as the text dump shows it: the Unicode character of its code, a
// blank for codes 0 and 255, U+FFFD when it matches no glyph.
char32_t cellCharacter(int row, int column);

// The 640 x 350 picture as displayed, as what it is: a PNG of 16 colours, 4 bits
// a pixel, its palette the colours displayed for the 16 attributes (the
// background colour for attribute 0). Empty when it cannot be made.
// (snapshot_png.cpp)
std::string screenPng();
// The same written to `hostPath`; false when not all of it could be written
// (errno tells why).
bool writeScreenPng(const std::string& hostPath);

}  // namespace pc

// Reading the screen back in tests: pixels, the colour of a text cell, and the
// text the cells show.
#pragma once
#include <string>

#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/snapshot.h"

inline int pixelAt(int x, int y) { return pc::screenPixels()[y * pc::screenWidth + x]; }

// The colour a text cell is written in: the one attribute other than 0 in it.
inline int cellColour(int row, int column) {
  int found = 0;
  for (int y = (row - 1) * 14; y < row * 14; ++y)
    for (int x = (column - 1) * 8; x < column * 8; ++x)
      if (pixelAt(x, y) != 0) found = pixelAt(x, y);
  return found;
}

// `count` cells of a row from `column` on (up to the last column) as CP437 text; '?'
// for a cell that shows no character.
inline std::string cells(int row, int column, int count) {
  std::string out;
  for (int c = column; c < column + count && c <= pc::textColumns; ++c) {
    const int code = pc::cellCode(row, c);
    out += code < 0 ? '?' : code == 0 || code == 255 ? ' ' : static_cast<char>(code);
  }
  return out;
}

// The same cells as the text dump shows them (UTF-8), for texts with characters
// beyond ASCII such as the infinity sign.
inline std::string cellsUtf8(int row, int column, int count) {
  std::string out;
  for (int c = column; c < column + count && c <= pc::textColumns; ++c)
    pc::appendUtf8(out, pc::cellCharacter(row, c));
  return out;
}

// One row of the text dump (UTF-8), without its trailing blanks.
inline std::string screenRow(int row) {
  const std::string text = pc::screenText();
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) start = text.find('\n', start) + 1;
  std::string line = text.substr(start, text.find('\n', start) - start);
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

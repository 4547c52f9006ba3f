// The line input's cursor as the window and the page draw it over the picture
// (it is not in screen memory): a bar across the lower part of its text cell,
// two pixel rows while typing inserts and the cell's lower half while it
// replaces, shown and hidden in turn every cursorBlinkMs.
#pragma once
#include "platform/display.h"
#include "platform/host.h"
#include "platform/line_input.h"

constexpr int cursorBlinkMs = 270;

// The pixels the bar covers: rows top to bottom - 1, eight columns from left.
struct CursorBar {
  int left, top, bottom;
};

// The bar of `cursor`; false when no bar is to be drawn (no line is being
// edited, or the cursor stands outside the grid).
inline bool cursorBar(const pc::TextCursor& cursor, CursorBar& bar) {
  if (!cursor.visible || cursor.column < 1 || cursor.column > pc::textColumns || cursor.row < 1 ||
      cursor.row > pc::textRows)
    return false;
  constexpr int cellWidth = pc::screenWidth / pc::textColumns;
  constexpr int cellHeight = pc::screenHeight / pc::textRows;
  const int cellTop = (cursor.row - 1) * cellHeight;
  bar.left = (cursor.column - 1) * cellWidth;
  bar.top = cellTop + (cursor.insert ? 11 : 7);
  bar.bottom = cellTop + (cursor.insert ? 13 : 14);
  return true;
}

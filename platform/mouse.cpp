/*
 * Keeps the pointer's visibility, range and position in file-level variables, in screen pixels.
 * Program calls and host moves both change the position, and confine() brings it back into the
 * range after either. Text cells are converted at the edge, by fromText() on the way in and
 * toText() on the way out.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/host.h"

namespace pc {
namespace {

int16_t pointerShown = 0;
int minX = 0, maxX = screenWidth - 1, minY = 0, maxY = screenHeight - 1;
int posX = screenWidth / 2, posY = screenHeight / 2;

// std::clamp needs min <= max, which setPointerRanges() keeps by ordering each pair.
void confine() {
  posX = std::clamp(posX, minX, maxX);
  posY = std::clamp(posY, minY, maxY);
}

// Gives the first pixel of a cell: 1 gives 0, 80 gives 632.
int fromText(int n) { return n * 8 - 8; }
// Rounds to the nearest cell start, a tie going to the even number in the default rounding mode:
// pixel 4 gives 1.5 and so 2, pixel 12 gives 2.5 and also 2.
int toText(int p) { return static_cast<int>(std::nearbyint(p / 8.0 + 1)); }

}  // namespace

void resetMouse(std::int16_t& mode) {
  pointerShown = 0;
  minX = 0, maxX = screenWidth - 1, minY = 0, maxY = screenHeight - 1;
  posX = screenWidth / 2, posY = screenHeight / 2;
  mode = 2;
}

void setPointerVisible(std::int16_t state) {
  if (state == 1 && pointerShown == 0)
    pointerShown = 1;
  else if (state == 0 && pointerShown == 1)
    pointerShown = 0;
}

void setPointerRanges(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                      std::int16_t textCells) {
  int t = top, l = left, b = bottom, r = right;
  if (textCells != 0) {
    if (t <= 0 || l <= 0 || b <= 0 || r <= 0) return;
    t = fromText(t), l = fromText(l), b = fromText(b), r = fromText(r);
  }
  minY = std::min(t, b), maxY = std::max(t, b);
  minX = std::min(l, r), maxX = std::max(l, r);
  confine();
}

void setPointerPosition(std::int16_t row, std::int16_t column, std::int16_t textCells) {
  int y = row, x = column;
  if (textCells != 0) {
    if (y <= 0 || x <= 0) return;
    y = fromText(y), x = fromText(x);
  }
  posX = x, posY = y;
  confine();
  // Called after confine(), so the host hears the position really taken.
  host().pointerPlaced(posX, posY);
}

void readPointerPosition(std::int16_t& row, std::int16_t& column, std::int16_t textCells) {
  row = static_cast<std::int16_t>(textCells != 0 ? toText(posY) : posY);
  column = static_cast<std::int16_t>(textCells != 0 ? toText(posX) : posX);
}

void movePointer(int x, int y) {
  posX = x, posY = y;
  confine();
}

PointerView pointerView() { return {pointerShown == 1, posX, posY}; }

}  // namespace pc

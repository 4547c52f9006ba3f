#include "platform/display.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/errors.h"
#include "platform/extended.h"
#include "platform/font.h"
#include "platform/host.h"
#include "platform/print.h"

namespace pc {
namespace {

constexpr std::uint32_t palette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

struct Rect {
  int left, top, right, bottom;
};

struct World {
  Extended left, bottom, right, top;  // left < right, bottom < top
};

std::uint8_t memory[screenHeight * screenWidth];
std::uint64_t generation = 1;
int foreground = 15;
int background = 0;
bool hasViewport = false;
Rect view{0, 0, screenWidth - 1, screenHeight - 1};
bool hasWorld = false;
World world{};

void changed() { ++generation; }

// For each glyph row (leftmost pixel in the high bit), the 8 pixels it lights
// as bytes 0xFF in screen memory order, the others 0.
constexpr std::array<std::uint64_t, 256> glyphRowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::array<std::uint8_t, 8> row{};
    for (int x = 0; x < 8; ++x) row[x] = (bits & (0x80 >> x)) ? 0xFF : 0;
    // std::bit_cast, which the browser build's C++ library lacks; GCC and clang
    // both have the builtin under it.
    masks[bits] = __builtin_bit_cast(std::uint64_t, row);
  }
  return masks;
}();

std::uint8_t attribute(int c) { return static_cast<std::uint8_t>(c & 15); }

void fillRect(int left, int top, int right, int bottom, std::uint8_t a) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, screenWidth - 1);
  bottom = std::min(bottom, screenHeight - 1);
  for (int y = top; y <= bottom; ++y)
    std::memset(memory + y * screenWidth + left, a,
                static_cast<std::size_t>(std::max(0, right - left + 1)));
}

void setPixel(long long x, long long y, std::uint8_t a) {
  if (x < view.left || x > view.right || y < view.top || y > view.bottom) return;
  memory[y * screenWidth + x] = a;
}

bool onScreen(int x, int y) { return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight; }

// World (or viewport-pixel) coordinates to unrounded screen pixel coordinates,
// in the PC's extended real, so that a pixel on the edge between two falls the
// same way on every machine.
void mapExact(float x, float y, Extended& px, Extended& py) {
  if (!hasWorld) {
    px = view.left + Extended(x);
    py = view.top + Extended(y);
    return;
  }
  px = view.left + (x - world.left) * (view.right - view.left) / (world.right - world.left);
  py = view.top + (world.top - y) * (view.bottom - view.top) / (world.top - world.bottom);
}

// Coordinates this far out cannot touch the screen; they are clipped before rounding.
const Extended farCoordinate = 1.0e9L;

bool roundPixel(Extended v, long long& out) {
  if (!(pc::fabs(v) < farCoordinate)) return false;
  out = pc::llrint(v);  // nearest, halves to even
  return true;
}

// Draws the pixels of a line between two rounded pixel positions (Bresenham).
void rasterLine(long long x1, long long y1, long long x2, long long y2, std::uint8_t a) {
  long long dx = std::llabs(x2 - x1), dy = -std::llabs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long long e = dx + dy;
  for (;;) {
    setPixel(x1, y1, a);
    if (x1 == x2 && y1 == y2) break;
    long long e2 = 2 * e;
    if (e2 >= dy) {
      e += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      e += dx;
      y1 += sy;
    }
  }
}

// Clips the segment to a margin around the viewport (Cohen-Sutherland), so that
// far-away ends cost nothing and never overflow. Each cut end is put on the
// margin exactly, so that axis-parallel lines keep their column or row however
// far their ends lie; the pixels inside stay those of the whole line.
bool clipSegment(Extended& x1, Extended& y1, Extended& x2, Extended& y2) {
  const Extended l = view.left - 2, r = view.right + 2, t = view.top - 2, b = view.bottom + 2;
  const auto code = [&](Extended x, Extended y) {
    return (x < l ? 1 : 0) | (x > r ? 2 : 0) | (y < t ? 4 : 0) | (y > b ? 8 : 0);
  };
  int c1 = code(x1, y1), c2 = code(x2, y2);
  for (int guard = 0; guard < 8; ++guard) {
    if ((c1 | c2) == 0) return true;
    if (c1 & c2) return false;
    const int c = c1 ? c1 : c2;
    Extended x, y;
    if (c & 4) {
      y = t;
      x = x2 == x1 ? x1 : x1 + (x2 - x1) * (t - y1) / (y2 - y1);
    } else if (c & 8) {
      y = b;
      x = x2 == x1 ? x1 : x1 + (x2 - x1) * (b - y1) / (y2 - y1);
    } else if (c & 1) {
      x = l;
      y = y2 == y1 ? y1 : y1 + (y2 - y1) * (l - x1) / (x2 - x1);
    } else {
      x = r;
      y = y2 == y1 ? y1 : y1 + (y2 - y1) * (r - x1) / (x2 - x1);
    }
    if (c == c1) {
      x1 = x, y1 = y, c1 = code(x1, y1);
    } else {
      x2 = x, y2 = y, c2 = code(x2, y2);
    }
  }
  return (c1 | c2) == 0;
}

void drawSegment(Extended x1, Extended y1, Extended x2, Extended y2, std::uint8_t a) {
  if (!(pc::isfinite(x1) && pc::isfinite(y1) && pc::isfinite(x2) && pc::isfinite(y2))) return;
  if (!clipSegment(x1, y1, x2, y2)) return;
  long long ax, ay, bx, by;
  if (!roundPixel(x1, ax) || !roundPixel(y1, ay) || !roundPixel(x2, bx) || !roundPixel(y2, by))
    return;
  rasterLine(ax, ay, bx, by, a);
}

}  // namespace

void setMode() {
  std::memset(memory, 0, sizeof memory);
  foreground = 15;
  background = 0;
  hasViewport = false;
  view = {0, 0, screenWidth - 1, screenHeight - 1};
  hasWorld = false;
  locate(1, 1);
  changed();
}

void colour(int fg, int bg) {
  if (fg < 0 || fg > 15 || bg < 0 || bg > 15) raiseError(err::illegalFunctionCall);
  foreground = fg;
  // Only the background shows (as attribute 0): a new text colour alone changes
  // nothing on the screen, so a loop that sets it again and again costs nothing.
  if (bg != background) {
    background = bg;
    changed();
  }
}

void colour(int fg) { colour(fg, background); }

int textForeground() { return foreground; }

void clearScreen() {
  if (hasViewport) {
    fillRect(view.left, view.top, view.right, view.bottom, 0);
  } else {
    std::memset(memory, 0, sizeof memory);
    locate(1, 1);
  }
  changed();
}

void viewport(int x1, int y1, int x2, int y2, int fill, int border) {
  if (!onScreen(x1, y1) || !onScreen(x2, y2)) raiseError(err::illegalFunctionCall);
  view = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  hasViewport = true;
  if (fill != none) fillRect(view.left, view.top, view.right, view.bottom, attribute(fill));
  if (border != none) {
    const std::uint8_t a = attribute(border);
    const int l = view.left - 1, t = view.top - 1, r = view.right + 1, b = view.bottom + 1;
    fillRect(l, t, r, t, a);
    fillRect(l, b, r, b, a);
    fillRect(l, t, l, b, a);
    fillRect(r, t, r, b, a);
  }
  changed();
}

void resetViewport() {
  hasViewport = false;
  view = {0, 0, screenWidth - 1, screenHeight - 1};
}

void worldWindow(float x1, float y1, float x2, float y2) {
  if (x1 == x2 || y1 == y2) raiseError(err::illegalFunctionCall);
  world = {std::min<Extended>(x1, x2), std::min<Extended>(y1, y2), std::max<Extended>(x1, x2),
           std::max<Extended>(y1, y2)};
  hasWorld = true;
}

void resetWorldWindow() { hasWorld = false; }

bool mapToPixel(float x, float y, long long& px, long long& py) {
  Extended fx, fy;
  mapExact(x, y, fx, fy);
  return roundPixel(fx, px) && roundPixel(fy, py);
}

void viewportRect(int& left, int& top, int& right, int& bottom) {
  left = view.left;
  top = view.top;
  right = view.right;
  bottom = view.bottom;
}

void line(float x1, float y1, float x2, float y2, int c) {
  Extended ax, ay, bx, by;
  mapExact(x1, y1, ax, ay);
  mapExact(x2, y2, bx, by);
  drawSegment(ax, ay, bx, by, attribute(c));
  changed();
}

void box(float x1, float y1, float x2, float y2, int c) {
  Extended ax, ay, bx, by;
  mapExact(x1, y1, ax, ay);
  mapExact(x2, y2, bx, by);
  const std::uint8_t a = attribute(c);
  drawSegment(ax, ay, bx, ay, a);
  drawSegment(bx, ay, bx, by, a);
  drawSegment(bx, by, ax, by, a);
  drawSegment(ax, by, ax, ay, a);
  changed();
}

void point(float x, float y, int c) {
  long long px, py;
  if (mapToPixel(x, y, px, py)) setPixel(px, py, attribute(c));
  changed();
}

const std::uint8_t* screenPixels() { return memory; }

std::uint32_t displayColour(int a) { return a == 0 ? palette[background] : palette[a & 15]; }

std::array<std::uint32_t, 16> displayPalette() {
  std::array<std::uint32_t, 16> colours;
  for (int i = 0; i < 16; ++i) colours[i] = displayColour(i);
  return colours;
}

std::uint64_t screenGeneration() { return generation; }

void paintCell(int row, int column, std::uint8_t code) {
  static_assert(glyphWidth == 8, "a glyph row is one byte, its pixels one 64-bit word");
  const std::uint8_t* glyph = font8x14[code];
  const std::uint64_t fg = attribute(foreground) * 0x0101010101010101ull;
  std::uint8_t* base = memory + (row - 1) * glyphHeight * screenWidth + (column - 1) * glyphWidth;
  // Text is most of what the program draws: a row of the cell is written at once.
  for (int y = 0; y < glyphHeight; ++y) {
    const std::uint64_t pixels = glyphRowMasks[glyph[y]] & fg;
    std::memcpy(base + y * screenWidth, &pixels, sizeof pixels);
  }
  changed();
}

void scrollTextRows() {
  constexpr int rowBytes = glyphHeight * screenWidth;
  std::memmove(memory, memory + rowBytes, (scrollingRows - 1) * rowBytes);
  std::memset(memory + (scrollingRows - 1) * rowBytes, 0, rowBytes);
  changed();
}

}  // namespace pc

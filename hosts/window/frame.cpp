#include "hosts/window/frame.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "hosts/common/line_cursor.h"
#include "hosts/common/pointer_arrow.h"
#include "platform/display.h"
#include "platform/host.h"

namespace {

constexpr int W = pc::screenWidth, H = pc::screenHeight;
constexpr int cellWidth = 8, cellHeight = 14;

SDL_Window* window = nullptr;

// The picture with the pointer and the cursor over it, as last shown and as
// it is to be shown now: 0xRRGGBB a screen pixel.
std::vector<std::uint32_t> shown(static_cast<std::size_t>(W) * H);
std::vector<std::uint32_t> wanted(static_cast<std::size_t>(W) * H);
bool shownValid = false;
// The screen memory and the palette the shown picture was made from.
std::vector<std::uint8_t> shownAttributes(static_cast<std::size_t>(W) * H);
std::array<std::uint32_t, 16> shownPalette{};
constexpr int bands = (H + cellHeight - 1) / cellHeight;

// What the last picture was made of: when none of it moved, nothing is drawn.
struct Inputs {
  std::uint64_t generation;
  pc::PointerView pointer;
  pc::TextCursor cursor;
  int cursorColour;
  bool operator==(const Inputs& o) const {
    return generation == o.generation && pointer.shown == o.pointer.shown &&
           (!pointer.shown || (pointer.x == o.pointer.x && pointer.y == o.pointer.y)) &&
           cursor.visible == o.cursor.visible &&
           (!cursor.visible ||
            (cursor.row == o.cursor.row && cursor.column == o.cursor.column &&
             cursor.insert == o.cursor.insert && cursorColour == o.cursorColour));
  }
};
Inputs shownInputs{};

// The surface drawn into, and for each of its columns and rows the screen
// column and row it shows (-1 beside the picture).
int surfaceWidth = -1, surfaceHeight = -1;
std::vector<int> columnOf, rowOf;

struct PictureRect {
  int x, y, w, h;
};

// Where the picture goes in an area w x h: as large as fits, at 4:3, centred.
PictureRect pictureIn(int w, int h) {
  PictureRect r;
  if (w * 3 > h * 4) {
    r.h = h;
    r.w = h * 4 / 3;
  } else {
    r.w = w;
    r.h = w * 3 / 4;
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

void mapSurface(int w, int h) {
  surfaceWidth = w;
  surfaceHeight = h;
  const PictureRect r = pictureIn(w, h);
  columnOf.assign(w, -1);
  rowOf.assign(h, -1);
  // Each surface pixel shows the screen pixel under its centre.
  for (int x = r.x; x < r.x + r.w; ++x)
    columnOf[x] = static_cast<int>((2L * (x - r.x) + 1) * W / (2L * r.w));
  for (int y = r.y; y < r.y + r.h; ++y)
    rowOf[y] = static_cast<int>((2L * (y - r.y) + 1) * H / (2L * r.h));
}

// Makes rows `top` to `bottom` - 1 of the wanted picture: the screen's
// colours, then the cursor and the pointer where they cross those rows.
void composeRows(const Inputs& in, const std::array<std::uint32_t, 16>& palette, int top,
                 int bottom) {
  const std::uint8_t* pixels = pc::screenPixels();
  for (int i = top * W; i < bottom * W; ++i) wanted[i] = palette[pixels[i] & 15];
  if (CursorBar bar; cursorBar(in.cursor, bar)) {
    const std::uint32_t colour = pc::displayColour(in.cursorColour);
    for (int y = std::max(bar.top, top); y < std::min(bar.bottom, bottom); ++y)
      std::fill_n(wanted.begin() + y * W + bar.left, cellWidth, colour);
  }
  if (in.pointer.shown) {
    for (int y = 0; y < pointerArrowRows; ++y)
      for (int x = 0; pointerArrow[y][x]; ++x) {
        const int px = in.pointer.x + x, py = in.pointer.y + y;
        if (pointerArrow[y][x] == ' ' || px < 0 || px >= W || py < top || py >= bottom) continue;
        wanted[py * W + px] = pointerArrow[y][x] == 'X' ? 0x000000 : 0xFFFFFF;
      }
  }
}

// Writes the window rectangle `area` of the surface from the wanted picture.
void paint(SDL_Surface* s, const SDL_Rect& area) {
  const SDL_PixelFormat* f = s->format;
  const bool direct =
      f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
  const std::uint32_t alpha = direct ? f->Amask : 0;
  std::uint32_t lastRgb = 0xFFFFFFFF, lastPixel = 0;
  const auto pixelFor = [&](std::uint32_t rgb) {
    if (direct) return rgb | alpha;
    if (rgb != lastRgb) {
      lastRgb = rgb;
      lastPixel = SDL_MapRGB(f, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    return lastPixel;
  };
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    const int sy = rowOf[y];
    for (int x = area.x; x < area.x + area.w; ++x) {
      const int sx = columnOf[x];
      const std::uint32_t p = pixelFor(sy < 0 || sx < 0 ? 0x000000 : wanted[sy * W + sx]);
      if (f->BytesPerPixel == 4)
        reinterpret_cast<std::uint32_t*>(row)[x] = p;
      else
        std::memcpy(row + x * f->BytesPerPixel, &p, f->BytesPerPixel);
    }
  }
}

// The surface rectangle that shows screen pixels x1..x2, y1..y2 (and one pixel
// more all round, for the rounding of the scale).
SDL_Rect onSurface(int x1, int y1, int x2, int y2) {
  const PictureRect r = pictureIn(surfaceWidth, surfaceHeight);
  const int left = std::max(0, r.x + x1 * r.w / W - 1);
  const int right = std::min(surfaceWidth, r.x + (x2 + 1) * r.w / W + 1);
  const int top = std::max(0, r.y + y1 * r.h / H - 1);
  const int bottom = std::min(surfaceHeight, r.y + (y2 + 1) * r.h / H + 1);
  return {left, top, right - left, bottom - top};
}

// The bands of text rows that may have changed: those whose screen memory
// differs from what was shown, and those the pointer or the cursor leaves or
// enters.
std::array<bool, bands> bandsToRedraw(const Inputs& in) {
  std::array<bool, bands> redraw{};
  const std::uint8_t* pixels = pc::screenPixels();
  for (int b = 0; b < bands; ++b) {
    const int top = b * cellHeight, rows = std::min(cellHeight, H - top);
    redraw[b] = std::memcmp(pixels + top * W, shownAttributes.data() + top * W,
                            static_cast<std::size_t>(rows) * W) != 0;
  }
  const auto markRows = [&](int top, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, H); ++y) redraw[y / cellHeight] = true;
  };
  for (const Inputs* i : {&in, static_cast<const Inputs*>(&shownInputs)}) {
    if (i->pointer.shown) markRows(i->pointer.y, i->pointer.y + pointerArrowRows);
    if (i->cursor.visible) markRows((i->cursor.row - 1) * cellHeight, i->cursor.row * cellHeight);
  }
  return redraw;
}

// Within a band of rows, the surface rectangle from the first to the last
// pixel that differs from what is shown; false when none does.
bool changedArea(int top, int bottom, SDL_Rect& area) {
  int first = W, last = -1;
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* a = shown.data() + y * W;
    const std::uint32_t* b = wanted.data() + y * W;
    for (int x = 0; x < first; ++x)
      if (a[x] != b[x]) {
        first = x;
        break;
      }
    for (int x = W - 1; x > last; --x)
      if (a[x] != b[x]) {
        last = x;
        break;
      }
  }
  if (last < first) return false;
  area = onSurface(first, top, last, bottom - 1);
  return true;
}

}  // namespace

void setFrameWindow(SDL_Window* w) {
  window = w;
  shownValid = false;
}

void showFrame(bool cursorShown, bool everything) {
  if (!window) return;
  if (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return;
  Inputs in{pc::screenGeneration(), pc::pointerView(), pc::textCursor(), pc::textForeground()};
  in.cursor.visible = in.cursor.visible && cursorShown;
  SDL_Surface* s = SDL_GetWindowSurface(window);
  if (!s) return;
  const bool resized = s->w != surfaceWidth || s->h != surfaceHeight;
  if (!everything && !resized && shownValid && in == shownInputs) return;
  if (resized) mapSurface(s->w, s->h);
  const std::array<std::uint32_t, 16> palette = pc::displayPalette();
  const bool whole = everything || resized || !shownValid || palette != shownPalette;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  std::vector<SDL_Rect> areas;
  if (whole) {
    composeRows(in, palette, 0, H);
    paint(s, {0, 0, s->w, s->h});
    shown = wanted;
  } else {
    const std::array<bool, bands> redraw = bandsToRedraw(in);
    for (int b = 0; b < bands; ++b) {
      if (!redraw[b]) continue;
      const int top = b * cellHeight, bottom = std::min(top + cellHeight, H);
      composeRows(in, palette, top, bottom);
      SDL_Rect area;
      if (changedArea(top, bottom, area)) {
        paint(s, area);
        areas.push_back(area);
      }
      std::copy(wanted.begin() + top * W, wanted.begin() + bottom * W, shown.begin() + top * W);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (whole)
    SDL_UpdateWindowSurface(window);
  else if (!areas.empty())
    SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size()));
  std::memcpy(shownAttributes.data(), pc::screenPixels(), shownAttributes.size());
  shownPalette = palette;
  shownInputs = in;
  shownValid = true;
}

void windowToScreen(int wx, int wy, int& sx, int& sy) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  const PictureRect r = pictureIn(ww, wh);
  sx = r.w > 0 ? static_cast<int>(static_cast<long>(wx - r.x) * W / r.w) : 0;
  sy = r.h > 0 ? static_cast<int>(static_cast<long>(wy - r.y) * H / r.h) : 0;
}

void screenToWindow(int sx, int sy, int& wx, int& wy) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  const PictureRect r = pictureIn(ww, wh);
  wx = r.x + static_cast<int>((sx + 0.5) * r.w / W);
  wy = r.y + static_cast<int>((sy + 0.5) * r.h / H);
}

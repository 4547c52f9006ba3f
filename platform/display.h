// The 640 x 350 sixteen-colour screen: its memory, colours, viewports, world
// windows and drawing. Called by the program's screens; the hosts read the
// picture through screenPixels() and displayColour() (host.h).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

constexpr int screenWidth = 640;
constexpr int screenHeight = 350;

// The text grid over the picture, one 8 x 14 character a cell: rows 1 to
// textRows, columns 1 to textColumns. Printing past the last scrolling row
// moves rows 1 to scrollingRows up; the row below them is reached only by
// locate.
constexpr int textColumns = 80;
constexpr int textRows = 25;
constexpr int scrollingRows = 24;

// Set the 640 x 350 mode: the screen cleared, no viewport, no world window,
// colour 15 on 0, cursor at row 1, column 1. Once, at start-up.
void setMode();

// Later text is drawn in `foreground`; attribute 0 is shown as colour `background`.
void colour(int foreground, int background);
void colour(int foreground);

// With a viewport set: paints it with attribute 0, the cursor stays. With none:
// the whole screen, and the cursor goes to row 1, column 1.
void clearScreen();

// Sets the viewport (x1, y1)-(x2, y2) in screen pixels (either order): the
// clipping area and the origin of pixel coordinates. `fill` paints it; `border`
// draws a rectangle one pixel outside it. -1 paints nothing. A world window in
// force is mapped anew onto it.
constexpr int none = -1;
void viewport(int x1, int y1, int x2, int y2, int fill = none, int border = none);
// No viewport: the whole screen.
void resetViewport();

// Maps the world rectangle (x1, y1)-(x2, y2) onto the viewport (or the whole
// screen), y growing upwards; each pair in either order. Equal ends raise
// error 5. Stays in force until cleared, and is mapped onto every later viewport.
void worldWindow(float x1, float y1, float x2, float y2);
void resetWorldWindow();

// Drawing in world coordinates (or viewport pixels without a window), rounded to
// the nearest pixel and clipped to the viewport.
void line(float x1, float y1, float x2, float y2, int colour);
void box(float x1, float y1, float x2, float y2, int colour);  // outline
void point(float x, float y, int colour);

// Where a world point lands, in screen pixels; false when it is outside the
// range a pixel index can hold. The drawing uses it; callers may too, to skip
// work on points that cannot land in the viewport.
bool mapToPixel(float x, float y, long long& px, long long& py);
// The viewport in screen pixels (the whole screen when none is set).
void viewportRect(int& left, int& top, int& right, int& bottom);

// What the screen shows is read through screenPixels() and displayColour()
// (host.h).

// --- for the platform's own text output ---
void paintCell(int row, int column, std::uint8_t code);  // rows, columns from 1
void scrollTextRows();                                   // rows 1-24 up one, row 24 blank
// The colour text is written in, for the line cursor: textForeground() (host.h).

}  // namespace pc

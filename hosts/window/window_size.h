// The size the window opens at. Pure arithmetic, so that it can be tested
// without a display.
#pragma once

struct WindowSize {
  int width, height;
};

// The largest window that shows the 640 x 350 picture at 4:3 inside the
// display's usable area (`usableWidth` x `usableHeight`, less what the window
// manager puts around a window: `frameWidth` x `frameHeight`), all in the
// desktop's units. `pixelsPerUnit` is the desktop's scale factor (2 on a
// desktop at 200 %). The picture's height in pixels is a whole multiple of 350
// whenever such a size is at least the smallest window, so that every screen
// row is equally high; never smaller than the smallest window.
WindowSize initialWindowSize(int usableWidth, int usableHeight, int frameWidth, int frameHeight,
                             double pixelsPerUnit);

// The smallest window: the picture's own 640 pixels wide, at 4:3 (640 x 480
// pixels), so that no glyph loses a column; in the desktop's units.
WindowSize smallestWindowSize(double pixelsPerUnit);

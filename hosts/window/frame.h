// What the window shows: the 640 x 350 picture at 4:3, as large as fits,
// centred, with sharp pixels, and over it the mouse pointer and the line
// input's cursor. Drawn in software into the window's surface, and only where
// something changed since it was last shown: a blinking cursor or a moving
// pointer costs a few cells, not a whole window.
#pragma once

struct SDL_Window;

void setFrameWindow(SDL_Window* window);

// Shows what changed: the picture, the pointer and, when `cursorShown`, the
// line input's cursor. Everything after the window was resized or uncovered
// (`everything`). Nothing while the window is minimised or hidden: what
// changed meanwhile is shown once it is back.
void showFrame(bool cursorShown, bool everything);

// Window coordinates (as events give them) to screen pixels, and the centre of
// a screen pixel back to window coordinates.
void windowToScreen(int wx, int wy, int& sx, int& sy);
void screenToWindow(int sx, int sy, int& wx, int& wy);

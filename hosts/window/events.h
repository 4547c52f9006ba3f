// Window events as the PC's keyboard and mouse deliver them to the platform.
#pragma once

union SDL_Event;
struct SDL_Window;

void setEventWindow(SDL_Window* window);

struct EventOutcome {
  bool input = false;   // a key or a pointer move reached the program
  bool redraw = false;  // the window was resized, uncovered or shown again
  bool closed = false;  // the user closed the window
};

// One event: keys typed (the text the system composes, AltGr's included),
// the keys and chords of the PC keyboard, pastes (Shift+Insert, Ctrl+V, the
// middle button), pointer moves and window changes.
EventOutcome handleEvent(const SDL_Event& e);

/*
 * Shows one notice at a time: a later one replaces the text and restarts the six seconds, and the
 * plain title comes back only when expireNotice is called after that.
 */
#include "hosts/window/notice.h"

#include <SDL.h>

#include <cstdio>

namespace {

constexpr char windowTitle[] = "AJUSTE";
constexpr Uint32 shownMs = 6000;

SDL_Window* window = nullptr;
bool showing = false;
Uint32 until = 0;

}  // namespace

void setNoticeWindow(SDL_Window* w) { window = w; }

void notify(const std::string& title, const std::string& log) {
  std::fprintf(stderr, "ajuste: %s\n", log.c_str());
  if (!window) return;
  SDL_SetWindowTitle(window, (std::string(windowTitle) + " - " + title).c_str());
  showing = true;
  until = SDL_GetTicks() + shownMs;
}

int expireNotice() {
  if (!showing) return -1;
  const Uint32 now = SDL_GetTicks();
  // Holds across the wrap of the 32-bit tick counter.
  if (!SDL_TICKS_PASSED(now, until)) return static_cast<int>(until - now);
  SDL_SetWindowTitle(window, windowTitle);
  showing = false;
  return -1;
}

/*
 * Wraps the built-in pixel array in a temporary SDL surface to set the window's icon.
 */
#include "hosts/window/icon.h"

#include <SDL.h>

#include <cstdint>

namespace {

constexpr int iconSize = 64;
// Made from data/ajuste.svg by tools/make-icon.
const std::uint32_t iconPixels[iconSize * iconSize] = {
#include "hosts/window/icon_pixels.inc"
};

}  // namespace

void setWindowIcon(SDL_Window* window) {
  // The surface borrows iconPixels without copying; its pitch is 64 * 4 = 256 bytes a row.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(iconPixels), iconSize, iconSize, 32,
      iconSize * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

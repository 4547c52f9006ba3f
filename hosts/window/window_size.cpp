#include "hosts/window/window_size.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int pictureHeight = 350;
constexpr int smallestWidth = 640, smallestHeight = 480;

// The width that shows a picture `height` pixels high at 4:3: rounded up, so
// that the height, not the width, is what limits the picture.
int widthFor(int height) { return (height * 4 + 2) / 3; }

int toUnits(int pixels, double pixelsPerUnit) {
  return static_cast<int>(std::ceil(pixels / pixelsPerUnit - 1e-9));
}

}  // namespace

WindowSize smallestWindowSize(double pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
  return {toUnits(smallestWidth, pixelsPerUnit), toUnits(smallestHeight, pixelsPerUnit)};
}

WindowSize initialWindowSize(int usableWidth, int usableHeight, int frameWidth, int frameHeight,
                             double pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
  // What the picture may fill, in pixels.
  const int roomWidth = static_cast<int>((usableWidth - frameWidth) * pixelsPerUnit);
  const int roomHeight = static_cast<int>((usableHeight - frameHeight) * pixelsPerUnit);
  const int fitting = std::min(roomHeight, roomWidth * 3 / 4);
  int height = fitting / pictureHeight * pictureHeight;
  if (height < smallestHeight) height = std::max(fitting, smallestHeight);
  // The window is sized in units; a height that does not come out whole in
  // units is rounded down, so that it still fits.
  int heightUnits = static_cast<int>(height / pixelsPerUnit + 1e-9);
  int widthUnits = toUnits(widthFor(height), pixelsPerUnit);
  const WindowSize smallest = smallestWindowSize(pixelsPerUnit);
  return {std::max(widthUnits, smallest.width), std::max(heightUnits, smallest.height)};
}

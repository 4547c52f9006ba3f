// The plot area of the screen graph, in screen pixels: the viewport onto which
// the world window is mapped, xMin at column plotLeft and xMax at plotRight,
// yMax at row plotTop and yMin at plotBottom. The read-out keeps the pointer
// in it and works out the world under the pointer from it.
#pragma once

inline constexpr int plotLeft = 80, plotTop = 50, plotRight = 600, plotBottom = 230;

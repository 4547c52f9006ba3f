// The 640 x 350 picture as a screen print puts it on paper: the screen's black
// is the white of the paper, white and light grey print black, every other
// colour keeps its hue. Where the picture has a white (or light grey) area of
// its own, such as a plot drawn on white for printing, that area already is
// paper: it and what is drawn on it print as they show (black lines on it stay
// black), so that no area prints as a block of ink. A frame drawn round such an
// area is not part of it, nor is a text cell printed over it: where text cells
// erased the frame or reach into the area, the screen shows its background,
// and the paper shows paper, with the text's strokes in ink. Captures and snapshots keep
// the screen's own colours; only printing uses this.
#pragma once
#include <cstdint>
#include <vector>

namespace pc {

// `attributes`: 640 x 350 attributes 0-15 as screenPixels() gives them, top
// row first. Gives 640 x 350 colours 0xRRGGBB in the same order.
std::vector<std::uint32_t> paperPicture(const std::uint8_t* attributes);

}  // namespace pc

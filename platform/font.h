// The screen font: 8 x 14 glyphs for the 256 codes of CP437. Row 0 is the top;
// in each row byte the high bit is the leftmost pixel.
#pragma once
#include <cstdint>

namespace pc {

constexpr int glyphWidth = 8;
constexpr int glyphHeight = 14;

extern const std::uint8_t font8x14[256][glyphHeight];

}  // namespace pc

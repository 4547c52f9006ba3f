// The mouse driver, as the PC's software interrupt 33h offers it. Positions are
// screen pixels unless `textCells` is non-zero (text rows and columns from 1).
#pragma once
#include <cstdint>

namespace pc {

// Resets the driver: pointer hidden, confined to the whole screen, at its
// centre. `mode` receives the number of buttons.
void resetMouse(std::int16_t& mode);
// 1 shows a hidden pointer, 0 hides a shown one; anything else does nothing, so
// show and hide never nest.
void setPointerVisible(std::int16_t state);
// Confines the pointer: vertical range top..bottom, then horizontal left..right.
void setPointerRanges(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                      std::int16_t textCells);
void setPointerPosition(std::int16_t row, std::int16_t column, std::int16_t textCells);
void readPointerPosition(std::int16_t& row, std::int16_t& column, std::int16_t textCells);

// The host moves the device and draws the pointer: movePointer() and
// pointerView() (host.h).

}  // namespace pc

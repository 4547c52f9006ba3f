// WPG 1.0 bitmap pictures of the screen (what the capture tool writes).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// The bytes of a WPG 1.0 file holding a 640 x 350, 16-colour picture:
// `attributes` as screenPixels() gives them, `palette` the 16 colours 0xRRGGBB.
std::vector<std::uint8_t> wpgPicture(const std::uint8_t* attributes,
                                     const std::uint32_t palette[16]);

// Writes the screen as it stands into `hostPath` (a name in the program's
// folder, folder.h), whole or not at all; false,
// with errno set, when it cannot.
bool writeScreenWpg(const std::string& hostPath);

}  // namespace pc

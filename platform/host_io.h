// Writing host files below the PC's own services: the file channel, the
// printer's documents and the capture's picture share these.
#pragma once
#include <string_view>

namespace pc {

// Writes all of `bytes` to `fd`, again after an interruption; false when a
// write fails (errno tells why).
bool writeFully(int fd, std::string_view bytes);

}  // namespace pc

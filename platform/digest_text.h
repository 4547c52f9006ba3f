// A digest as text: its bytes as lower-case hexadecimal digits, two a byte,
// as the build records the print module's (fileDigest, loaded_module.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace pc {

inline std::string digestText(const std::uint8_t* bytes, std::size_t size) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    text += hex[bytes[i] >> 4];
    text += hex[bytes[i] & 15];
  }
  return text;
}

}  // namespace pc

#include "platform/snapshot.h"

#include <array>
#include <bit>
#include <cstring>
#include <unordered_map>

#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/host.h"

namespace pc {
namespace {

using Pattern = std::array<std::uint8_t, glyphHeight>;

struct PatternHash {
  std::size_t operator()(const Pattern& p) const {
    // 64-bit FNV-1a, also where size_t is 32 bits (wasm32).
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : p) h = (h ^ b) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
};

// Glyph patterns to codes; where two codes share a glyph the lower code wins,
// except that a blank cell reads as code 32.
const std::unordered_map<Pattern, int, PatternHash>& glyphCodes() {
  static const auto table = [] {
    std::unordered_map<Pattern, int, PatternHash> t;
    for (int code = 255; code >= 0; --code) {
      Pattern p;
      std::memcpy(p.data(), font8x14[code], glyphHeight);
      t[p] = code;
    }
    t[Pattern{}] = 32;
    return t;
  }();
  return table;
}

}  // namespace

int cellCode(int row, int column) {
  static_assert(glyphWidth == 8, "a cell row is one 64-bit word of pixels");
  const std::uint8_t* cell =
      screenPixels() + (row - 1) * glyphHeight * screenWidth + (column - 1) * glyphWidth;
  Pattern p{};
  for (int y = 0; y < glyphHeight; ++y) {
    // The 8 pixels at once: a byte's high bit set when it is not 0, then the
    // high bits gathered into one byte, leftmost pixel highest.
    std::uint64_t v;
    std::memcpy(&v, cell + y * screenWidth, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t lit = (((v & low7) + low7) | v) & ~low7;
    p[y] = static_cast<std::uint8_t>(((lit >> 7) * 0x8040201008040201ull) >> 56);
  }
  const auto& codes = glyphCodes();
  auto it = codes.find(p);
  if (it != codes.end()) return it->second;
  Pattern full;
  full.fill(0xFF);
  return p == full ? 219 : -1;
}

char32_t cellCharacter(int row, int column) {
  const int code = cellCode(row, column);
  if (code < 0) return U'\uFFFD';
  if (code == 0 || code == 255) return U' ';
  return cp437ToUnicode(code);
}

std::string screenText() {
  std::string out;
  for (int row = 1; row <= textRows; ++row) {
    for (int column = 1; column <= textColumns; ++column)
      appendUtf8(out, cellCharacter(row, column));
    out += '\n';
  }
  return out;
}

}  // namespace pc

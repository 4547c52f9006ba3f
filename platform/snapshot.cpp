#include "platform/snapshot.h"

#include <array>
#include <cstring>
#include <unordered_map>

#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/font.h"

namespace pc {
namespace {

using Pattern = std::array<std::uint8_t, glyphHeight>;

struct PatternHash {
  std::size_t operator()(const Pattern& p) const {
    std::size_t h = 1469598103934665603ull;
    for (std::uint8_t b : p) h = (h ^ b) * 1099511628211ull;
    return h;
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
  const std::uint8_t* px = screenPixels();
  Pattern p{};
  for (int y = 0; y < glyphHeight; ++y)
    for (int x = 0; x < glyphWidth; ++x)
      if (px[((row - 1) * glyphHeight + y) * screenWidth + (column - 1) * glyphWidth + x] != 0)
        p[y] |= static_cast<std::uint8_t>(0x80 >> x);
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

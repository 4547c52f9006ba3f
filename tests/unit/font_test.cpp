#include "platform/font.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

namespace {

using pc::font8x14;
using pc::glyphHeight;
using pc::glyphWidth;

bool lit(int code, int x, int y) { return (font8x14[code][y] & (0x80 >> x)) != 0; }

int litCount(int code) {
  int n = 0;
  for (int y = 0; y < glyphHeight; ++y) n += std::popcount(font8x14[code][y]);
  return n;
}

bool isBlankCode(int code) { return code == 0 || code == 32 || code == 255; }

enum class Edge { top, bottom, left, right };

// Where lines leave the cell on one side: columns along the top or bottom row, rows along the
// left or right column.
std::vector<int> strands(int code, Edge edge) {
  std::vector<int> at;
  if (edge == Edge::top || edge == Edge::bottom) {
    const int y = edge == Edge::top ? 0 : glyphHeight - 1;
    for (int x = 0; x < glyphWidth; ++x)
      if (lit(code, x, y)) at.push_back(x);
  } else {
    const int x = edge == Edge::left ? 0 : glyphWidth - 1;
    for (int y = 0; y < glyphHeight; ++y)
      if (lit(code, x, y)) at.push_back(y);
  }
  return at;
}

TEST(Font, BlankCodesAreBlank) {
  for (int code : {0, 32, 255}) EXPECT_EQ(litCount(code), 0) << "code " << code;
}

TEST(Font, OnlyTheFullBlockIsFullyLit) {
  EXPECT_EQ(litCount(219), glyphWidth * glyphHeight);
  for (int code = 0; code < 256; ++code) {
    if (code == 219) continue;
    EXPECT_LT(litCount(code), glyphWidth * glyphHeight) << "code " << code;
  }
}

// Snapshots read a text cell back by looking its pixels up in the font, so every code other
// than the three blank ones needs a glyph of its own (and none of them may be blank).
TEST(Font, GlyphsArePairwiseDistinct) {
  for (int a = 0; a < 256; ++a)
    for (int b = a + 1; b < 256; ++b) {
      if (isBlankCode(a) && isBlankCode(b)) continue;
      EXPECT_NE(std::memcmp(font8x14[a], font8x14[b], glyphHeight), 0)
          << "codes " << a << " and " << b << " look the same";
    }
}

// A box-drawing glyph must leave the cell exactly where its neighbour's lines arrive: every
// single line on the strand of ─ or │, every double line on the two strands of ═ or ║, and
// nothing on the sides it has no arm on.
TEST(Font, BoxDrawingJoinsCellToCell) {
  const std::vector<int> singleV = strands(0xB3, Edge::top);   // │
  const std::vector<int> doubleV = strands(0xBA, Edge::top);   // ║
  const std::vector<int> singleH = strands(0xC4, Edge::left);  // ─
  const std::vector<int> doubleH = strands(0xCD, Edge::left);  // ═
  ASSERT_EQ(singleV.size(), 1u);
  ASSERT_EQ(doubleV.size(), 2u);
  ASSERT_EQ(singleH.size(), 1u);
  ASSERT_EQ(doubleH.size(), 2u);
  const std::vector<int> none;
  const auto vertical = [&](int weight) {
    return weight == 0 ? none : weight == 1 ? singleV : doubleV;
  };
  const auto horizontal = [&](int weight) {
    return weight == 0 ? none : weight == 1 ? singleH : doubleH;
  };

  struct Box {
    int code;
    const char* name;
    int up, down, left, right;  // 0 no arm, 1 single line, 2 double line
  };
  const Box boxes[] = {
      {0xC4, "─", 0, 0, 1, 1}, {0xB3, "│", 1, 1, 0, 0}, {0xCD, "═", 0, 0, 2, 2},
      {0xBA, "║", 2, 2, 0, 0}, {0xC9, "╔", 0, 2, 0, 2}, {0xBB, "╗", 0, 2, 2, 0},
      {0xC8, "╚", 2, 0, 0, 2}, {0xBC, "╝", 2, 0, 2, 0}, {0xCB, "╦", 0, 2, 2, 2},
      {0xCA, "╩", 2, 0, 2, 2}, {0xCE, "╬", 2, 2, 2, 2}, {0xCC, "╠", 2, 2, 0, 2},
      {0xB9, "╣", 2, 2, 2, 0},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(strands(b.code, Edge::top), vertical(b.up));
    EXPECT_EQ(strands(b.code, Edge::bottom), vertical(b.down));
    EXPECT_EQ(strands(b.code, Edge::left), horizontal(b.left));
    EXPECT_EQ(strands(b.code, Edge::right), horizontal(b.right));
  }
}

// ▀ and ▄, ▌ and ▐ are the two halves of █: together they cover the cell without overlap.
TEST(Font, HalfBlocksTileTheCell) {
  for (auto [a, b] : {std::pair{0xDF, 0xDC}, std::pair{0xDD, 0xDE}}) {
    for (int y = 0; y < glyphHeight; ++y) {
      EXPECT_EQ(font8x14[a][y] | font8x14[b][y], 0xFF) << a << "/" << b << " row " << y;
      EXPECT_EQ(font8x14[a][y] & font8x14[b][y], 0) << a << "/" << b << " row " << y;
    }
  }
}

TEST(Font, ShadesGetDarker) {
  EXPECT_LT(litCount(0xB0), litCount(0xB1));  // ░ ▒
  EXPECT_LT(litCount(0xB1), litCount(0xB2));  // ▒ ▓
  EXPECT_LT(litCount(0xB2), litCount(0xDB));  // ▓ █
}

// Code 26 is shown on screen as →: its head makes the right half the heavier one.
TEST(Font, RightArrowPointsRight) {
  int left = 0, right = 0;
  for (int y = 0; y < glyphHeight; ++y)
    for (int x = 0; x < glyphWidth; ++x)
      if (lit(26, x, y)) (x < glyphWidth / 2 ? left : right) += 1;
  EXPECT_GT(left + right, 0);
  EXPECT_GT(right, left);
}

}  // namespace

#include "platform/paper_picture.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/host.h"

namespace pc {
namespace {

constexpr int W = screenWidth, H = screenHeight;
constexpr std::uint32_t paperWhite = 0xFFFFFF, inkBlack = 0x000000;

// A light area is one that holds a solid square of this side: text strokes,
// frame lines and tick marks never do.
constexpr int areaSquare = 12;

bool light(std::uint8_t a) { return a == 15 || a == 7; }

// Counts of set cells over rectangles of a W x H mask, in constant time each.
struct Sums {
  std::vector<int> s = std::vector<int>(static_cast<std::size_t>(W + 1) * (H + 1), 0);
  explicit Sums(const std::vector<char>& mask) {
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        s[(y + 1) * (W + 1) + x + 1] = mask[y * W + x] + s[y * (W + 1) + x + 1] +
                                       s[(y + 1) * (W + 1) + x] - s[y * (W + 1) + x];
  }
  // Set cells in columns x1..x2, rows y1..y2, clipped to the picture.
  int count(int x1, int y1, int x2, int y2) const {
    x1 = std::max(x1, 0), y1 = std::max(y1, 0), x2 = std::min(x2, W - 1), y2 = std::min(y2, H - 1);
    if (x1 > x2 || y1 > y2) return 0;
    return s[(y2 + 1) * (W + 1) + x2 + 1] - s[y1 * (W + 1) + x2 + 1] - s[(y2 + 1) * (W + 1) + x1] +
           s[y1 * (W + 1) + x1];
  }
};

// The union of all solid squares of light.
std::vector<char> solidLight(const std::vector<char>& isLight) {
  const Sums lightSums(isLight);
  std::vector<char> corner(isLight.size());
  constexpr int k = areaSquare;
  for (int y = 0; y + k <= H; ++y)
    for (int x = 0; x + k <= W; ++x)
      corner[y * W + x] = lightSums.count(x, y, x + k - 1, y + k - 1) == k * k;
  const Sums cornerSums(corner);
  std::vector<char> solid(isLight.size());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) solid[y * W + x] = cornerSums.count(x - k + 1, y - k + 1, x, y) > 0;
  return solid;
}

// Visits the 4-connected piece of `mask` that holds `start`, marking it in
// `seen`; `visit` gets each of its cells.
template <typename Visit>
void walkPiece(const std::vector<char>& mask, std::vector<char>& seen, int start, Visit visit) {
  std::vector<int> todo{start};
  seen[start] = 1;
  while (!todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    visit(i);
    const int x = i % W, y = i / W;
    const int next[4] = {x > 0 ? i - 1 : -1, x + 1 < W ? i + 1 : -1, y > 0 ? i - W : -1,
                         y + 1 < H ? i + W : -1};
    for (int j : next)
      if (j >= 0 && mask[j] && !seen[j]) {
        seen[j] = 1;
        todo.push_back(j);
      }
  }
}

struct Rect {
  int left, top, right, bottom;
};

bool overlap(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Whether a piece of `cells` cells makes a fair part of its bounding rectangle.
bool fillsItsRect(long cells, const Rect& r) {
  return cells * 3 >= static_cast<long>(r.right - r.left + 1) * (r.bottom - r.top + 1);
}

// Whether the row or column of pixels from (x1, y1) to (x2, y2) is a frame
// drawn round an area rather than an axis along its edge: it holds a run of
// one colour that is neither black nor light, longer than a mark or a cell of
// text. Where a label's blank cells erased a frame, its pixels are the
// background, which on paper is paper.
bool isFrame(const std::uint8_t* attributes, int x1, int y1, int x2, int y2) {
  if (x1 < 0 || y1 < 0 || x2 >= W || y2 >= H) return false;
  const int dx = x2 > x1 ? 1 : 0, dy = y2 > y1 ? 1 : 0;
  int run = 0;
  std::uint8_t last = 0;
  for (int x = x1, y = y1; x <= x2 && y <= y2; x += dx, y += dy) {
    const std::uint8_t a = attributes[y * W + x] & 15;
    run = a != 0 && !light(a) ? (a == last ? run + 1 : 1) : 0;
    last = a;
    if (run > areaSquare) return true;
    if (dx == 0 && dy == 0) break;
  }
  return false;
}

// The light areas of the picture, with what is drawn on them. A plot area cut
// by its axes and its line falls into pieces of solid light; each piece that
// fills a fair part of its bounding rectangle gives that rectangle and one
// pixel round it (an axis along the area's edge), and rectangles that meet
// make one, so that the pieces together give the area back with everything
// drawn on it. Light that touches an area, such as a strip narrower than the
// square between an axis and the edge, belongs to it, and so does what is drawn
// on it when it fills its own rectangle. A side of the rectangle that is a
// frame (isFrame) is left out of the area, and prints as the black around it.
std::vector<char> lightAreas(const std::uint8_t* attributes) {
  std::vector<char> isLight(static_cast<std::size_t>(W) * H);
  for (int i = 0; i < W * H; ++i) isLight[i] = light(attributes[i] & 15);
  const std::vector<char> solid = solidLight(isLight);
  std::vector<char> seen(isLight.size());
  std::vector<Rect> rects;
  for (int i = 0; i < W * H; ++i) {
    if (!solid[i] || seen[i]) continue;
    Rect r{W, H, -1, -1};
    long cells = 0;
    walkPiece(solid, seen, i, [&](int j) {
      r.left = std::min(r.left, j % W), r.right = std::max(r.right, j % W);
      r.top = std::min(r.top, j / W), r.bottom = std::max(r.bottom, j / W);
      ++cells;
    });
    if (!fillsItsRect(cells, r)) continue;
    rects.push_back({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
  }
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < rects.size() && !merged; ++a)
      for (std::size_t b = a + 1; b < rects.size() && !merged; ++b)
        if (overlap(rects[a], rects[b])) {
          rects[a] = {std::min(rects[a].left, rects[b].left), std::min(rects[a].top, rects[b].top),
                      std::max(rects[a].right, rects[b].right),
                      std::max(rects[a].bottom, rects[b].bottom)};
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
          merged = true;
        }
  }
  for (Rect& r : rects) {
    const Rect outer = r;
    if (isFrame(attributes, outer.left, outer.top, outer.right, outer.top)) ++r.top;
    if (isFrame(attributes, outer.left, outer.bottom, outer.right, outer.bottom)) --r.bottom;
    if (isFrame(attributes, outer.left, outer.top, outer.left, outer.bottom)) ++r.left;
    if (isFrame(attributes, outer.right, outer.top, outer.right, outer.bottom)) --r.right;
  }
  std::vector<char> area(isLight.size());
  for (const Rect& r : rects)
    for (int y = std::max(r.top, 0); y <= std::min(r.bottom, H - 1); ++y)
      for (int x = std::max(r.left, 0); x <= std::min(r.right, W - 1); ++x) area[y * W + x] = 1;
  std::fill(seen.begin(), seen.end(), 0);
  std::vector<char> joined = area;
  for (int i = 0; i < W * H; ++i) {
    if (!isLight[i] || area[i] || seen[i]) continue;
    std::vector<int> piece;
    Rect r{W, H, -1, -1};
    bool touches = false;
    walkPiece(isLight, seen, i, [&](int j) {
      piece.push_back(j);
      const int x = j % W, y = j / W;
      r.left = std::min(r.left, x), r.right = std::max(r.right, x);
      r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
      touches = touches || (x > 0 && area[j - 1]) || (x + 1 < W && area[j + 1]) ||
                (y > 0 && area[j - W]) || (y + 1 < H && area[j + W]);
    });
    if (!touches) continue;
    if (fillsItsRect(static_cast<long>(piece.size()), r)) {
      for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) joined[y * W + x] = 1;
    } else {
      for (int j : piece) joined[j] = 1;
    }
  }
  return joined;
}

// Whether text was printed into the cell at `row`, `column` of the text grid:
// every pixel is black or one light colour, more of them black, and the light
// ones make a glyph of the screen font (a blank is all black). Over a light
// area such a cell is a label whose background the screen shows as black.
bool isTextCell(const std::uint8_t* attributes, int row, int column) {
  std::uint8_t pattern[glyphHeight] = {};
  std::uint8_t ink = 0;
  int lit = 0;
  for (int y = 0; y < glyphHeight; ++y)
    for (int x = 0; x < glyphWidth; ++x) {
      const std::uint8_t a =
          attributes[((row - 1) * glyphHeight + y) * W + (column - 1) * glyphWidth + x] & 15;
      if (a == 0) continue;
      if (!light(a) || (ink != 0 && a != ink)) return false;
      ink = a;
      ++lit;
      pattern[y] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  if (lit * 2 >= glyphWidth * glyphHeight) return false;
  for (const auto& glyph : font8x14)
    if (std::equal(glyph, glyph + glyphHeight, pattern)) return true;
  return lit == 0;
}

// Leaves out of the light areas the cells that labels were printed into: on
// paper their background is paper and their strokes ink, as for the labels
// around the area.
void leaveOutLabels(const std::uint8_t* attributes, std::vector<char>& area) {
  for (int row = 1; row <= textRows; ++row)
    for (int column = 1; column <= textColumns; ++column) {
      const int top = (row - 1) * glyphHeight, left = (column - 1) * glyphWidth;
      bool inArea = false;
      for (int y = top; y < top + glyphHeight && !inArea; ++y)
        for (int x = left; x < left + glyphWidth && !inArea; ++x) inArea = area[y * W + x];
      if (!inArea || !isTextCell(attributes, row, column)) continue;
      for (int y = top; y < top + glyphHeight; ++y)
        for (int x = left; x < left + glyphWidth; ++x) area[y * W + x] = 0;
    }
}

}  // namespace

std::vector<std::uint32_t> paperPicture(const std::uint8_t* attributes) {
  std::uint32_t shown[16], printed[16];
  for (int a = 0; a < 16; ++a) {
    shown[a] = a == 0 ? inkBlack : displayColour(a);
    printed[a] = a == 0 ? paperWhite : light(static_cast<std::uint8_t>(a)) ? inkBlack : shown[a];
  }
  std::vector<char> area = lightAreas(attributes);
  leaveOutLabels(attributes, area);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(W) * H);
  for (int i = 0; i < W * H; ++i) {
    const std::uint8_t a = attributes[i] & 15;
    out[i] = area[i] ? shown[a] : printed[a];
  }
  return out;
}

}  // namespace pc

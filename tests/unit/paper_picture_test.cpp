// The screen print's paper: black is paper, white and light grey text print
// black, other colours keep their hue, and a white plot area stays paper with
// everything drawn on it as it shows.
#include "platform/paper_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/print.h"
#include "tests/unit/hooks_host.h"

namespace {

constexpr std::uint32_t paper = 0xFFFFFF, ink = 0x000000, lightBlue = 0x5555FF, red = 0xFF5555,
                        blue = 0x0000AA, brown = 0xAA5500, darkGrey = 0x555555;

class PaperPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installTestHooks({});
    pc::setMode();
  }
  std::uint32_t at(const std::vector<std::uint32_t>& picture, int x, int y) {
    return picture[static_cast<std::size_t>(y) * pc::screenWidth + x];
  }
  struct Expected {
    int x, y;
    std::uint32_t colour;
    const char* what;
  };
  void check(const std::vector<Expected>& cases) {
    const std::vector<std::uint32_t> picture = pc::paperPicture(pc::screenPixels());
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(pc::screenWidth) * pc::screenHeight);
    for (const Expected& e : cases) {
      char text[16];
      std::snprintf(text, sizeof text, "%06X", at(picture, e.x, e.y));
      EXPECT_EQ(at(picture, e.x, e.y), e.colour)
          << e.what << " at (" << e.x << ", " << e.y << ") printed " << text;
    }
  }
};

// A plot on white for printing, as the print layout draws it: a white area in
// a light blue border, its axes along two of its edges and through it, a line,
// a small box and a red mark on it, a strip of white between an axis and the
// edge, and white text on the black around it.
TEST_F(PaperPictureTest, WhitePlotAreaIsPaperAndTheBlackAroundItToo) {
  pc::viewport(24, 30, 620, 279, 15, 9);
  pc::line(0, 249, 596, 249, 0);  // an axis along the bottom edge (y 279)
  pc::line(5, 0, 5, 249, 0);      // an axis 5 pixels in: a white strip beside it
  pc::line(0, 249, 498, 0, 0);    // the fitted line from the corner, half as steep
  pc::box(300, 100, 306, 106, 0);
  pc::point(400, 50, 12);
  pc::point(200, 200, 7);  // light grey on the white area
  pc::resetViewport();
  pc::locate(2, 1);
  pc::printText("10");
  pc::locate(23, 1);
  pc::colour(7);
  pc::printText("gris");
  pc::colour(6);
  pc::printText("marron", pc::Then::nothing);
  pc::colour(15);
  check({
      {0, 0, paper, "the black of the screen"},
      {22, 100, paper, "black just outside the border"},
      {23, 100, lightBlue, "the border"},
      {100, 100, paper, "the white area"},
      {27, 100, paper, "the white strip between the edge and an axis"},
      {24, 100, paper, "the left edge"},
      {300, 279, ink, "the axis along the bottom edge"},
      {29, 100, ink, "the axis through the area"},
      {24 + 498, 30, ink, "the line's end at the top edge"},
      {24 + 200, 30 + 149, ink, "the middle of the line"},
      {24 + 2, 279 - 1, ink, "the line in the corner"},
      {24 + 300, 30 + 103, ink, "the small box's side"},
      {24 + 303, 30 + 103, paper, "inside the small box"},
      {24 + 400, 30 + 50, red, "the red mark"},
      {24 + 200, 30 + 200, 0xAAAAAA, "light grey on the white area"},
  });
  // The text around the area: its strokes in ink, the cells around them paper.
  const std::vector<std::uint32_t> picture = pc::paperPicture(pc::screenPixels());
  const auto cellColours = [&](int row, int column) {
    std::vector<std::uint32_t> seen;
    for (int y = (row - 1) * 14; y < row * 14; ++y)
      for (int x = (column - 1) * 8; x < column * 8; ++x) {
        const std::uint32_t c = at(picture, x, y);
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      }
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  EXPECT_EQ(cellColours(2, 1), (std::vector<std::uint32_t>{ink, paper})) << "white text";
  EXPECT_EQ(cellColours(23, 1), (std::vector<std::uint32_t>{ink, paper})) << "light grey text";
  EXPECT_EQ(cellColours(24, 1), (std::vector<std::uint32_t>{brown, paper})) << "brown text";
}

// The print layout with both minima below 0: the axes cross inside the area,
// and the labels left of and under it erase its frame with their blank cells
// (x 23 and y 280), or reach into it. There the screen shows its background,
// which is paper, and a label's strokes print as ink, as around the area;
// where the frame is whole it keeps its hue. An axis along an edge, red marks
// on it, is no frame and stays ink.
TEST_F(PaperPictureTest, AFrameErasedByLabelsIsPaperThere) {
  pc::viewport(24, 30, 620, 279, 15, 9);
  pc::line(0, 200, 596, 200, 0);  // the X axis (y 230)
  pc::line(240, 0, 240, 249, 0);  // the Y axis (x 264)
  pc::line(596, 0, 596, 249, 0);  // an axis along the right edge (x 620)
  for (int y = 10; y < 240; y += 40) pc::point(596, y, 12);
  pc::resetViewport();
  pc::locate(20, 1);
  pc::printText("-2 ");  // as yMin prints: its blank stands in x 16-23
  pc::locate(21, 2);
  pc::printText(" Intervalo Y= .8");
  pc::locate(19, 1);
  pc::printText(" .25 ");  // "5 " in the area, x 24-39
  check({
      {36, 258, paper, "a label's blank in the area"},
      {23, 270, paper, "the left frame under the label's blank"},
      {23, 100, lightBlue, "the left frame where it is whole"},
      {60, 280, paper, "the line under the plot under the labels"},
      {400, 280, lightBlue, "the line under the plot where it is whole"},
      {24, 270, paper, "the white area at its edge"},
      {300, 230, ink, "the X axis"},
      {264, 270, ink, "the Y axis"},
      {620, 100, ink, "the axis along the right edge"},
      {621, 100, lightBlue, "the frame beyond it"},
  });
  const std::vector<std::uint32_t> picture = pc::paperPicture(pc::screenPixels());
  int strokes = 0;
  for (int y = 18 * 14; y < 19 * 14; ++y)
    for (int x = 24; x < 32; ++x) {
      const bool lit = pc::screenPixels()[y * pc::screenWidth + x] != 0;
      strokes += lit;
      EXPECT_EQ(at(picture, x, y), lit ? ink : paper)
          << "the 5 over the area at " << x << ", " << y;
    }
  EXPECT_GT(strokes, 0);
}

// A screen graph (no white area): black lines on blue print white like the
// black around them, white ticks and text ink, other colours as they are.
TEST_F(PaperPictureTest, PictureWithoutWhiteAreaPrintsBlackAsPaper) {
  pc::viewport(80, 50, 600, 230, 1, 3);
  pc::line(0, 90, 520, 90, 0);
  pc::point(100, 90, 15);
  pc::point(200, 40, 8);
  pc::resetViewport();
  pc::colour(15, 4);  // a red background shows for attribute 0, but paper is paper
  check({
      {10, 10, paper, "black (shown as the background colour)"},
      {300, 100, blue, "the blue area"},
      {79, 100, 0x00AAAA, "the cyan border"},
      {300, 140, paper, "a black line on the blue area"},
      {180, 140, ink, "a white tick"},
      {280, 90, darkGrey, "dark grey keeps its hue"},
  });
}

// Text made of full blocks is text, however white: only an area holds the
// square that makes it paper.
TEST_F(PaperPictureTest, WhiteFramesAndSmallBlocksPrintAsInk) {
  pc::viewport(100, 100, 300, 100, 15);  // a one-pixel white rule
  pc::viewport(100, 120, 110, 300, 15);  // a bar narrower than an area
  pc::resetViewport();
  check({
      {200, 100, ink, "a white rule"},
      {105, 200, ink, "a narrow white bar"},
      {200, 200, paper, "black"},
  });
}

}  // namespace

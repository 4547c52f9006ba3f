// Viewports, world windows, clearing and drawing on the 640 x 350 screen.
#include "platform/display.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/host.h"
#include "platform/print.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_files.h"

namespace {

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installTestHooks({});
    pc::setMode();
  }
};

TEST_F(DisplayTest, ViewportFillAndBorderOnePixelOutside) {
  pc::viewport(210, 110, 410, 210, 2, 0);
  pc::viewport(200, 100, 400, 200, 3, 5);
  EXPECT_EQ(pixelAt(200, 100), 3);
  EXPECT_EQ(pixelAt(400, 200), 3);
  EXPECT_EQ(pixelAt(199, 100), 5);  // border left of the box
  EXPECT_EQ(pixelAt(401, 150), 5);
  EXPECT_EQ(pixelAt(300, 99), 5);
  EXPECT_EQ(pixelAt(300, 201), 5);
  EXPECT_EQ(pixelAt(402, 150), 2);  // the shadow beyond the border
  EXPECT_EQ(pixelAt(410, 210), 2);
  EXPECT_EQ(pixelAt(411, 150), 0);
  EXPECT_EQ(pixelAt(205, 205), 0);  // under the shadow's left part nothing was painted
}

TEST_F(DisplayTest, ClearWithAndWithoutViewport) {
  pc::viewport(0, 0, 639, 349, 4);
  pc::viewport(10, 10, 20, 20);
  pc::locate(5, 7);
  pc::clearScreen();
  EXPECT_EQ(pixelAt(15, 15), 0);
  EXPECT_EQ(pixelAt(21, 15), 4);
  EXPECT_EQ(pc::cursorRow(), 5);  // the cursor stays
  pc::resetViewport();
  pc::clearScreen();
  EXPECT_EQ(pixelAt(21, 15), 0);
  EXPECT_EQ(pc::cursorRow(), 1);
  EXPECT_EQ(pc::cursorColumn(), 1);
}

TEST_F(DisplayTest, WorldWindowMapsOntoEveryLaterViewport) {
  pc::viewport(0, 24, 610, 279);
  pc::worldWindow(5, 10, 0, 0);  // either order
  pc::viewport(80, 50, 600, 230, 1, 3);
  pc::point(0, 10, 14);  // xMin, yMax: top left
  pc::point(5, 0, 14);   // xMax, yMin: bottom right
  pc::point(2.5f, 5, 14);
  EXPECT_EQ(pixelAt(80, 50), 14);
  EXPECT_EQ(pixelAt(600, 230), 14);
  EXPECT_EQ(pixelAt(340, 140), 14);
  pc::point(6, 5, 14);  // outside: clipped
  EXPECT_EQ(pixelAt(79, 140), 3);
}

TEST_F(DisplayTest, WorldWindowWithEqualEndsRaisesError5) {
  for (const auto& w : {std::array<float, 4>{0, 0, 0, 1}, std::array<float, 4>{0, 1, 1, 1}}) {
    EXPECT_EQ(failureNumber([&] { pc::worldWindow(w[0], w[1], w[2], w[3]); }), 5);
  }
}

TEST_F(DisplayTest, LinesAndBoxesAreClippedToTheViewport) {
  pc::viewport(100, 100, 200, 200, 1);
  pc::worldWindow(-1, -1, 1, 1);
  pc::line(0, -1e30f, 0, 1e30f, 0);  // far ends cost nothing and still draw
  pc::box(-0.5f, -0.5f, 2, 2, 12);
  EXPECT_EQ(pixelAt(150, 100), 0);
  EXPECT_EQ(pixelAt(150, 200), 0);
  EXPECT_EQ(pixelAt(150, 99), 0);  // outside the viewport: untouched (screen was black)
  // The box runs from pixel (125, 175) to (250, 50): its left and bottom edges
  // are inside; its top and right edges lie outside and are cut off.
  EXPECT_EQ(pixelAt(125, 175), 12);
  EXPECT_EQ(pixelAt(125, 101), 12);
  EXPECT_EQ(pixelAt(199, 175), 12);
  EXPECT_EQ(pixelAt(170, 100), 1);
  EXPECT_EQ(pixelAt(200, 150), 1);
}

}  // namespace

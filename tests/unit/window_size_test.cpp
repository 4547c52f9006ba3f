// The size the window opens at on displays of several sizes and scales.
#include "hosts/window/window_size.h"

#include <gtest/gtest.h>

namespace {

// Checks the opening window size against a table of displays, then the smallest size at several
// scales. Expected sizes leave out the frame, which must also fit in the usable area: 1080 - 24
// leaves 1056, enough for 1050, while 1048 - 24 leaves 1024, so the height drops to 700.
TEST(WindowSizeTest, LargestFourToThreeWithWholeRowsThatFits) {
  struct Case {
    const char* display;
    int usableWidth, usableHeight, frameWidth, frameHeight;
    double scale;
    int width, height;
  };
  // Heights are multiples of 350 in display pixels, so at scale 2 a height of 1050 stands for
  // 2100. Widths are 4/3 of that, rounded up: 700 gives 933.3, hence 934. A scale of 0 gives the
  // same size as 1.
  const Case cases[] = {
      {"1366 x 768 laptop, a title bar", 1366, 768, 2, 24, 1, 934, 700},
      {"1366 x 768 with a panel", 1366, 736, 2, 24, 1, 934, 700},
      {"1920 x 1080, a title bar", 1920, 1080, 2, 24, 1, 1400, 1050},
      {"1920 x 1080 with a panel: 1050 no longer fits", 1920, 1048, 2, 24, 1, 934, 700},
      {"a tall narrow screen: the width limits", 1080, 1920, 0, 24, 1, 934, 700},
      {"4K at 200 %: 2100 pixels high", 1920, 1080, 2, 24, 2, 1400, 1050},
      {"4K at 100 %", 3840, 2160, 2, 24, 1, 2800, 2100},
      {"800 x 600: no whole multiple fits, the largest 4:3", 800, 600, 2, 24, 1, 768, 576},
      {"640 x 480: never below the smallest window", 640, 480, 2, 24, 1, 640, 480},
      {"no scale reported", 1366, 768, 2, 24, 0, 934, 700},
  };
  for (const Case& c : cases) {
    const WindowSize size =
        initialWindowSize(c.usableWidth, c.usableHeight, c.frameWidth, c.frameHeight, c.scale);
    EXPECT_EQ(size.width, c.width) << c.display;
    EXPECT_EQ(size.height, c.height) << c.display;
  }
}

// The 640 x 480 minimum is in pixels and is divided by the scale: 480 / 1.5 = 320.
TEST(WindowSizeTest, SmallestWindowIsThePicturesOwnWidth) {
  EXPECT_EQ(smallestWindowSize(1).width, 640);
  EXPECT_EQ(smallestWindowSize(1).height, 480);
  EXPECT_EQ(smallestWindowSize(2).width, 320);
  EXPECT_EQ(smallestWindowSize(1.5).height, 320);
}

}  // namespace

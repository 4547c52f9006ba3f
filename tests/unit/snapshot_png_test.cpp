// The snapshot picture: a 16-colour PNG whose every pixel shows the colour its
// attribute is displayed in.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/snapshot.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"

namespace {

// The attribute the pattern puts at (x, y): every attribute beside every other
// one, on even and odd columns alike.
int patternAttribute(int x, int y) { return (x * 7 + y * 3 + x / 16) % 16; }

void drawPattern() {
  pc::setMode();
  for (int y = 0; y < pc::screenHeight; ++y)
    for (int x = 0; x < pc::screenWidth; ++x) pc::point(x, y, patternAttribute(x, y));
}

// The picture decoded as RGB, 3 bytes a pixel; empty when it is no PNG.
std::vector<std::uint8_t> decodedRgb(const std::string& png, png_image& image) {
  image = {};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  return rgb;
}

TEST(SnapshotPngTest, EveryPixelShowsItsAttributesDisplayedColour) {
  drawPattern();
  struct Case {
    const char* what;
    int background;  // the colour attribute 0 is shown in
  } cases[] = {{"black background", 0}, {"blue background", 1}, {"white background", 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::colour(15, c.background);
    const std::string png = pc::screenPng();
    // A palette image of 4 bits a pixel: IHDR's bit depth and colour type.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], 4);
    EXPECT_EQ(png[25], 3);
    png_image image;
    const std::vector<std::uint8_t> rgb = decodedRgb(png, image);
    ASSERT_FALSE(rgb.empty());
    ASSERT_EQ(image.width, static_cast<unsigned>(pc::screenWidth));
    ASSERT_EQ(image.height, static_cast<unsigned>(pc::screenHeight));
    int wrong = 0;
    for (int y = 0; y < pc::screenHeight; ++y)
      for (int x = 0; x < pc::screenWidth; ++x) {
        const std::uint32_t want = pc::displayColour(patternAttribute(x, y));
        const std::uint8_t* got = &rgb[(y * pc::screenWidth + x) * 3];
        if (got[0] != (want >> 16 & 0xFF) || got[1] != (want >> 8 & 0xFF) ||
            got[2] != (want & 0xFF))
          if (wrong++ < 3) ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(SnapshotPngTest, WrittenWholeOrReportedAsNotWritten) {
  POSIX_ONLY("limit on the size of files (setrlimit)");
  TempFolder folder("snapshot-png");
  drawPattern();
  ASSERT_TRUE(pc::writeScreenPng("screen.png"));
  EXPECT_EQ(fileContents("screen.png"), pc::screenPng());
  EXPECT_FALSE(pc::writeScreenPng("no-such-folder/screen.png"));
  // A disk that fills half-way.
  const int status =
      exitStatusUnderFileSizeLimit(1000, [] { return pc::writeScreenPng("full.png") ? 0 : 1; });
  EXPECT_EQ(status, 1);
}

}  // namespace

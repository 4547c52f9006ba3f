// The capture pictures: WPG 1.0 files read back record by record, their
// run-length data decoded the way the readers decode it, and the files as
// ImageMagick and libwpg read them; the capture tool writing the screen.
#include "platform/wpg.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/commands.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"
#include "tests/unit/test_host.h"

namespace {

namespace fs = std::filesystem;

constexpr int W = 640, H = 350;
constexpr std::uint32_t testPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

using Bytes = std::vector<std::uint8_t>;
using Attributes = std::vector<std::uint8_t>;

unsigned u16(const Bytes& b, std::size_t at) { return b[at] | b[at + 1] << 8; }

struct Record {
  int type;
  int lengthForm;  // 1: one byte, 2: FF and a word, 3: FF and two words
  Bytes body;
};

// Splits a file into its records; false when the framing does not add up.
bool records(const Bytes& file, std::vector<Record>& out, std::string& why) {
  if (file.size() < 16) {
    why = "shorter than the header";
    return false;
  }
  std::size_t at = u16(file, 4) | u16(file, 6) << 16;
  while (at < file.size()) {
    Record r;
    r.type = file[at++];
    if (at >= file.size()) break;
    std::size_t length = file[at++];
    r.lengthForm = 1;
    if (length == 0xFF) {
      if (at + 2 > file.size()) break;
      length = u16(file, at);
      at += 2;
      r.lengthForm = 2;
      if (length & 0x8000) {
        if (at + 2 > file.size()) break;
        length = (length & 0x7FFF) << 16 | u16(file, at);
        at += 2;
        r.lengthForm = 3;
      }
    }
    if (at + length > file.size()) {
      why = "record " + std::to_string(r.type) + " runs past the end";
      return false;
    }
    r.body.assign(file.begin() + static_cast<long>(at),
                  file.begin() + static_cast<long>(at + length));
    at += length;
    out.push_back(std::move(r));
  }
  if (at != file.size()) {
    why = "framing ends at " + std::to_string(at) + " of " + std::to_string(file.size());
    return false;
  }
  return true;
}

// Decodes bitmap data by the readers' opcode table, checking on the way that
// only byte runs and literal blocks are used and that no opcode's output
// crosses the end of a row.
bool decode(const Bytes& data, std::size_t from, std::size_t rowBytes, Bytes& out,
            std::string& why) {
  std::size_t at = from;
  while (at < data.size()) {
    const std::uint8_t b = data[at++];
    const std::size_t n = b & 0x7F;
    const std::size_t rowLeft = rowBytes - out.size() % rowBytes;
    if (n == 0) {
      why = b == 0x80 ? "a run of FF bytes (opcode 80)" : "a row repeat (opcode 00)";
      return false;
    }
    if (n > rowLeft) {
      why = "an opcode crosses a row end at output byte " + std::to_string(out.size());
      return false;
    }
    if (b & 0x80) {
      if (at >= data.size()) break;
      out.insert(out.end(), n, data[at++]);
    } else {
      if (at + n > data.size()) break;
      out.insert(out.end(), data.begin() + static_cast<long>(at),
                 data.begin() + static_cast<long>(at + n));
      at += n;
    }
  }
  if (at != data.size()) {
    why = "the data stops inside an opcode";
    return false;
  }
  return true;
}

// Reads a whole picture file back into attributes; false (and why) when it is
// not the file the readers expect.
bool readBack(const Bytes& file, Attributes& attributes, std::uint32_t palette[16],
              std::vector<Record>& recs, std::string& why) {
  const Bytes header = {0xFF, 'W', 'P', 'C', 16, 0, 0, 0, 1, 0x16, 1, 0, 0, 0, 0, 0};
  if (!std::equal(header.begin(), header.end(), file.begin())) {
    why = "header";
    return false;
  }
  if (!records(file, recs, why)) return false;
  if (recs.size() != 4 || recs[0].type != 0x0F || recs[1].type != 0x0E || recs[2].type != 0x0B ||
      recs[3].type != 0x10) {
    why = "records are not Start, Colormap, Bitmap 1, End";
    return false;
  }
  const Bytes& start = recs[0].body;
  if (start != Bytes{1, 0, 0x40, 0x1F, 0x70, 0x17}) {  // 8000 x 6000
    why = "start record";
    return false;
  }
  const Bytes& colours = recs[1].body;
  if (colours.size() != 52 || u16(colours, 0) != 0 || u16(colours, 2) != 16) {
    why = "colormap";
    return false;
  }
  for (int i = 0; i < 16; ++i)
    palette[i] = colours[4 + 3 * i] << 16 | colours[5 + 3 * i] << 8 | colours[6 + 3 * i];
  const Bytes& bitmap = recs[2].body;
  if (bitmap.size() < 10 || u16(bitmap, 0) != W || u16(bitmap, 2) != H || u16(bitmap, 4) != 4 ||
      u16(bitmap, 6) != 96 || u16(bitmap, 8) != 70) {
    why = "bitmap header";
    return false;
  }
  if (!recs[3].body.empty()) {
    why = "end record has a body";
    return false;
  }
  Bytes packed;
  if (!decode(bitmap, 10, W / 2, packed, why)) return false;
  if (packed.size() != static_cast<std::size_t>(W / 2) * H) {
    why = "decoded " + std::to_string(packed.size()) + " bytes";
    return false;
  }
  attributes.resize(static_cast<std::size_t>(W) * H);
  for (std::size_t i = 0; i < packed.size(); ++i) {
    attributes[2 * i] = packed[i] >> 4;  // the high nibble is the left pixel
    attributes[2 * i + 1] = packed[i] & 15;
  }
  return true;
}

// Pictures that catch swapped nibbles, upside-down rows and swapped channels:
// a different mark in each corner, brown among them; plus a plain one, a busy
// one and stripes.
Attributes testPicture(int kind) {
  Attributes a(static_cast<std::size_t>(W) * H, 1);
  std::mt19937 random(7);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      std::uint8_t& v = a[static_cast<std::size_t>(y) * W + x];
      if (kind == 1) v = static_cast<std::uint8_t>(random() % 16);
      if (kind == 2) v = static_cast<std::uint8_t>((x / 3 + y / 5) % 16);
      if (kind == 3) v = 15;  // all white: long runs of FF bytes
    }
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) a[static_cast<std::size_t>(y) * W + x] = 6;  // brown, top left
  a[W - 1] = 12;                                                             // top right
  for (int y = H - 10; y < H; ++y) a[static_cast<std::size_t>(y) * W] = 14;  // bottom left
  for (int x = W - 10; x < W; ++x) a[static_cast<std::size_t>(H - 1) * W + x] = 0;  // bottom right
  return a;
}

TEST(WpgPicture, RecordsAndDataAreWhatTheReadersExpect) {
  struct Case {
    const char* what;
    int kind;
    int bitmapLengthForm;
  };
  const Case cases[] = {
      {"a plain screen: a 16-bit length", 0, 2},
      {"a busy screen: the long length", 1, 3},
      {"stripes", 2, 3},
      {"all white", 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Attributes picture = testPicture(c.kind);
    const Bytes file = pc::wpgPicture(picture.data(), testPalette);
    Attributes back;
    std::uint32_t palette[16];
    std::vector<Record> recs;
    std::string why;
    ASSERT_TRUE(readBack(file, back, palette, recs, why)) << why;
    EXPECT_EQ(recs[2].lengthForm, c.bitmapLengthForm);
    EXPECT_EQ(recs[1].lengthForm, 1);
    EXPECT_EQ(back, picture);
    EXPECT_TRUE(std::equal(palette, palette + 16, testPalette));
  }
}

bool haveTool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// A binary PPM's pixels as 0xRRGGBB; empty when it is not one of W x H.
std::vector<std::uint32_t> ppmPixels(const std::string& path) {
  const std::string data = fileContents(path);
  std::istringstream in(data);
  std::string magic;
  int w = 0, h = 0, maxval = 0;
  in >> magic >> w >> h >> maxval;
  in.get();
  const auto at = static_cast<std::size_t>(in.tellg());
  if (magic != "P6" || w != W || h != H || maxval != 255 || data.size() < at + 3u * W * H)
    return {};
  std::vector<std::uint32_t> out(static_cast<std::size_t>(W) * H);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at + 3 * i);
    out[i] = p[0] << 16 | p[1] << 8 | p[2];
  }
  return out;
}

class WpgFiles : public ::testing::Test {
 protected:
  TempFolder folder_{"wpg"};
};

TEST_F(WpgFiles, ImageMagickAndLibwpgReadEveryPixel) {
  for (int kind : {0, 1, 2, 3}) {
    SCOPED_TRACE(kind);
    const Attributes picture = testPicture(kind);
    const Bytes file = pc::wpgPicture(picture.data(), testPalette);
    std::ofstream("p.wpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    std::vector<std::uint32_t> want(picture.size());
    for (std::size_t i = 0; i < picture.size(); ++i) want[i] = testPalette[picture[i]];

    if (!haveTool("convert")) GTEST_SKIP() << "ImageMagick's convert is not installed";
    fs::remove("magick.ppm");
    ASSERT_EQ(std::system("convert p.wpg -depth 8 ppm:magick.ppm >/dev/null 2>&1"), 0);
    EXPECT_TRUE(ppmPixels("magick.ppm") == want);

    if (!haveTool("wpg2svg")) GTEST_SKIP() << "wpg2svg (libwpg-tools) is not installed";
    ASSERT_EQ(std::system("wpg2svg p.wpg > p.svg 2>/dev/null"), 0);
    const std::string svg = fileContents("p.svg");
    // libwpg hands the bitmap on as an embedded picture of the page's 4:3 size.
    EXPECT_NE(svg.find("width=\"6.6667in\" height=\"5.0000in\""), std::string::npos);
    const std::size_t data = svg.find("base64,");
    ASSERT_NE(data, std::string::npos) << "libwpg dropped the bitmap";
    std::ofstream("p.b64") << svg.substr(data + 7, svg.find('"', data) - data - 7);
    fs::remove("libwpg.ppm");
    ASSERT_EQ(std::system("base64 -d p.b64 > p.bmp && convert p.bmp -depth 8 ppm:libwpg.ppm"), 0);
    EXPECT_TRUE(ppmPixels("libwpg.ppm") == want);
  }
}

TEST_F(WpgFiles, ScreenWrittenInPlaceOfTheOldPicture) {
  installTestHooks({});
  pc::setMode();
  pc::viewport(0, 0, 639, 349, 6);
  pc::resetViewport();
  pc::point(639, 0, 12);
  std::ofstream("grab.wpg") << "an older capture";
  ASSERT_TRUE(pc::writeScreenWpg("grab.wpg"));
  const std::string text = fileContents("grab.wpg");
  const Bytes file(text.begin(), text.end());
  Attributes back;
  std::uint32_t palette[16];
  std::vector<Record> recs;
  std::string why;
  ASSERT_TRUE(readBack(file, back, palette, recs, why)) << why;
  EXPECT_TRUE(std::equal(back.begin(), back.end(), pc::screenPixels()));
  EXPECT_EQ(palette[6], 0xAA5500u);
  // Nothing else is left in the folder, and a folder that is not there fails.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
  EXPECT_FALSE(pc::writeScreenWpg("no/such/folder/grab.wpg"));
}

TEST_F(WpgFiles, HotKeyWritesTheScreenOnceTheToolIsResident) {
  installTestHooks({});
  pc::setMode();
  pc::runCommand("grab");
  dropWaitingKeys();
  pc::forgetCapture();
  pc::pressNamedKey(pc::NamedKey::f9, {.shift = true, .ctrl = false, .alt = true});
  EXPECT_TRUE(fs::exists(pc::capturePicture()));
  EXPECT_EQ(pc::captureWriteError(), 0);
  // The key reaches the program too, as the PC gives Alt+F9.
  EXPECT_EQ(pc::inkey(), std::string("\0\x70", 2));
  pc::forgetCapture();
  EXPECT_FALSE(fs::exists(pc::capturePicture()));
  // Other keys write nothing.
  pc::pressNamedKey(pc::NamedKey::f9, {.shift = false, .ctrl = false, .alt = true});
  pc::pressNamedKey(pc::NamedKey::f9, {.shift = true, .ctrl = false, .alt = false});
  EXPECT_FALSE(fs::exists(pc::capturePicture()));
  dropWaitingKeys();
}

// A picture that no capture named outlives the run as grab.wpg, where that
// name is free; no hidden file of the run is left either way.
TEST_F(WpgFiles, APictureNobodyNamedIsLeftAsGrabWpg) {
  installTestHooks({});
  pc::setMode();
  pc::runCommand("grab");
  pc::forgetCapture();
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    fs::remove("grab.wpg");
    if (taken) std::ofstream("grab.wpg") << "the user's";
    pc::pressNamedKey(pc::NamedKey::f9, {.shift = true, .ctrl = false, .alt = true});
    dropWaitingKeys();
    pc::leaveCapturePicture();
    EXPECT_FALSE(fs::exists(pc::capturePicture()));
    EXPECT_EQ(fs::file_size("grab.wpg") > 100, !taken);
  }
  fs::remove("grab.wpg");
  pc::leaveCapturePicture();  // nothing to leave: nothing made
  EXPECT_FALSE(fs::exists("grab.wpg"));
}

}  // namespace

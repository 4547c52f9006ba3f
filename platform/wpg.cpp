/*
 * Builds a picture of the screen in memory, then puts it on disk under the asked name.
 * wpgPicture() lays down a fixed 16-byte header and four records in order: start, colours, bitmap,
 * end. Each body is filled first and then framed by record(), since its length goes ahead of it;
 * encodeRow() packs the bitmap row by row. writeScreenWpg() renames the finished file only after
 * the writing has succeeded.
 */
#include "platform/wpg.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/display.h"
#include "platform/folder.h"
#include "platform/hidden_file.h"
#include "platform/host.h"
#include "platform/host_io.h"

namespace pc {
namespace {

// Low byte first, whatever the machine's own byte order.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// A record: type, body length (short, 16-bit or long form), body.
void record(std::vector<std::uint8_t>& out, std::uint8_t type,
            const std::vector<std::uint8_t>& body) {
  out.push_back(type);
  const std::size_t n = body.size();
  // 255 is the marker of the longer forms, so a body of exactly 255 bytes already takes the 16-bit
  // one.
  if (n < 255) {
    out.push_back(static_cast<std::uint8_t>(n));
  } else if (n < 32768) {
    out.push_back(0xFF);
    put16(out, static_cast<unsigned>(n));
  } else {
    // Bit 15 of the first word tells this form from the 16-bit one, which stays below 32768. A
    // body of 70000 bytes (0x11170) gives FF, 01 80, 70 11.
    out.push_back(0xFF);
    put16(out, 0x8000 | static_cast<unsigned>(n >> 16));
    put16(out, static_cast<unsigned>(n & 0xFFFF));
  }
  out.insert(out.end(), body.begin(), body.end());
}

// One row, run-length coded with byte runs (0x80|n, v) and literal blocks (n, bytes).
void encodeRow(std::vector<std::uint8_t>& out, const std::uint8_t* row, std::size_t size) {
  std::size_t i = 0;
  while (i < size) {
    std::size_t run = 1;
    while (i + run < size && run < 127 && row[i + run] == row[i]) ++run;
    // Two equal bytes gain nothing as a run and stay literal. The bytes 5 5 5 7 8 become 83 05,
    // then 02 07 08.
    if (run >= 3) {
      out.push_back(static_cast<std::uint8_t>(0x80 | run));
      out.push_back(row[i]);
      i += run;
      continue;
    }
    std::size_t start = i, len = 0;
    while (i < size && len < 127) {
      std::size_t ahead = 1;
      while (i + ahead < size && ahead < 3 && row[i + ahead] == row[i]) ++ahead;
      // Stops before three equal bytes, which the next pass codes as a run. The first byte always
      // passes this test, so len is at least 1 and the outer loop advances.
      if (ahead >= 3) break;
      ++i;
      ++len;
    }
    out.push_back(static_cast<std::uint8_t>(len));
    out.insert(out.end(), row + start, row + start + len);
  }
}

}  // namespace

std::vector<std::uint8_t> wpgPicture(const std::uint8_t* attributes,
                                     const std::uint32_t palette[16]) {
  std::vector<std::uint8_t> out = {0xFF, 'W', 'P', 'C', 16, 0, 0, 0, 1, 0x16, 1, 0, 0, 0, 0, 0};

  std::vector<std::uint8_t> start = {1, 0};
  put16(start, 8000);  // 6.667 x 5 inches: the screen's 4:3 shape
  put16(start, 6000);
  record(out, 0x0F, start);

  std::vector<std::uint8_t> colours;
  put16(colours, 0);
  put16(colours, 16);
  for (int i = 0; i < 16; ++i) {
    colours.push_back(static_cast<std::uint8_t>(palette[i] >> 16));
    colours.push_back(static_cast<std::uint8_t>(palette[i] >> 8));
    colours.push_back(static_cast<std::uint8_t>(palette[i]));
  }
  record(out, 0x0E, colours);

  std::vector<std::uint8_t> bitmap;
  put16(bitmap, screenWidth);
  put16(bitmap, screenHeight);
  put16(bitmap, 4);
  put16(bitmap, 96);
  put16(bitmap, 70);
  std::uint8_t packed[screenWidth / 2];
  for (int y = 0; y < screenHeight; ++y) {
    const std::uint8_t* row = attributes + y * screenWidth;
    for (int x = 0; x < screenWidth; x += 2)
      packed[x / 2] = static_cast<std::uint8_t>(((row[x] & 15) << 4) | (row[x + 1] & 15));
    encodeRow(bitmap, packed, sizeof packed);
  }
  record(out, 0x0B, bitmap);
  record(out, 0x10, {});
  return out;
}

bool writeScreenWpg(const std::string& hostPath) {
  const std::vector<std::uint8_t> bytes = wpgPicture(screenPixels(), displayPalette().data());
  // Written without a name and put in its place once complete: a failed write
  // never leaves a cut-off picture under the name, nor anything else.
  const std::size_t slash = hostPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : hostPath.substr(0, slash + 1);
  HiddenFile file;
  if (!createHiddenFile(folder, file)) return false;
  const bool ok = writeFully(file.fd, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                       bytes.size())) &&
                  finishHiddenFile(file) && renameInFolder(file.tempPath, hostPath) == 0;
  // Kept because the clean-up below may change errno, which the caller reads after a false.
  const int e = errno;
  if (ok) file.tempPath.clear();
  discardHiddenFile(file);
  errno = e;
  return ok;
}

}  // namespace pc

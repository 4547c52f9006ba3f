// The snapshot picture as a PNG, made with libpng. The screen holds 16
// attributes, so the file is a 4-bit palette image: a quarter of the bytes of
// an RGB one to compress, and a smaller file. Snapshots are written often (by
// every scripted run), so zlib works at one of its fast levels: level 2 costs
// no more time than level 1 on the graph screens (bench/snapshot_bench.cpp)
// and makes files a tenth smaller; level 6 doubles the time.
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/host_io.h"
#include "platform/snapshot.h"

namespace pc {
namespace {

void appendTo(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void noFlush(png_structp) {}

// Eight attributes, one a byte, as four bytes of two pixels each, the left one
// in the high half: all eight at once in one 64-bit word (a byte at a time
// would cost as much as the compression of the row).
void packEight(const std::uint8_t* attributes, png_byte* out) {
  std::uint64_t v;
  std::memcpy(&v, attributes, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  v &= 0x0F0F0F0F0F0F0F0Full;
  // Each 16-bit lane (left pixel low) becomes left << 4 | right in its low byte.
  v = ((v & 0x00FF00FF00FF00FFull) << 4) | ((v >> 8) & 0x00FF00FF00FF00FFull);
  // The four low bytes of the lanes side by side.
  v = (v | v >> 8) & 0x0000FFFF0000FFFFull;
  v = (v | v >> 16) & 0xFFFFFFFFull;
  for (int i = 0; i < 4; ++i) out[i] = static_cast<png_byte>(v >> (8 * i));
}

// Encodes into `out`; false when libpng gives up. Only plain data lives in
// this frame, as libpng's errors come back by longjmp.
bool encode(std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, appendTo, noFlush);
  png_set_IHDR(png, info, screenWidth, screenHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const std::array<std::uint32_t, 16> colours = displayPalette();
  png_color palette[16];
  for (int i = 0; i < 16; ++i)
    palette[i] = {static_cast<png_byte>(colours[i] >> 16), static_cast<png_byte>(colours[i] >> 8),
                  static_cast<png_byte>(colours[i])};
  png_set_PLTE(png, info, palette, 16);
  // Palette images gain nothing from the row filters (libpng's own advice).
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 2);
  png_write_info(png, info);
  const std::uint8_t* pixels = screenPixels();
  png_byte row[screenWidth / 2];
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; x += 8) packEight(pixels + y * screenWidth + x, row + x / 2);
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string screenPng() {
  std::string out;
  out.reserve(16384);
  if (!encode(out)) out.clear();
  return out;
}

bool writeScreenPng(const std::string& hostPath) {
  const std::string png = screenPng();
  if (png.empty()) {
    errno = ENOMEM;
    return false;
  }
  const int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeFully(fd, png);
  const int e = errno;
  if (::close(fd) != 0)
    ok = false;
  else
    errno = e;
  return ok;
}

}  // namespace pc

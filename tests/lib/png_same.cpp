// Whether two PNG pictures hold the same pixels, whatever their encoding (bit
// depth, palette, filters, compression): the recorded sessions' pictures are
// compared so, and a new libpng or zlib that packs them differently moves no
// golden.
//
//   png-same EXPECTED GOT
//
// Exit status 0 when the sizes and every pixel's colour are equal; 1 when they
// differ, with how many pixels differ and the first of them on standard
// output; 2 when a file cannot be read as a PNG.
#include <png.h>

#include <cstdio>
#include <vector>

namespace {

struct Picture {
  png_uint_32 width = 0, height = 0;
  std::vector<png_byte> rgba;
};

bool readPicture(const char* path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) {
    std::fprintf(stderr, "png-same: %s: %s\n", path, image.message);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  picture.width = image.width;
  picture.height = image.height;
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    std::fprintf(stderr, "png-same: %s: %s\n", path, image.message);
    png_image_free(&image);
    return false;
  }
  return true;
}

unsigned long colourAt(const Picture& p, std::size_t i) {
  return static_cast<unsigned long>(p.rgba[4 * i]) << 16 | p.rgba[4 * i + 1] << 8 |
         p.rgba[4 * i + 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png-same EXPECTED GOT\n");
    return 2;
  }
  Picture want, got;
  if (!readPicture(argv[1], want) || !readPicture(argv[2], got)) return 2;
  if (want.width != got.width || want.height != got.height) {
    std::printf("size %ux%u, expected %ux%u\n", got.width, got.height, want.width, want.height);
    return 1;
  }
  std::size_t differing = 0, first = 0;
  const std::size_t count = static_cast<std::size_t>(want.width) * want.height;
  for (std::size_t i = 0; i < count; ++i)
    if (colourAt(want, i) != colourAt(got, i) || want.rgba[4 * i + 3] != got.rgba[4 * i + 3])
      if (differing++ == 0) first = i;
  if (differing == 0) return 0;
  std::printf("%zu pixels differ, the first at (%zu, %zu): #%06lX, expected #%06lX\n", differing,
              first % want.width, first / want.width, colourAt(got, first), colourAt(want, first));
  return 1;
}

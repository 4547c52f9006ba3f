// Fuzzes the number text. For any single: its text is at most 13 characters
// and reads back as a number, and the single read back prints the same text
// again (seven digits cannot carry every single exactly, so the text is the
// fixed point, not the bits). For any short decimal that parses: its text is
// at most 13 characters.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/number_text.h"

namespace {

void checkSingle(float x) {
  if (!std::isfinite(x)) return;
  const std::string text = pc::numberString(x);
  if (text.size() > 13) std::abort();
  float back = 0;
  if (!pc::parseNumberItem(text, back)) std::abort();
  if (pc::numberString(back) != text) std::abort();
  if (pc::printedNumber(x) != text + " ") std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 4) {
    float x;
    std::memcpy(&x, data, 4);
    checkSingle(x);
  }
  if (size <= 40) {
    float v = 0;
    if (pc::parseNumberItem(std::string_view(reinterpret_cast<const char*>(data), size), v)) {
      if (pc::numberString(v).size() > 13) std::abort();
      checkSingle(v);
    }
  }
  return 0;
}

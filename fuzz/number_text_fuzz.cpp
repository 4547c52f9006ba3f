// Fuzzes the number text. For any single: its text is at most 13 characters
// and reads back as a number, within what seven significant digits can carry
// (half a unit of the seventh digit, plus the rounding to a single: seven
// digits cannot carry every single, so the bits need not come back, and near
// a power of ten not even the text does: 1.00000006E+28 prints " 1E+28", which
// reads back as 9.99999944E+27, " 9.999999E+27"). For any short decimal that
// parses: its text is at most 13 characters.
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
  if (pc::printedNumber(x) != text + " ") std::abort();
  float back = 0;
  if (!pc::parseNumberItem(text, back)) std::abort();
  const double error = std::fabs(static_cast<double>(back) - static_cast<double>(x));
  if (error > 6e-7 * std::fabs(static_cast<double>(x)) + 1.5e-45) std::abort();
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

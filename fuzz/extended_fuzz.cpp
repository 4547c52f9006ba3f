// Fuzzes the software extended type against the FPU: the first byte picks the
// operation, the next twenty bytes are two 80-bit operands (significand, then
// sign and exponent). Any result whose bits differ from the hardware's stops
// the run. Encodings the FPU rejects are passed over.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "tests/lib/x87_differential.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#ifdef AJUSTE_X87_LONG_DOUBLE
  if (size < 21) return 0;
  const auto op = x87diff::allOperations[data[0] % std::size(x87diff::allOperations)];
  x87diff::Bits a, b;
  std::memcpy(&a.significand, data + 1, 8);
  std::memcpy(&a.signExponent, data + 9, 2);
  std::memcpy(&b.significand, data + 11, 8);
  std::memcpy(&b.signExponent, data + 19, 2);
  const std::string d = x87diff::difference(op, a, b);
  if (!d.empty()) {
    std::fprintf(stderr, "%s\n", d.c_str());
    std::abort();
  }
#else
  (void)data;
  (void)size;
#endif
  return 0;
}

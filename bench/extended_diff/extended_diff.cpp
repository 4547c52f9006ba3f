// Compares the software extended type with the FPU on many random operands of
// every class, operation by operation, bit for bit, and reports the
// differences found (the first few in full) with the time each side took.
//   extended_diff [COUNT] [SEED]
// COUNT operand pairs per operation (default 10000000), SEED for the first
// operation (default 1; each operation gets its own). Exits 1 when any result
// differs, 2 where long double is not the x87 format.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/lib/x87_differential.h"

#ifdef AJUSTE_X87_LONG_DOUBLE

namespace {

struct Outcome {
  long long differences = 0;
  double softSeconds = 0, nativeSeconds = 0;
};

double seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The operands are made in blocks first, so that the times are the
// operations' own (and the checksum keeps the compiler from dropping them).
Outcome compare(x87diff::Operation op, long long count, std::uint64_t seed, int& shown) {
  x87diff::Operands operands(seed);
  constexpr int block = 65536;
  std::vector<x87diff::Bits> a(block), b(block);
  Outcome out;
  std::uint64_t checksum = 0;
  for (long long done = 0; done < count; done += block) {
    const int n = static_cast<int>(std::min<long long>(block, count - done));
    for (int i = 0; i < n; ++i) operands.pair(a[i], b[i]);
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) checksum += x87diff::runSoft(op, a[i], b[i]).significand;
    auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) checksum += x87diff::runNative(op, a[i], b[i]).significand;
    auto t2 = std::chrono::steady_clock::now();
    out.softSeconds += seconds(t1 - t0);
    out.nativeSeconds += seconds(t2 - t1);
    for (int i = 0; i < n; ++i) {
      const std::string d = x87diff::difference(op, a[i], b[i]);
      if (d.empty()) continue;
      ++out.differences;
      if (shown < 20) {
        std::printf("  %s\n", d.c_str());
        ++shown;
      }
    }
  }
  if (checksum == 42) std::printf(" ");
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const long long count = argc > 1 ? std::atoll(argv[1]) : 10000000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  std::printf("%-13s %12s %12s %10s %10s\n", "operation", "operands", "differences", "soft ns",
              "x87 ns");
  long long total = 0, operations = 0;
  int shown = 0;
  for (x87diff::Operation op : x87diff::allOperations) {
    const Outcome o = compare(op, count, seed + static_cast<std::uint64_t>(op), shown);
    std::printf("%-13s %12lld %12lld %10.1f %10.1f\n", x87diff::nameOf(op), count, o.differences,
                1e9 * o.softSeconds / count, 1e9 * o.nativeSeconds / count);
    std::fflush(stdout);
    total += o.differences;
    ++operations;
  }
  std::printf("%lld operations x %lld operands: %lld differences\n", operations, count, total);
  return total == 0 ? 0 : 1;
}

#else

int main() {
  std::fprintf(stderr, "extended_diff: long double is not the x87 format here\n");
  return 2;
}

#endif

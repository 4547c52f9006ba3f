// The extended real the formulas use. Results with known bits hold for the
// software type on every machine and, where long double is the x87 format, for
// the FPU too (which shows the expectations are the PC's). Against the FPU the
// software type is also compared on a fixed set of random operands of every
// class, bit for bit.
#include "platform/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "table/single.h"
#include "tests/lib/x87_differential.h"

using pc::Extended;

namespace {

// Checks arithmetic, rounding to single, comparisons and integer conversions through templates
// over the number type, so that one table of expectations serves both the software type and long
// double. Operands that no literal can give are built by fromBits, and results go through bitsOf
// or singleBits to be compared as raw bits. The long double runs and the random comparison exist
// only where AJUSTE_X87_LONG_DOUBLE is defined. A last test follows one formula through its
// intermediate rounding.
struct Bits80 {
  std::uint16_t signExponent;
  std::uint64_t significand;
  bool operator==(const Bits80&) const = default;
};

// Lets a failed EXPECT_EQ print sign and exponent, then significand, in the hexadecimal form of
// the tables. The cast is there because uint64_t is not unsigned long long on every platform,
// while %llx demands that type.
std::ostream& operator<<(std::ostream& out, const Bits80& b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", b.signExponent,
                static_cast<unsigned long long>(b.significand));
  return out << text;
}

// Raw fields are compared rather than values: a NaN then equals itself when its bits match, and -0
// differs from +0, neither of which holds for the type's own ==.
Bits80 bitsOf(pc::SoftExtended v) { return {v.signExponent(), v.significand()}; }

// The compiler folds operations on constants by rules of its own (of two NaNs
// it keeps the first, say): the FPU's answers need operands it cannot see.
template <class T>
T opaque(T v) {
  // The read of a volatile has to happen at run time, so the compiler cannot carry the known value
  // on into the operation under test.
  volatile T hidden = v;
  return hidden;
}

template <class T>
T fromBits(std::uint16_t signExponent, std::uint64_t significand) {
  // The branch not taken is discarded for each T, so the byte layout below matters only when T is
  // long double.
  if constexpr (std::is_same_v<T, pc::SoftExtended>) {
    return pc::SoftExtended::fromBits(signExponent, significand);
  } else {
    // The x87 format keeps the significand in bytes 0 to 7 and sign with exponent in bytes 8 and
    // 9. Starting from 0 gives v a value before its bytes are overwritten one part at a time.
    long double v = 0;
    std::memcpy(&v, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &signExponent, 2);
    return opaque(v);
  }
}
#ifdef AJUSTE_X87_LONG_DOUBLE
// Must stay above checkArithmetic: long double has no namespace of its own to search, so a
// template finds only the overloads declared before it. Only the ten bytes that carry the value
// are copied, as the rest of a long double is padding.
Bits80 bitsOf(long double v) {
  Bits80 b;
  std::memcpy(&b.significand, &v, 8);
  std::memcpy(&b.signExponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return b;
}
#endif

// As with Bits80, comparing bits tells -0 from 0 and one NaN from another, which comparing floats
// cannot.
std::uint32_t singleBits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

template <class T>
float toSingle(T v) {
  if constexpr (std::is_same_v<T, pc::SoftExtended>) {
    return v.toSingle();
  } else {
#ifdef AJUSTE_X87_LONG_DOUBLE
    return pc::x87RoundToSingle(v);
#else
    // Only keeps the template complete: without the macro no test uses it with long double.
    return 0;
#endif
  }
}

// The format stores its leading 1 explicitly, in bit 63. This significand is therefore 1.0 with
// exponent 0x3FFF, any other power of two with another normal exponent, and infinity with 0x7FFF.
constexpr std::uint64_t oneSignificand = 0x8000000000000000ull;
// The negative quiet NaN that the FPU gives for an invalid operation such as 0 / 0.
constexpr Bits80 indefiniteBits{0xFFFF, 0xC000000000000000ull};

// The operation is held as a function, so it runs when the check calls it and not while the table
// is being built.
template <class T>
struct Arithmetic {
  const char* what;
  std::function<T()> compute;
  Bits80 expected;
};

template <class T>
std::vector<Arithmetic<T>> arithmeticCases() {
  const auto nan = [](std::uint16_t se, std::uint64_t s) { return fromBits<T>(se, s); };
  const T zero = T(0), one = T(1), inf = T(1) / zero;
  // The lambdas capture by value because they are called after this function has returned and its
  // locals are gone. For the ties, the last place of 1 is worth 2^-63, so adding 2^-64 lands
  // halfway: 1 + 2^-64 falls back to the even significand ending in 0, while (1 + 2^-63) + 2^-64
  // lies between endings 1 and 2 and goes up to 2.
  return {
      {"1/3 rounds up in its last place",
       [=] { return one / T(3); },
       {0x3FFD, 0xAAAAAAAAAAAAAAABull}},
      {"sqrt 2 rounds down", [] { return pc::sqrt(T(2)); }, {0x3FFF, 0xB504F333F9DE6484ull}},
      {"a tie to even: 1 + 2^-64", [=] { return one + T(0x1p-64L); }, {0x3FFF, oneSignificand}},
      {"a tie to even upwards: (1 + 2^-63) + 2^-64",
       [=] { return T(1 + 0x1p-63L) + T(0x1p-64L); },
       {0x3FFF, oneSignificand | 2}},
      {"just beyond a tie",
       [=] { return one + (T(0x1p-64L) + T(0x1p-100L)); },
       {0x3FFF, oneSignificand | 1}},
      {"cancellation leaves the exact difference",
       [=] { return T(1 + 0x1p-63L) - one; },
       {0x3FC0, oneSignificand}},
      {"x - x is +0", [] { return T(0.1f) - T(0.1f); }, {0x0000, 0}},
      {"-0 + -0 is -0", [=] { return -zero + -zero; }, {0x8000, 0}},
      {"-0 - +0 is -0", [=] { return -zero - zero; }, {0x8000, 0}},
      {"the smallest normal halved is a denormal",
       [] { return fromBits<T>(0x0001, oneSignificand) / T(2); },
       {0x0000, 0x4000000000000000ull}},
      {"a denormal doubled is normal again",
       [] { return fromBits<T>(0x0000, 0x4000000000000000ull) * T(2); },
       {0x0001, oneSignificand}},
      {"the smallest denormal halved ties to +0",
       [] { return fromBits<T>(0x0000, 1) * T(0.5f); },
       {0x0000, 0}},
      {"three quarters of the smallest denormal round up",
       [] { return fromBits<T>(0x0000, 1) * T(0.75f); },
       {0x0000, 1}},
      {"beyond the largest value: infinity",
       [] { return fromBits<T>(0x7FFE, ~0ull) * T(2); },
       {0x7FFF, oneSignificand}},
      {"x / 0 is an infinity of the quotient's sign",
       [=] { return -one / zero; },
       {0xFFFF, oneSignificand}},
      {"inf - inf is indefinite", [=] { return inf - inf; }, indefiniteBits},
      {"0 * inf is indefinite", [=] { return zero * inf; }, indefiniteBits},
      {"0 / 0 is indefinite", [=] { return zero / zero; }, indefiniteBits},
      {"inf / inf is indefinite", [=] { return inf / inf; }, indefiniteBits},
      {"sqrt of a negative is indefinite", [=] { return pc::sqrt(-one); }, indefiniteBits},
      {"sqrt -0 is -0", [=] { return pc::sqrt(-zero); }, {0x8000, 0}},
      {"of two NaNs the larger significand",
       [=] { return nan(0x7FFF, 0xC000000000000001ull) + nan(0xFFFF, 0xC000000000000002ull); },
       {0xFFFF, 0xC000000000000002ull}},
      {"of two NaNs with one significand the positive one",
       [=] { return nan(0xFFFF, 0xC000000000000001ull) * nan(0x7FFF, 0xC000000000000001ull); },
       {0x7FFF, 0xC000000000000001ull}},
      {"a quiet NaN before a signalling one",
       [=] { return nan(0x7FFF, 0xBFFFFFFFFFFFFFFFull) - nan(0xFFFF, 0xC000000000000000ull); },
       {0xFFFF, 0xC000000000000000ull}},
      {"a signalling NaN is quieted",
       [=] { return nan(0x7FFF, 0x8000000000000001ull) + one; },
       {0x7FFF, 0xC000000000000001ull}},
      {"a NaN subtrahend keeps its sign",
       [=] { return one - nan(0x7FFF, 0xC000000000000000ull); },
       {0x7FFF, 0xC000000000000000ull}},
      {"negation flips a NaN's sign", [=] { return -nan(0x7FFF, 0xC000000000000000ull); },
       indefiniteBits},
      {"a signalling single NaN loads quiet",
       [] { return T(opaque(std::numeric_limits<float>::signaling_NaN())); },
       {0x7FFF, 0xE000000000000000ull}},
      {"a subnormal single widens to a normal",
       [] { return T(0x1p-149f); },
       {0x3F6A, oneSignificand}},
      {"the most negative integer", [] { return T(INT64_MIN); }, {0xC03E, oneSignificand}},
      {"the largest unsigned integer", [] { return T(UINT64_MAX); }, {0x403E, ~0ull}},
      {"a double widens exactly", [] { return T(0.1); }, {0x3FFB, 0xCCCCCCCCCCCCD000ull}},
      {"floor of -0.5", [] { return pc::floor(T(-0.5f)); }, {0xBFFF, oneSignificand}},
      {"floor of -0 stays -0", [=] { return pc::floor(-zero); }, {0x8000, 0}},
      {"nearbyint of 2.5 is even", [] { return pc::nearbyint(T(2.5f)); }, {0x4000, oneSignificand}},
      {"nearbyint of 3.5 is even", [] { return pc::nearbyint(T(3.5f)); }, {0x4001, oneSignificand}},
      {"nearbyint of -0.25 is -0", [] { return pc::nearbyint(T(-0.25f)); }, {0x8000, 0}},
      {"fabs of indefinite",
       [] { return pc::fabs(fromBits<T>(0xFFFF, 0xC000000000000000ull)); },
       {0x7FFF, 0xC000000000000000ull}},
  };
}

template <class T>
void checkArithmetic() {
  for (const auto& c : arithmeticCases<T>()) EXPECT_EQ(bitsOf(c.compute()), c.expected) << c.what;
}

template <class T>
void checkRoundingToSingle() {
  struct Case {
    const char* what;
    T value;
    std::uint32_t expected;
  };
  // FLT_MAX is 2^128 - 2^104 and its last place is worth 2^104, so 2^103 is half of it. The sum
  // fits 64 bits exactly and is a true tie; FLT_MAX has an odd significand, so the tie goes up,
  // out of range, to infinity.
  const T halfUnitAboveMax = T(FLT_MAX) + T(0x1p103L);
  // For the NaN, the top 24 bits of the significand are C12345. A single does not store the
  // leading 1, which leaves 412345, and the sign and full exponent FF800000 make it FFC12345. The
  // case 0x3F80 with all ones lies just below 2^-126 and rounds up across the border from denormal
  // to normal.
  const Case cases[] = {
      {"the largest single", T(FLT_MAX), 0x7F7FFFFF},
      {"half a unit above it: infinity", halfUnitAboveMax, 0x7F800000},
      {"just below that: the largest single", fromBits<T>(0x407E, 0xFFFFFF7FFFFFFFFFull),
       0x7F7FFFFF},
      {"the same below zero", -halfUnitAboveMax, 0xFF800000},
      {"a tie to even, down", T(1) + T(0x1p-24L), 0x3F800000},
      {"a tie to even, up", T(1 + 0x1p-23L) + T(0x1p-24L), 0x3F800002},
      {"the smallest denormal", T(0x1p-149L), 0x00000001},
      {"half of it ties to zero", T(0x1p-150L), 0x00000000},
      {"beyond half of it rounds up", T(0x1p-150L) + T(0x1p-170L), 0x00000001},
      {"a denormal rounding up to the smallest normal", fromBits<T>(0x3F80, ~0ull), 0x00800000},
      {"an extended far below the singles", fromBits<T>(0x0001, oneSignificand), 0x00000000},
      {"-0", -T(0), 0x80000000},
      {"a NaN keeps its sign and top bits", fromBits<T>(0xFFFF, 0xC123456789ABCDEFull), 0xFFC12345},
      {"indefinite", fromBits<T>(0xFFFF, 0xC000000000000000ull), 0xFFC00000},
      {"an extended overflowing all singles", fromBits<T>(0x7FFE, oneSignificand), 0x7F800000},
  };
  for (const Case& c : cases) EXPECT_EQ(singleBits(toSingle(c.value)), c.expected) << c.what;
}

template <class T>
void checkComparisons() {
  const T nan = fromBits<T>(0xFFFF, 0xC000000000000000ull), one = T(1), zero = T(0);
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  // Every ordered comparison with a NaN is false, on whichever side it stands; only != is true. An
  // implementation that derived <= by negating > would fail here.
  EXPECT_FALSE(nan < one || nan <= one || nan > one || nan >= one);
  EXPECT_FALSE(one < nan || one <= nan || one > nan || one >= nan);
  // The zeros compare equal although their bits differ, so sign cannot be compared before checking
  // for zero.
  EXPECT_TRUE(zero == -zero && zero <= -zero && zero >= -zero && !(zero < -zero));
  // 1 + 2^-63 is the very next value after 1, so the comparison has to reach the last bit of the
  // significand.
  EXPECT_TRUE(-one < zero && T(-2) < -one && one < T(1 + 0x1p-63L));
  EXPECT_TRUE(fromBits<T>(0x0000, 1) > zero && fromBits<T>(0x8000, 1) < -zero);
  EXPECT_TRUE(T(1) / zero > fromBits<T>(0x7FFE, ~0ull));
}

template <class T>
void checkConversionsToIntegers() {
  // A cast drops the fraction towards zero, so -2.75 gives -2 where floor would give -3.
  EXPECT_EQ(static_cast<int>(T(-2.75f)), -2);
  // 2^62 + 0.5 spans exactly 64 bits, from 2^62 down to 2^-1, so the half is really there for the
  // cast to drop.
  EXPECT_EQ(static_cast<long long>(T(0x1p62L) + T(0.5f)), 1ll << 62);
  // -2^63 fits a signed 64-bit integer although +2^63 does not, so negating the magnitude after
  // converting it could overflow.
  EXPECT_EQ(static_cast<long long>(T(-0x1p63L)), INT64_MIN);
  EXPECT_EQ(static_cast<int>(pc::nearbyint(T(6.5f))), 6);
  // Unlike the cast, llrint rounds, with ties to even: -7.5 lies between -8 and -7 and gives -8.
  EXPECT_EQ(pc::llrint(T(-7.5f)), -8);
}

TEST(ExtendedTest, SoftwareArithmeticGivesTheFpusBits) { checkArithmetic<pc::SoftExtended>(); }
TEST(ExtendedTest, SoftwareRoundsToSinglesAsTheFpuStoresThem) {
  checkRoundingToSingle<pc::SoftExtended>();
}
TEST(ExtendedTest, SoftwareComparesAsTheFpu) { checkComparisons<pc::SoftExtended>(); }
TEST(ExtendedTest, SoftwareConvertsToIntegers) { checkConversionsToIntegers<pc::SoftExtended>(); }

#ifdef AJUSTE_X87_LONG_DOUBLE
// The same expectations hold for the hardware: they are the PC's, not the
// software type's own.
TEST(ExtendedTest, TheFpuGivesTheExpectedBits) {
  checkArithmetic<long double>();
  checkRoundingToSingle<long double>();
  checkComparisons<long double>();
  checkConversionsToIntegers<long double>();
}

TEST(ExtendedTest, SoftwareAgreesWithTheFpuOnRandomOperands) {
  for (x87diff::Operation op : x87diff::allOperations) {
    // A fixed seed repeats the same operands on each run, and adding the operation's number gives
    // each one its own sequence, whatever the order of the list.
    x87diff::Operands operands(20261224 + static_cast<int>(op));
    int differences = 0;
    for (int i = 0; i < 100000; ++i) {
      x87diff::Bits a, b;
      operands.pair(a, b);
      const std::string d = x87diff::difference(op, a, b);
      // An empty text means the two agree. Every difference is counted, but only the first five of
      // an operation are printed, so a broken one does not flood the log with up to 100000 lines.
      if (!d.empty() && ++differences <= 5) ADD_FAILURE() << d;
    }
    EXPECT_EQ(differences, 0) << x87diff::nameOf(op);
  }
}
#endif

// A formula of the shape of the X residual sum, X * (Y - n) + sum, where the
// intermediate rounding to 64 bits makes the single a tie that goes to even:
// an evaluation with more bits would round up to 16777222.
TEST(ExtendedTest, TheResidualSumCaseRoundsAsOnThePc) {
  // Y - n is 5592407 + 2^-45, but 64 bits reach only to 2^-41 at this size, so it rounds to
  // 5592407. Times 3 that is 16777221, halfway between the singles 16777220 and 16777222; the even
  // one is 16777220, 0x4B800002. Had the 2^-45 survived, the product would lie above the tie.
  const Extended X = 3.0f, Y = 5592407.0f, n = -0x1p-45f, sum = 0.0f;
  EXPECT_EQ(singleBits(single(X * (Y - n) + sum)), 0x4B800002u);
}

}  // namespace

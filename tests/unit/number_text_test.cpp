// Number text: the fixed and exponent forms, rounding to 7 digits from the exact
// binary value, and reading number items back.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// --- numberString -------------------------------------------------------------

struct TextCase {
  float value;
  const char* text;
};

const TextCase textCases[] = {
    // Fixed form, no 0 before the point, no trailing zeros or point.
    {0.0f, " 0"},
    {-0.0f, " 0"},
    {1.0f, " 1"},
    {-1.0f, "-1"},
    {0.5f, " .5"},
    {-0.5f, "-.5"},
    {-1.5f, "-1.5"},
    {12.5f, " 12.5"},
    {8.6f, " 8.6"},
    {100.0f, " 100"},
    {0.3107143f, " .3107143"},
    {-0.3107143f, "-.3107143"},
    {1234567.0f, " 1234567"},
    {-1234567.0f, "-1234567"},
    {123456.7f, " 123456.7"},
    {0.001234f, " .001234"},
    // Large powers of ten around the switch to the exponent form.
    {1e6f, " 1000000"},
    {9999999.0f, " 9999999"},
    {1e7f, " 1E+07"},
    {-1e7f, "-1E+07"},
    {12345678.0f, " 1.234568E+07"},
    {1e11f, " 1E+11"},
    // Small powers of ten: zeros after the point count towards the 7 digits.
    {0.0001f, " .0001"},
    {0.000001f, " .000001"},  // the single lies below 1E-06 and rounds up
    {9.99999884e-7f, " 9.999999E-07"},
    {1e-7f, " .0000001"},
    {-1e-7f, "-.0000001"},
    {1e-8f, " 1E-08"},
    {1.2345e-4f, " 1.2345E-04"},
    {0.0001234567f, " 1.234567E-04"},
    {1.5e-7f, " 1.5E-07"},
    // Rounding carries into a new digit; the form is chosen after rounding.
    {0.99999994f, " .9999999"},         // largest single below 1
    {999999.9375f, " 999999.9"},        // largest single below 1e6
    {99999992.0f, " 9.999999E+07"},     // largest single below 1e8
    {99999997952.0f, " 1E+11"},         // 9.9999997952E+10 rounds up
    {9.99999902e-5f, " 9.999999E-05"},  // just below 9.9999995E-05
    {9.99999975e-5f, " .0001"},         // just above it: exponent -5 becomes -4
    {9.99999941e-8f, " 9.999999E-08"},
    {9.99999994e-9f, " 1E-08"},  // the single nearest 1E-08 lies below it
    // Rounded once from the exact binary value, not from a longer decimal:
    // 1.000000476837... and 1.238422513... look like ties at 8 digits.
    {1.00000048f, " 1"},
    {1.23842251f, " 1.238423"},
    {-1.23842251f, "-1.238423"},
    // Exact ties at the 8th digit go to the even neighbour.
    {1234567.5f, " 1234568"},
    {1234566.5f, " 1234566"},
    {10000005.0f, " 1E+07"},
    {10000015.0f, " 1.000002E+07"},
    // Range ends, 13 characters at most.
    {FLT_MAX, " 3.402823E+38"},
    {-FLT_MAX, "-3.402823E+38"},
    {FLT_MIN, " 1.175494E-38"},
    {-FLT_MIN, "-1.175494E-38"},
    {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
    {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
    {-1.234568e-38f, "-1.234568E-38"},
    // Never produced by the program, but they must print.
    {std::numeric_limits<float>::infinity(), " Inf"},
    {-std::numeric_limits<float>::infinity(), "-Inf"},
    {std::numeric_limits<float>::quiet_NaN(), " NaN"},
};

TEST(NumberString, Table) {
  for (const TextCase& c : textCases) {
    EXPECT_EQ(pc::numberString(c.value), c.text) << "value " << std::hexfloat << c.value;
  }
}

TEST(NumberString, PrintedNumberAddsOneBlank) {
  EXPECT_EQ(pc::printedNumber(-1.5f), "-1.5 ");
  EXPECT_EQ(pc::printedNumber(0.0f), " 0 ");
  EXPECT_EQ(pc::printedNumber(FLT_MAX), " 3.402823E+38 ");
}

// An unbounded unsigned integer, just enough to compare m*2^e with k*10^q exactly.
struct BigNum {
  std::vector<std::uint32_t> limbs{0};
  explicit BigNum(std::uint64_t v) {
    limbs = {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)};
  }
  void mul(std::uint32_t f) {
    std::uint64_t carry = 0;
    for (auto& l : limbs) {
      const std::uint64_t p = std::uint64_t{l} * f + carry;
      l = static_cast<std::uint32_t>(p);
      carry = p >> 32;
    }
    if (carry) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  void mulPow(std::uint32_t base, int times) {
    for (int i = 0; i < times; ++i) mul(base);
  }
  int compare(BigNum other) const {
    std::vector<std::uint32_t> a = limbs, b = other.limbs;
    while (a.size() > 1 && a.back() == 0) a.pop_back();
    while (b.size() > 1 && b.back() == 0) b.pop_back();
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;) {
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
  }
};

// Sign of m*2^e - k*10^q, exactly.
int compareExact(std::uint64_t m, int e, std::uint64_t k, int q) {
  const int a = std::max(0, -e), b = std::max(0, -q);
  BigNum left(m), right(k);
  left.mulPow(2, e + a);
  left.mulPow(10, b);
  right.mulPow(10, q + b);
  right.mulPow(2, a);
  return left.compare(right);
}

// The decimal a text stands for, as digits * 10^exponent with exactly 7 digits.
struct Decimal {
  std::uint64_t digits = 0;
  int exponent = 0;
};

Decimal decimalOf(const std::string& text) {
  Decimal d;
  size_t i = 1;  // after the sign column
  int fraction = 0;
  bool afterPoint = false;
  for (; i < text.size() && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      afterPoint = true;
      continue;
    }
    d.digits = d.digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (afterPoint) ++fraction;
  }
  d.exponent = -fraction;
  if (i < text.size()) d.exponent += std::stoi(text.substr(i + 1));
  while (d.digits != 0 && d.digits < 1000000) d.digits *= 10, --d.exponent;
  while (d.digits >= 10000000) d.digits /= 10, ++d.exponent;  // only trailing zeros
  return d;
}

// Checks that the 7-digit decimal d is the correctly rounded value of |x| (ties
// to even), using exact integer arithmetic on the single's bits.
void expectCorrectlyRounded(float x, const Decimal& d, const std::string& text) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(std::fabs(x));
  const int biased = static_cast<int>(bits >> 23);
  std::uint64_t m = bits & 0x7fffffu;
  int e = -149;
  if (biased != 0) m |= 0x800000u, e = biased - 150;
  // 2|x| lies within [2d - 1, 2d + 1] * 10^q, the lower end nearer for d = 10^6.
  const int above = compareExact(2 * m, e, 2 * d.digits + 1, d.exponent);
  int below;
  if (d.digits == 1000000) {
    below = compareExact(2 * m, e, 2 * 9999999 + 1, d.exponent - 1);
  } else {
    below = compareExact(2 * m, e, 2 * d.digits - 1, d.exponent);
  }
  EXPECT_LE(above, 0) << text << " is too large for " << std::hexfloat << x;
  EXPECT_GE(below, 0) << text << " is too small for " << std::hexfloat << x;
  if (above == 0 || below == 0) {
    EXPECT_EQ(d.digits % 2, 0u) << text << ": a tie not rounded to even, " << std::hexfloat << x;
  }
}

std::vector<float> sweepValues() {
  std::vector<float> values = {0.0f,
                               FLT_MAX,
                               FLT_MIN,
                               std::numeric_limits<float>::denorm_min(),
                               std::nextafter(FLT_MIN, 0.0f),
                               1.0f};
  for (int p = -46; p <= 38; ++p) {
    const float t = static_cast<float>(std::pow(10.0L, p));
    for (float v : {t, std::nextafter(t, 0.0f), std::nextafter(t, FLT_MAX)}) values.push_back(v);
    // The singles either side of the rounding threshold 9.9999995 * 10^(p-1).
    const long double threshold = 9.9999995L * std::pow(10.0L, p - 1);
    const float near = static_cast<float>(threshold);
    for (float v : {near, std::nextafter(near, 0.0f), std::nextafter(near, FLT_MAX)}) {
      values.push_back(v);
    }
  }
  for (int p = -149; p <= 127; ++p) values.push_back(std::ldexp(1.0f, p));
  std::mt19937 random(20240611u);
  for (int i = 0; i < 200000; ++i) {
    std::uint32_t bits = random();
    if ((bits & 0x7f800000u) == 0x7f800000u) continue;  // not a finite number
    values.push_back(std::bit_cast<float>(bits));
  }
  // Ordinary data: values with a few digits, as typed.
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> scale(-9, 9);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(static_cast<float>(mantissa(random) * std::pow(10.0, scale(random))));
  }
  const size_t count = values.size();
  for (size_t i = 0; i < count; ++i) values.push_back(-values[i]);
  return values;
}

// The shape of a number text: sign column, then "0", or digits without a leading
// 0 and a fraction without trailing zeros, or d[.ddd]E+XX with two exponent digits.
bool wellFormed(const std::string& t) {
  if (t.size() < 2 || (t[0] != ' ' && t[0] != '-')) return false;
  if (t == " 0") return true;
  auto digit = [&](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  size_t i = 1, intDigits = 0;
  while (digit(i)) ++i, ++intDigits;
  if (intDigits > 0 && t[1] == '0') return false;
  size_t fracEnd = i;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (digit(i)) ++i;
    fracEnd = i;
    if (fracEnd == intDigits + 2 || t[fracEnd - 1] == '0') return false;  // empty or trailing 0
  } else if (intDigits == 0) {
    return false;
  }
  if (i == t.size()) return true;
  return intDigits == 1 && t.size() == fracEnd + 4 && t[fracEnd] == 'E' &&
         (t[fracEnd + 1] == '+' || t[fracEnd + 1] == '-') && digit(fracEnd + 2) &&
         digit(fracEnd + 3);
}

TEST(NumberString, SweepIsCorrectlyRoundedShortAndReadsBack) {
  for (float x : sweepValues()) {
    const std::string text = pc::numberString(x);
    SCOPED_TRACE(text);
    ASSERT_LE(text.size(), 13u) << std::hexfloat << x;
    ASSERT_TRUE(wellFormed(text)) << std::hexfloat << x;
    if (x == 0.0f) {
      EXPECT_EQ(text, " 0");
      continue;
    }
    EXPECT_EQ(text[0], std::signbit(x) ? '-' : ' ');
    const Decimal d = decimalOf(text);
    expectCorrectlyRounded(x, d, text);

    // The fixed form is taken exactly when it needs at most 7 digits.
    const bool exponentForm = text.find('E') != std::string::npos;
    const int leading = d.exponent + 7;  // digits before the point, if positive
    int digitsAfterStrip = 7;
    for (std::uint64_t v = d.digits; v % 10 == 0; v /= 10) --digitsAfterStrip;
    const int fixedDigits =
        leading > 0 ? std::max(leading, digitsAfterStrip) : -leading + digitsAfterStrip;
    EXPECT_EQ(exponentForm, fixedDigits > 7);

    // Reading the text gives a single within the 7-digit rounding of x.
    float back = 0.0f;
    ASSERT_TRUE(pc::parseNumberItem(text, back));
    const long double unit = std::pow(10.0L, d.exponent);
    const long double ulp = std::fabs(static_cast<long double>(std::nextafter(back, 0.0f)) - back);
    EXPECT_LE(std::fabs(static_cast<long double>(back) - x), unit / 2 + ulp) << std::hexfloat << x;
  }
}

// --- parseNumberItem ----------------------------------------------------------

struct ParseCase {
  std::string item;
  bool ok;
  float value;  // when ok
};

std::string repeat(char c, size_t n) { return std::string(n, c); }

const float afterOne = std::nextafter(1.0f, 2.0f);

const std::vector<ParseCase> parseCases = {
    // Empty and blank items are 0.
    {"", true, 0.0f},
    {"   ", true, 0.0f},
    {"\t", true, 0.0f},
    // Accepted forms.
    {"12", true, 12.0f},
    {"  -3  ", true, -3.0f},
    {"\t7\t", true, 7.0f},
    {"+4", true, 4.0f},
    {"-.5", true, -0.5f},
    {".5", true, 0.5f},
    {"5.", true, 5.0f},
    {"0.1", true, 0.1f},
    {"8.6", true, 8.6f},
    {"1D3", true, 1000.0f},
    {"1d+2", true, 100.0f},
    {"2e-1", true, 0.2f},
    {"+.5E+1", true, 5.0f},
    {"1.5E01", true, 15.0f},
    {"-0", true, 0.0f},  // no minus zero
    {"-0.0e5", true, 0.0f},
    {"00012", true, 12.0f},
    // Range ends: rounding to the largest single is fine, to infinity is not.
    {"3.4028235e38", true, FLT_MAX},
    {"-3.4028235E+38", true, -FLT_MAX},
    {"3.4028236e38", false, 0.0f},
    {"1e39", false, 0.0f},
    {"-1D39", false, 0.0f},
    {"1e99999999999999999999", false, 0.0f},
    // Underflow is accepted, to a denormal or to zero.
    {"1.401298E-45", true, std::numeric_limits<float>::denorm_min()},
    {"1e-40", true, 1e-40f},
    {"1e-50", true, 0.0f},
    {"-1e-50", true, 0.0f},
    {"1e-99999999999999999999", true, 0.0f},
    {"0e99999999999999999999", true, 0.0f},
    // Rounded once to single: through double these two would both be the
    // midpoint 1 + 2^-24 and then go to 1.
    {"1.00000005960464477550", true, afterOne},
    {"1.00000005960464477530", true, 1.0f},
    // Long digit strings.
    {"1." + repeat('0', 5000) + "e0", true, 1.0f},
    {"1" + repeat('0', 3000) + "e-3000", true, 1.0f},
    {"." + repeat('0', 5000) + "1e5000", true, 0.1f},
    {"1" + repeat('0', 5000), false, 0.0f},
    {"." + repeat('0', 5000) + "1", true, 0.0f},
    {"1.000000059604644775390625" + repeat('0', 4000) + "1", true, afterOne},
    {"1.000000059604644775390625" + repeat('0', 4000), true, 1.0f},  // tie: to even
    {repeat('9', 20000) + "e-20000", true, 1.0f},
    // Refused items.
    {".", false, 0.0f},
    {"+", false, 0.0f},
    {"-", false, 0.0f},
    {"+.", false, 0.0f},
    {"1e", false, 0.0f},
    {"1e+", false, 0.0f},
    {"e5", false, 0.0f},
    {".e5", false, 0.0f},
    {"1.2.3", false, 0.0f},
    {"1 2", false, 0.0f},
    {"- 1", false, 0.0f},
    {"1 e2", false, 0.0f},
    {"1e 2", false, 0.0f},
    {"1,2", false, 0.0f},
    {"--1", false, 0.0f},
    {"+-1", false, 0.0f},
    {"1e+-2", false, 0.0f},
    {"1e2.5", false, 0.0f},
    {"1e5x", false, 0.0f},
    {"12a", false, 0.0f},
    {"1f", false, 0.0f},
    {"0x10", false, 0.0f},
    {"0x1p3", false, 0.0f},
    {"inf", false, 0.0f},
    {"-infinity", false, 0.0f},
    {"nan", false, 0.0f},
    {"1E2E3", false, 0.0f},
    {"1DE2", false, 0.0f},
    {"\"1\"", false, 0.0f},
    {std::string("1\0", 2), false, 0.0f},
    {"\n1", false, 0.0f},
};

TEST(ParseNumberItem, Table) {
  for (const ParseCase& c : parseCases) {
    const std::string shown = c.item.size() > 60 ? c.item.substr(0, 60) + "..." : c.item;
    SCOPED_TRACE("item \"" + shown + "\"");
    const float sentinel = 12345.0f;
    float value = sentinel;
    const bool ok = pc::parseNumberItem(c.item, value);
    ASSERT_EQ(ok, c.ok);
    if (ok) {
      // Bit for bit, so that a minus zero shows.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(c.value))
          << std::hexfloat << value << " != " << c.value;
    } else {
      EXPECT_EQ(value, sentinel) << "value changed on a refused item";
    }
  }
}

}  // namespace

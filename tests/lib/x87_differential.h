// The software extended type against the FPU itself: each operation done both
// ways on the same 80-bit operands, the results compared bit for bit (sign and
// exponent word and the 64-bit significand; a comparison's four answers; a
// single's or an integer's bits). Operands come in every class the arithmetic
// treats apart. Used by the unit tests, the extended_diff tool and the fuzz
// target; only where long double is the x87 format.
#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "platform/extended.h"

#ifdef AJUSTE_X87_LONG_DOUBLE

namespace x87diff {

struct Bits {
  std::uint16_t signExponent;
  std::uint64_t significand;
};

inline long double native(Bits b) {
  long double v = 0;  // the six padding bytes stay zero
  std::memcpy(&v, &b.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &b.signExponent, 2);
  return v;
}

inline Bits bitsOf(long double v) {
  Bits b;
  std::memcpy(&b.significand, &v, 8);
  std::memcpy(&b.signExponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return b;
}

inline pc::SoftExtended soft(Bits b) {
  return pc::SoftExtended::fromBits(b.signExponent, b.significand);
}

inline Bits bitsOf(pc::SoftExtended v) { return {v.signExponent(), v.significand()}; }

enum class Operation {
  Add,
  Subtract,
  Multiply,
  Divide,
  Sqrt,
  Negate,
  Fabs,
  Compare,
  FromSingle,   // the operand's low 32 bits as a single
  FromDouble,   // its significand as a double
  FromInteger,  // its significand as a signed 64-bit integer
  ToSingle,
  Floor,
  Nearbyint,
  Truncate,  // to long long and to int, where the value fits
};

constexpr Operation allOperations[] = {
    Operation::Add,        Operation::Subtract,   Operation::Multiply,    Operation::Divide,
    Operation::Sqrt,       Operation::Negate,     Operation::Fabs,        Operation::Compare,
    Operation::FromSingle, Operation::FromDouble, Operation::FromInteger, Operation::ToSingle,
    Operation::Floor,      Operation::Nearbyint,  Operation::Truncate,
};

inline const char* nameOf(Operation op) {
  switch (op) {
    case Operation::Add: return "add";
    case Operation::Subtract: return "subtract";
    case Operation::Multiply: return "multiply";
    case Operation::Divide: return "divide";
    case Operation::Sqrt: return "sqrt";
    case Operation::Negate: return "negate";
    case Operation::Fabs: return "fabs";
    case Operation::Compare: return "compare";
    case Operation::FromSingle: return "from-single";
    case Operation::FromDouble: return "from-double";
    case Operation::FromInteger: return "from-integer";
    case Operation::ToSingle: return "to-single";
    case Operation::Floor: return "floor";
    case Operation::Nearbyint: return "nearbyint";
    case Operation::Truncate: return "truncate";
  }
  return "?";
}

// The FPU takes only these encodings for numbers: the integer bit set exactly
// when the exponent is not 0.
inline bool supported(Bits b) {
  const bool integerBit = (b.significand >> 63) != 0;
  return ((b.signExponent & 0x7FFF) == 0) != integerBit;
}

inline std::string hex(Bits b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", b.signExponent,
                static_cast<unsigned long long>(b.significand));
  return text;
}

// The operand as each type holds it, and a result rounded to a single.
template <class T>
T operand(Bits b);
template <>
inline long double operand<long double>(Bits b) {
  return native(b);
}
template <>
inline pc::SoftExtended operand<pc::SoftExtended>(Bits b) {
  return soft(b);
}
inline float toSingle(long double v) { return pc::x87RoundToSingle(v); }
inline float toSingle(pc::SoftExtended v) { return v.toSingle(); }

// Each operation's answer as 80 bits: the result's own, or a comparison's
// four answers, a single's or an integer's bits in the significand. The
// operations run on values that only exist at run time, so the compiler
// cannot fold them into constants. For long double the functions are the
// standard library's, so the FPU answers; for the software type argument-
// dependent lookup finds its own.
template <class T>
Bits run(Operation op, Bits a, Bits b) {
  using std::fabs, std::floor, std::nearbyint, std::sqrt;
  const T x = operand<T>(a), y = operand<T>(b);
  switch (op) {
    case Operation::Add: return bitsOf(x + y);
    case Operation::Subtract: return bitsOf(x - y);
    case Operation::Multiply: return bitsOf(x * y);
    case Operation::Divide: return bitsOf(x / y);
    case Operation::Sqrt: return bitsOf(sqrt(x));
    case Operation::Negate: return bitsOf(-x);
    case Operation::Fabs: return bitsOf(fabs(x));
    case Operation::Compare:
      return {0, static_cast<std::uint64_t>((x < y) | ((x <= y) << 1) | ((x == y) << 2) |
                                            ((x > y) << 3) | ((x >= y) << 4) | ((x != y) << 5))};
    case Operation::FromSingle: {
      float f;
      const std::uint32_t low = static_cast<std::uint32_t>(a.significand);
      std::memcpy(&f, &low, 4);
      return bitsOf(T(f));
    }
    case Operation::FromDouble: {
      double d;
      std::memcpy(&d, &a.significand, 8);
      return bitsOf(T(d));
    }
    case Operation::FromInteger: return bitsOf(T(static_cast<long long>(a.significand)));
    case Operation::ToSingle: {
      const float f = toSingle(x);
      std::uint32_t out;
      std::memcpy(&out, &f, 4);
      return {0, out};
    }
    case Operation::Floor: return bitsOf(floor(x));
    case Operation::Nearbyint: return bitsOf(nearbyint(x));
    case Operation::Truncate:
      if (!(fabs(x) < 0x1p62L)) return {0, 0};
      return {static_cast<std::uint16_t>(fabs(x) < 0x1p31L ? static_cast<int>(x) : 0),
              static_cast<std::uint64_t>(static_cast<long long>(x))};
  }
  return {0, 0};
}

inline Bits runNative(Operation op, Bits a, Bits b) { return run<long double>(op, a, b); }
inline Bits runSoft(Operation op, Bits a, Bits b) { return run<pc::SoftExtended>(op, a, b); }

// Empty when both agree, else what each gave.
inline std::string difference(Operation op, Bits a, Bits b) {
  if (!supported(a) || !supported(b)) return "";
  const Bits n = runNative(op, a, b), s = runSoft(op, a, b);
  if (n.signExponent == s.signExponent && n.significand == s.significand) return "";
  return std::string(nameOf(op)) + " " + hex(a) + " " + hex(b) + ": x87 " + hex(n) + ", soft " +
         hex(s);
}

// Random operands of every class the arithmetic treats apart.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  Bits next() {
    switch (pick(14)) {
      case 0: return widenedSingle(static_cast<std::uint32_t>(random_()));  // any single
      case 1:
        return widenedSingle(static_cast<std::uint32_t>(random_()) & 0x807FFFFFu);  // subnormal
      case 2: return integer();
      case 3: return normal(static_cast<int>(pick(200)) - 100);           // around 1
      case 4: return normal(static_cast<int>(pick(0x7FFE)) + 1 - 16383);  // any exponent
      case 5: return normal(16383 - static_cast<int>(pick(40)));          // huge
      case 6: return normal(-16382 + static_cast<int>(pick(70)));  // tiny, near the denormals
      case 7: return denormal();
      case 8: return special();
      case 9: return fewBits();
      case 10: return singleTie();
      case 11: return near(last_);       // cancellation against the previous operand
      case 12: return scaledTie(last_);  // a sum or difference that ties
      default: return widenedSingle(static_cast<std::uint32_t>(random_()) & 0xBFFFFFFFu);
    }
  }

  // An operand pair: the second often related to the first, and now and then
  // a pair made to land at the edges of the range, where a denormal result
  // loses bits or rounds up to the smallest normal, or a result overflows.
  void pair(Bits& a, Bits& b) {
    switch (pick(10)) {
      case 0:
        a = fewBits(-16382 + static_cast<int>(pick(64)));
        b = fewBits(-static_cast<int>(pick(80)));
        break;
      case 1:
        a = edge();
        b = edge();
        break;
      case 2: productTie(a, b); break;
      default:
        a = next();
        last_ = a;
        b = next();
    }
    last_ = b;
  }

 private:
  std::uint64_t pick(std::uint64_t n) { return random_() % n; }
  Bits sign(Bits b) {
    if (random_() & 1) b.signExponent ^= 0x8000;
    return b;
  }
  Bits normal(int exponent) {
    return sign({static_cast<std::uint16_t>(exponent + 16383), random_() | (1ull << 63)});
  }
  Bits widenedSingle(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return bitsOf(static_cast<long double>(f));
  }
  Bits integer() {
    const long long v = static_cast<long long>(random_() >> pick(64));
    return sign(bitsOf(static_cast<long double>(v)));
  }
  Bits denormal() { return sign({0, random_() >> (1 + pick(63))}); }
  Bits special() {
    switch (pick(6)) {
      case 0: return sign({0, 0});
      case 1: return sign({0x7FFF, 1ull << 63});
      case 2: return sign({0x7FFF, 0xC000000000000000ull});  // quiet, as indefinite
      case 3: return sign({0x7FFF, (3ull << 62) | (random_() >> (2 + pick(62)))});  // quiet payload
      case 4: return sign({0x7FFF, (1ull << 63) | ((random_() >> 2) | 1)});         // signalling
      default: return sign({0x7FFF, (1ull << 63) | (random_() & 0xFF) | 1});
    }
  }
  // A significand with few bits set, near 1 or at either end of the range:
  // exact sums, products and roots, and results that fall into the denormals
  // or beyond the largest value with only a few bits to round.
  Bits fewBits() {
    return fewBits(pick(3) == 0   ? static_cast<int>(pick(64)) - 32
                   : pick(2) == 0 ? -16382 + static_cast<int>(pick(40))
                                  : 16383 - static_cast<int>(pick(40)));
  }
  Bits fewBits(int exponent) {
    std::uint64_t s = 1ull << 63;
    for (int k = static_cast<int>(pick(4)); k > 0; --k) s |= 1ull << (63 - pick(70) % 64);
    return sign({static_cast<std::uint16_t>(16383 + exponent), s});
  }
  // Significands at or next to all ones or a power of two, with exponents at
  // the ends of the range or near 1.
  Bits edge() {
    constexpr int exponents[] = {-16383, -16382, -16381, -1, 0, 1, 16382, 16383};
    const int exponent = exponents[pick(8)];
    const std::uint64_t k = pick(4);
    std::uint64_t s = pick(2) ? ~0ull - k : (1ull << 63) + k;
    if (exponent == -16383) return sign({0, s >> 1});  // a denormal
    return sign({static_cast<std::uint16_t>(16383 + exponent), s});
  }
  // Halfway between two singles, or one extended unit off it.
  Bits singleTie() {
    Bits b = widenedSingle(static_cast<std::uint32_t>(random_()) & 0xBFFFFFFFu);
    if ((b.signExponent & 0x7FFF) == 0 || (b.signExponent & 0x7FFF) == 0x7FFF) return b;
    b.significand |= 1ull << 39;
    b.significand += static_cast<std::uint64_t>(static_cast<int>(pick(3)) - 1);
    b.significand |= 1ull << 63;
    return b;
  }
  Bits near(Bits b) {
    if ((b.signExponent & 0x7FFF) == 0x7FFF) return b;
    b.significand ^= random_() >> (1 + pick(63));
    if ((b.signExponent & 0x7FFF) != 0)
      b.significand |= 1ull << 63;
    else
      b.significand &= ~(1ull << 63);
    return sign(b);
  }
  // The operand scaled down by 64 or 65 places: adding it lands on or beside
  // a halfway point.
  Bits scaledTie(Bits b) {
    const int field = b.signExponent & 0x7FFF;
    if (field < 70 || field == 0x7FFF) return b;
    b.signExponent = static_cast<std::uint16_t>((b.signExponent & 0x8000) |
                                                (field - 64 - static_cast<int>(pick(2))));
    b.significand = (1ull << 63) | (random_() & pick(2));
    return sign(b);
  }

  // Two factors whose exact product lies on a halfway point of its last place,
  // or just beyond it by bits that a shift into the denormals pushes out.
  void productTie(Bits& a, Bits& b) {
    using u128 = unsigned __int128;
    const int shift = pick(2) ? 0 : 1 + static_cast<int>(pick(4));  // places below the normals
    for (;;) {
      const std::uint64_t x = random_() | (1ull << 63) | 1;
      // The inverse of x modulo 2^128, by Newton's steps.
      u128 inverse = x;
      for (int k = 0; k < 7; ++k) inverse *= 2 - static_cast<u128>(x) * inverse;
      // The product normalised to bit 127 ends, modulo 2^(64+shift), in a
      // half and then below the shift either nothing or a few bits. With the
      // product's top at bit 126 the same holds one place lower.
      const bool top127 = pick(2) != 0;
      const int places = 64 + shift - (top127 ? 0 : 1);
      const u128 mask = (static_cast<u128>(1) << places) - 1;
      const u128 below = shift == 0 || pick(3) == 0 ? 0 : 1 + pick((1ull << shift) / 2);
      const u128 target = (static_cast<u128>(1) << (places - 1)) | below;
      u128 y = (target * inverse) & mask;
      if (places == 63) y |= static_cast<u128>(1) << 63;  // free to choose the top bit
      if (y >> 64 || !(static_cast<std::uint64_t>(y) >> 63)) continue;
      const u128 product = static_cast<u128>(x) * y;
      if (((product >> 127) != 0) != top127) continue;
      const int exponent = shift == 0 ? static_cast<int>(pick(200)) - 100 : -16382 - shift;
      const int ea =
          shift == 0 ? static_cast<int>(pick(100)) - 50 : -16382 + static_cast<int>(pick(40));
      const int eb = exponent - ea - (top127 ? 1 : 0);
      a = sign({static_cast<std::uint16_t>(16383 + ea), x});
      b = sign({static_cast<std::uint16_t>(16383 + eb), static_cast<std::uint64_t>(y)});
      return;
    }
  }

  std::mt19937_64 random_;
  Bits last_{0x3FFF, 1ull << 63};
};

}  // namespace x87diff

#endif

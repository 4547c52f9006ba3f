#include "platform/soft_extended.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace pc {
namespace {

using u128 = unsigned __int128;

constexpr int exponentBias = 16383;
constexpr int maxExponentField = 0x7FFF;
constexpr int minExponent = 1 - exponentBias;  // of the smallest normal, also of every denormal
constexpr std::uint64_t explicitIntegerBit = 0x8000000000000000ull;
constexpr std::uint64_t quietBit = 0x4000000000000000ull;

enum class Kind { Zero, Finite, Infinity, Nan, Unsupported };

// A value taken apart. For a finite value, the significand has its top bit set
// and the value is significand / 2^63 * 2^exponent (denormals normalised).
struct Parts {
  Kind kind;
  bool negative;
  int exponent;
  std::uint64_t significand;
};

[[gnu::always_inline]] inline Parts parts(std::uint16_t signExponent, std::uint64_t significand) {
  const bool negative = (signExponent & 0x8000) != 0;
  const int field = signExponent & maxExponentField;
  const bool integerBit = (significand & explicitIntegerBit) != 0;
  if (field == maxExponentField) {
    if (!integerBit) return {Kind::Unsupported, negative, 0, significand};
    if ((significand << 1) == 0) return {Kind::Infinity, negative, 0, significand};
    return {Kind::Nan, negative, 0, significand};
  }
  if (field == 0) {
    // A denormal; with its integer bit set (a pseudo-denormal) the FPU takes it
    // for the same value.
    if (significand == 0) return {Kind::Zero, negative, 0, 0};
    const int shift = std::countl_zero(significand);
    return {Kind::Finite, negative, minExponent - shift, significand << shift};
  }
  if (!integerBit) return {Kind::Unsupported, negative, 0, significand};
  return {Kind::Finite, negative, field - exponentBias, significand};
}

std::uint16_t signBit(bool negative) { return negative ? 0x8000 : 0; }

SoftExtended zero(bool negative) { return SoftExtended::fromBits(signBit(negative), 0); }

SoftExtended infinity(bool negative) {
  return SoftExtended::fromBits(signBit(negative) | maxExponentField, explicitIntegerBit);
}

// The FPU's answer to an invalid operation.
SoftExtended indefinite() { return SoftExtended::fromBits(0xFFFF, explicitIntegerBit | quietBit); }

SoftExtended quieted(SoftExtended nan) {
  return SoftExtended::fromBits(nan.signExponent(), nan.significand() | quietBit);
}

// Of two operands at least one of which is a NaN, what the FPU returns: the
// NaN, quieted; of two NaNs, the one with the larger significand (a quiet one
// always beats a signalling one), and of two with equal significands the
// positive one. An unsupported encoding gives real indefinite.
SoftExtended nanResult(SoftExtended a, const Parts& pa, SoftExtended b, const Parts& pb) {
  if (pa.kind == Kind::Unsupported || pb.kind == Kind::Unsupported) return indefinite();
  if (pa.kind != Kind::Nan) return quieted(b);
  if (pb.kind != Kind::Nan) return quieted(a);
  // Both have the integer bit set, so the quiet bit decides before the payload.
  const std::uint64_t sa = a.significand(), sb = b.significand();
  if (sa != sb) return quieted(sa > sb ? a : b);
  return quieted(pa.negative ? b : a);
}

bool isNanLike(const Parts& p) { return p.kind == Kind::Nan || p.kind == Kind::Unsupported; }

// Rounds significand / 2^127 * 2^exponent (the significand's top bit set, a
// non-zero `sticky` standing for bits below it) to the nearest extended, halves
// to even, with gradual underflow and overflow to infinity.
[[gnu::always_inline]] inline SoftExtended rounded(bool negative, int exponent, u128 significand,
                                                   bool sticky) {
  int field = exponent + exponentBias;
  if (field < 1) {
    // Below the normal range: shift down to the denormals' exponent first, so
    // that the rounding happens once, at the denormals' last place.
    const int shift = 1 - field;
    if (shift >= 128) {
      sticky = sticky || significand != 0;
      significand = 0;
    } else {
      sticky = sticky || (significand << (128 - shift)) != 0;
      significand >>= shift;
    }
    field = 0;
  }
  std::uint64_t high = static_cast<std::uint64_t>(significand >> 64);
  const std::uint64_t low = static_cast<std::uint64_t>(significand);
  const bool half = (low >> 63) != 0;
  const bool beyondHalf = (low << 1) != 0 || sticky;
  if (half && (beyondHalf || (high & 1))) {
    ++high;
    if (high == 0) {  // carried out of the top: the next power of two
      high = explicitIntegerBit;
      ++field;
    }
  }
  // A denormal that rounded up to the smallest normal.
  if (field == 0 && (high & explicitIntegerBit)) field = 1;
  if (field >= maxExponentField) return infinity(negative);
  return SoftExtended::fromBits(signBit(negative) | static_cast<std::uint16_t>(field), high);
}

// Adds two finite, non-zero values' magnitudes with the given signs.
SoftExtended addFinite(const Parts& a, const Parts& b) {
  const Parts& big = a.exponent >= b.exponent ? a : b;
  const Parts& small = a.exponent >= b.exponent ? b : a;
  // The significands with 63 bits below them, so that the top sits at bit 126
  // and a sum cannot overflow.
  const u128 bigSig = static_cast<u128>(big.significand) << 63;
  u128 smallSig = static_cast<u128>(small.significand) << 63;
  const int distance = big.exponent - small.exponent;
  if (distance >= 128) {
    smallSig = 1;  // far below the last place: only its sign and presence count
  } else if (distance > 0) {
    const bool lost = (smallSig << (128 - distance)) != 0;
    smallSig = (smallSig >> distance) | (lost ? 1 : 0);
  }
  bool negative = big.negative;
  u128 sum;
  if (big.negative == small.negative) {
    sum = bigSig + smallSig;
  } else if (bigSig >= smallSig) {
    sum = bigSig - smallSig;
  } else {
    sum = smallSig - bigSig;
    negative = small.negative;
  }
  if (sum == 0) return zero(false);  // an exact cancellation is +0 when rounding to nearest
  const int shift = std::countl_zero(static_cast<std::uint64_t>(sum >> 64)) +
                    ((sum >> 64) == 0 ? std::countl_zero(static_cast<std::uint64_t>(sum)) : 0);
  return rounded(negative, big.exponent + 1 - shift, sum << shift, false);
}

SoftExtended add(SoftExtended a, SoftExtended b, bool subtract) {
  Parts pa = parts(a.signExponent(), a.significand());
  Parts pb = parts(b.signExponent(), b.significand());
  if (isNanLike(pa) || isNanLike(pb)) return nanResult(a, pa, b, pb);
  if (subtract) pb.negative = !pb.negative;
  if (pa.kind == Kind::Infinity || pb.kind == Kind::Infinity) {
    if (pa.kind == Kind::Infinity && pb.kind == Kind::Infinity && pa.negative != pb.negative)
      return indefinite();
    return infinity(pa.kind == Kind::Infinity ? pa.negative : pb.negative);
  }
  if (pa.kind == Kind::Zero && pb.kind == Kind::Zero) return zero(pa.negative && pb.negative);
  if (pa.kind == Kind::Zero)
    return rounded(pb.negative, pb.exponent, static_cast<u128>(pb.significand) << 64, false);
  if (pb.kind == Kind::Zero)
    return rounded(pa.negative, pa.exponent, static_cast<u128>(pa.significand) << 64, false);
  return addFinite(pa, pb);
}

std::uint64_t top64(u128 v) { return static_cast<std::uint64_t>(v >> 64); }

}  // namespace

SoftExtended SoftExtended::fromBits(std::uint16_t signExponent, std::uint64_t significand) {
  SoftExtended v;
  v.signExponent_ = signExponent;
  v.significand_ = significand;
  return v;
}

SoftExtended SoftExtended::fromInteger(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return zero(false);
  const int shift = std::countl_zero(magnitude);
  return fromBits(signBit(negative) | static_cast<std::uint16_t>(63 - shift + exponentBias),
                  magnitude << shift);
}

namespace {

// An IEEE binary value of `fractionBits` and `exponentBits` widened exactly; a
// signalling NaN is quieted on the way, as the FPU loads one.
SoftExtended widened(std::uint64_t bits, int fractionBits, int exponentBits) {
  const bool negative = ((bits >> (fractionBits + exponentBits)) & 1) != 0;
  const int maxField = (1 << exponentBits) - 1, bias = maxField >> 1;
  const int field = static_cast<int>((bits >> fractionBits) & maxField);
  const std::uint64_t fraction = bits & ((1ull << fractionBits) - 1);
  const int toTop = 63 - fractionBits;  // from the fraction's place to the significand's
  if (field == maxField)
    return fraction == 0
               ? infinity(negative)
               : quieted(SoftExtended::fromBits(signBit(negative) | maxExponentField,
                                                explicitIntegerBit | (fraction << toTop)));
  if (field == 0) {
    if (fraction == 0) return zero(negative);
    // fraction * 2^(1 - bias - fractionBits), its top bit at 63 - shift.
    const int shift = std::countl_zero(fraction);
    const int exponent = 1 - bias - fractionBits + 63 - shift;
    return SoftExtended::fromBits(
        signBit(negative) | static_cast<std::uint16_t>(exponent + exponentBias), fraction << shift);
  }
  return SoftExtended::fromBits(
      signBit(negative) | static_cast<std::uint16_t>(field - bias + exponentBias),
      explicitIntegerBit | (fraction << toTop));
}

}  // namespace

SoftExtended::SoftExtended(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  *this = widened(bits, 52, 11);
}

SoftExtended::SoftExtended(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  *this = widened(bits, 23, 8);
}

SoftExtended::SoftExtended(long double value) {
#if LDBL_MANT_DIG == 64
  // The FPU's own format: the same bits.
  std::memcpy(&significand_, &value, sizeof significand_);
  std::memcpy(&signExponent_, reinterpret_cast<const char*>(&value) + 8, sizeof signExponent_);
#else
  // A wider or narrower long double (quad on ARM, double elsewhere): to the
  // nearest extended, as the compiler would round the same literal for the FPU.
  if (std::isnan(value)) {
    *this = quieted(fromBits(std::signbit(value) ? 0xFFFF : 0x7FFF, explicitIntegerBit));
  } else if (std::isinf(value)) {
    *this = infinity(std::signbit(value));
  } else if (value == 0) {
    *this = zero(std::signbit(value));
  } else {
    int exponent;
    long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const long double scaled = std::ldexp(fraction, 64);
    const std::uint64_t whole = static_cast<std::uint64_t>(scaled);
    const long double rest = scaled - static_cast<long double>(whole);  // exact
    // whole is the significand (top bit set); rest in [0, 1) the bits beyond it.
    u128 sig = static_cast<u128>(whole) << 64;
    bool sticky = false;
    if (rest >= 0.5L) {
      sig |= static_cast<u128>(1) << 63;
      sticky = rest > 0.5L;
    } else {
      sticky = rest > 0;
      if (sticky) sig |= 1;  // below half: any bit there rounds down
    }
    *this = rounded(std::signbit(value), exponent - 1, sig, sticky);
  }
#endif
}

SoftExtended operator+(SoftExtended a, SoftExtended b) { return add(a, b, false); }
SoftExtended operator-(SoftExtended a, SoftExtended b) { return add(a, b, true); }

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  const Parts pa = parts(a.signExponent_, a.significand_);
  const Parts pb = parts(b.signExponent_, b.significand_);
  if (isNanLike(pa) || isNanLike(pb)) return nanResult(a, pa, b, pb);
  const bool negative = pa.negative != pb.negative;
  if (pa.kind == Kind::Infinity || pb.kind == Kind::Infinity) {
    if (pa.kind == Kind::Zero || pb.kind == Kind::Zero) return indefinite();
    return infinity(negative);
  }
  if (pa.kind == Kind::Zero || pb.kind == Kind::Zero) return zero(negative);
  // The exact product, in [2^126, 2^128).
  u128 product = static_cast<u128>(pa.significand) * pb.significand;
  int exponent = pa.exponent + pb.exponent;
  if (top64(product) & explicitIntegerBit) {
    ++exponent;
  } else {
    product <<= 1;
  }
  return rounded(negative, exponent, product, false);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  const Parts pa = parts(a.signExponent_, a.significand_);
  const Parts pb = parts(b.signExponent_, b.significand_);
  if (isNanLike(pa) || isNanLike(pb)) return nanResult(a, pa, b, pb);
  const bool negative = pa.negative != pb.negative;
  if (pa.kind == Kind::Infinity)
    return pb.kind == Kind::Infinity ? indefinite() : infinity(negative);
  if (pb.kind == Kind::Infinity) return zero(negative);
  if (pb.kind == Kind::Zero) return pa.kind == Kind::Zero ? indefinite() : infinity(negative);
  if (pa.kind == Kind::Zero) return zero(negative);
  // 128 quotient bits by long division in two steps of 64, the first step's
  // quotient kept below 2^64 by starting one place lower when a >= b.
  const bool aBelow = pa.significand < pb.significand;
  const u128 dividend = static_cast<u128>(pa.significand) << (aBelow ? 64 : 63);
  const u128 high = dividend / pb.significand;  // in [2^63, 2^64)
  const u128 carry = dividend % pb.significand;
  const u128 next = carry << 64;
  const u128 lowQuotient = next / pb.significand;
  const bool sticky = next % pb.significand != 0;
  const u128 quotient = (high << 64) | lowQuotient;
  const int exponent = pa.exponent - pb.exponent - (aBelow ? 1 : 0);
  return rounded(negative, exponent, quotient, sticky);
}

int SoftExtended::compare(SoftExtended a, SoftExtended b) {
  const Parts pa = parts(a.signExponent_, a.significand_);
  const Parts pb = parts(b.signExponent_, b.significand_);
  if (isNanLike(pa) || isNanLike(pb)) return 2;
  if (pa.kind == Kind::Zero && pb.kind == Kind::Zero) return 0;
  // Order by sign, then by magnitude: zero < finite < infinity, and finite
  // values by exponent and significand.
  const auto magnitudeRank = [](const Parts& p) {
    return p.kind == Kind::Zero ? 0 : p.kind == Kind::Finite ? 1 : 2;
  };
  const auto signOf = [](const Parts& p) { return p.kind == Kind::Zero ? 0 : p.negative ? -1 : 1; };
  const int sa = signOf(pa), sb = signOf(pb);
  if (sa != sb) return sa < sb ? -1 : 1;
  int magnitude;  // of |a| against |b|
  const int ra = magnitudeRank(pa), rb = magnitudeRank(pb);
  if (ra != rb) {
    magnitude = ra < rb ? -1 : 1;
  } else if (ra != 1) {
    magnitude = 0;
  } else if (pa.exponent != pb.exponent) {
    magnitude = pa.exponent < pb.exponent ? -1 : 1;
  } else {
    magnitude = pa.significand == pb.significand ? 0 : pa.significand < pb.significand ? -1 : 1;
  }
  return sa < 0 ? -magnitude : magnitude;
}

SoftExtended SoftExtended::sqrt() const {
  const Parts p = parts(signExponent_, significand_);
  if (isNanLike(p)) return nanResult(*this, p, *this, p);
  if (p.kind == Kind::Zero) return *this;  // -0 stays -0
  if (p.negative) return indefinite();
  if (p.kind == Kind::Infinity) return *this;
  // The root of significand * 2^s, digit by digit, to 66 bits (two beyond the
  // last place) and a remainder for everything below: s makes the radicand
  // lie in [2^130, 2^132) with an even power of two taken out of the value.
  const bool odd = (p.exponent & 1) != 0;
  const int shift = odd ? 68 : 67;
  const int resultExponent = (p.exponent - (odd ? 1 : 0)) / 2;
  u128 root = 0, remainder = 0;
  for (int position = 130; position >= 0; position -= 2) {
    // Bring down the radicand's bits position + 1 and position.
    unsigned pair = 0;
    for (int bit = position + 1; bit >= position; --bit) {
      const int k = bit - shift;
      pair =
          (pair << 1) | ((k >= 0 && k < 64) ? static_cast<unsigned>((p.significand >> k) & 1) : 0);
    }
    remainder = (remainder << 2) | pair;
    const u128 trial = (root << 2) | 1;
    root <<= 1;
    if (remainder >= trial) {
      remainder -= trial;
      root |= 1;
    }
  }
  // root in [2^65, 2^66): its top to bit 127.
  return rounded(false, resultExponent, root << 62, remainder != 0);
}

// Drops the bits below the units; `up` says whether a dropped non-zero part
// moves the result away from zero instead.
namespace {
SoftExtended integral(SoftExtended v,
                      bool (*up)(bool negative, bool half, bool beyondHalf, bool odd)) {
  const Parts p = parts(v.signExponent(), v.significand());
  if (isNanLike(p)) return nanResult(v, p, v, p);
  if (p.kind != Kind::Finite || p.exponent >= 63) return v;
  std::uint64_t whole;
  bool half, beyondHalf;
  if (p.exponent < 0) {
    whole = 0;
    half = p.exponent == -1;
    beyondHalf = p.exponent == -1 ? (p.significand << 1) != 0 : true;
  } else {
    const int dropped = 63 - p.exponent;
    whole = p.significand >> dropped;
    const std::uint64_t rest = p.significand << (64 - dropped);
    half = (rest >> 63) != 0;
    beyondHalf = (rest << 1) != 0;
  }
  if (!half && !beyondHalf) return v;
  if (up(p.negative, half, beyondHalf, (whole & 1) != 0)) ++whole;
  if (whole == 0) return zero(p.negative);
  const SoftExtended magnitude = SoftExtended(whole);
  return p.negative ? -magnitude : magnitude;
}
}  // namespace

SoftExtended SoftExtended::floor() const {
  return integral(*this, [](bool negative, bool, bool, bool) { return negative; });
}

SoftExtended SoftExtended::nearbyint() const {
  return integral(*this, [](bool, bool half, bool beyondHalf, bool odd) {
    return half && (beyondHalf || odd);
  });
}

bool SoftExtended::isnan() const {
  const Kind kind = parts(signExponent_, significand_).kind;
  return kind == Kind::Nan || kind == Kind::Unsupported;
}

long long SoftExtended::truncated(int bits) const {
  const long long indefinite = bits == 64 ? INT64_MIN : -(1ll << (bits - 1));
  const Parts p = parts(signExponent_, significand_);
  if (p.kind == Kind::Zero) return 0;
  if (p.kind != Kind::Finite) return indefinite;
  if (p.exponent < 0) return 0;
  if (p.exponent >= bits) return indefinite;
  const std::uint64_t magnitude = p.significand >> (63 - p.exponent);
  const std::uint64_t limit = 1ull << (bits - 1);  // |most negative|
  if (p.negative) {
    if (magnitude > limit) return indefinite;
    return static_cast<long long>(0 - magnitude);
  }
  if (magnitude >= limit) return indefinite;
  return static_cast<long long>(magnitude);
}

float SoftExtended::toSingle() const {
  const Parts p = parts(signExponent_, significand_);
  const std::uint32_t sign = p.negative ? 0x80000000u : 0;
  std::uint32_t bits;
  if (p.kind == Kind::Unsupported) {
    bits = 0xFFC00000u;
  } else if (p.kind == Kind::Nan) {
    bits = sign | 0x7FC00000u | static_cast<std::uint32_t>((p.significand >> 40) & 0x7FFFFF);
  } else if (p.kind == Kind::Infinity) {
    bits = sign | 0x7F800000u;
  } else if (p.kind == Kind::Zero) {
    bits = sign;
  } else {
    // Keep 24 bits for a normal single; fewer below 2^-126, on the denormals'
    // grid (last place 2^-149).
    int field = p.exponent + 127;
    int kept = 24;
    if (field < 1) {
      kept = 24 - (1 - field);
      field = 0;
    }
    std::uint64_t value;
    if (kept <= 0) {
      // Below half the smallest denormal, or at most at it.
      const bool half = kept == 0;
      const bool beyondHalf = kept == 0 ? (p.significand << 1) != 0 : true;
      value = (half && beyondHalf) ? 1 : 0;
      if (kept < 0) value = 0;
    } else {
      const int dropped = 64 - kept;
      value = p.significand >> dropped;
      const std::uint64_t rest = p.significand << kept;
      const bool half = (rest >> 63) != 0, beyondHalf = (rest << 1) != 0;
      if (half && (beyondHalf || (value & 1))) ++value;
    }
    // value holds the integer bit for normals; carrying into bit 24 moves up
    // an exponent, and a denormal reaching bit 23 becomes the smallest normal.
    if (field == 0) {
      bits = sign | static_cast<std::uint32_t>(value);  // bit 23 set reads as field 1
    } else {
      if (value >> 24) {
        value >>= 1;
        ++field;
      }
      bits = field >= 255 ? sign | 0x7F800000u
                          : sign | (static_cast<std::uint32_t>(field) << 23) |
                                static_cast<std::uint32_t>(value & 0x7FFFFF);
    }
  }
  float result;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}

}  // namespace pc

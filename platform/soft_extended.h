// The PC's extended real in software: the 80-bit format of the x87 FPU (sign,
// 15-bit exponent, 64-bit significand with an explicit integer bit) and its
// arithmetic as the FPU does it with the control word every PC program starts
// with: 64-bit precision, round to nearest even, every exception masked. So
// results are rounded once per operation, fall gradually into denormals, run
// over to infinities, and an invalid operation gives the FPU's default NaN
// ("real indefinite": sign set, significand 0xC000000000000000).
//
// Only what the program's formulas use is here: widening singles, doubles and
// integers, + - * /, square root, negation, comparisons, fabs, floor, rounding
// to an integer and to a single. A value only ever comes from those, so the
// encodings the FPU rejects (unnormals, pseudo-infinities and pseudo-NaNs)
// never arise; given one, an operation answers real indefinite.
#pragma once
#include <concepts>
#include <cstdint>

namespace pc {

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0
  SoftExtended(float value);
  SoftExtended(double value);
  SoftExtended(long double value);
  template <std::integral I>
  SoftExtended(I value) {
    if constexpr (std::signed_integral<I>) {
      const long long v = value;
      *this = fromInteger(v < 0, v < 0 ? 0 - static_cast<std::uint64_t>(v) : v);
    } else {
      *this = fromInteger(false, value);
    }
  }

  // The value with these bits: the sign and exponent word and the significand.
  static SoftExtended fromBits(std::uint16_t signExponent, std::uint64_t significand);
  std::uint16_t signExponent() const { return signExponent_; }
  std::uint64_t significand() const { return significand_; }

  // Towards zero, as a cast does (the FPU's "integer indefinite", the most
  // negative integer, when the value does not fit or is not a number).
  template <class T>
  requires std::same_as<T, int> || std::same_as<T, long long>
  explicit operator T() const { return static_cast<T>(truncated(sizeof(T) * 8)); }
  // The only way to a single is roundToSingle (through single()).
  template <std::floating_point F>
  explicit operator F() const = delete;

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a) {
    return fromBits(a.signExponent_ ^ 0x8000, a.significand_);
  }
  friend SoftExtended operator+(SoftExtended a) { return a; }

  // As the FPU compares: a NaN is unordered with everything, -0 equals +0.
  friend bool operator==(SoftExtended a, SoftExtended b) { return compare(a, b) == 0; }
  friend bool operator<(SoftExtended a, SoftExtended b) { return compare(a, b) == -1; }
  friend bool operator>(SoftExtended a, SoftExtended b) { return compare(a, b) == 1; }
  friend bool operator<=(SoftExtended a, SoftExtended b) {
    const int c = compare(a, b);
    return c == -1 || c == 0;
  }
  friend bool operator>=(SoftExtended a, SoftExtended b) {
    const int c = compare(a, b);
    return c == 1 || c == 0;
  }

  SoftExtended sqrt() const;
  SoftExtended floor() const;
  SoftExtended nearbyint() const;  // the nearest integer, halves to even
  bool isnan() const;
  bool isfinite() const { return (signExponent_ & 0x7FFF) != 0x7FFF; }
  // The nearest single, as the FPU stores one: beyond the largest single by
  // half a unit of its last place or more, an infinity; a NaN keeps its sign
  // and the top of its significand, made quiet.
  float toSingle() const;

 private:
  static SoftExtended fromInteger(bool negative, std::uint64_t magnitude);
  // -1, 0, 1, or 2 for unordered.
  static int compare(SoftExtended a, SoftExtended b);
  long long truncated(int bits) const;

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

inline SoftExtended fabs(SoftExtended v) {
  return SoftExtended::fromBits(v.signExponent() & 0x7FFF, v.significand());
}
inline SoftExtended sqrt(SoftExtended v) { return v.sqrt(); }
inline SoftExtended floor(SoftExtended v) { return v.floor(); }
inline SoftExtended nearbyint(SoftExtended v) { return v.nearbyint(); }
inline bool isnan(SoftExtended v) { return v.isnan(); }
inline bool isfinite(SoftExtended v) { return v.isfinite(); }
inline long long llrint(SoftExtended v) { return static_cast<long long>(v.nearbyint()); }

}  // namespace pc

// Every stored number is a single; every formula is evaluated in long double
// (x87 extended) from the stored singles, and its result rounded to a single
// once, when it is stored. `ld(x)` widens a single for a formula, `single(v)`
// rounds the formula's result.
#pragma once
#include <cfloat>
#include <cmath>

using ld = long double;

// The single nearest to `v`, as the FPU rounds it: beyond the largest single by
// half a unit of its last place or more, the result is an infinity of that sign
// (a plain conversion would leave that case undefined).
inline float single(ld v) {
  constexpr ld limit = static_cast<ld>(FLT_MAX) + 0x1p103L;
  if (v >= limit) return HUGE_VALF;
  if (v <= -limit) return -HUGE_VALF;
  return static_cast<float>(v);
}

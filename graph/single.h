// Rounding an extended-precision result to the single it is stored in.
#pragma once
#include <cfloat>
#include <cmath>

namespace graph_detail {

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

}  // namespace graph_detail

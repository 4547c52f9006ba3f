// The PC's extended real, in which every formula is evaluated: where long
// double is the x87 format (x86-64, and i386, with the FPU's default 64-bit
// precision) the hardware's own type at no cost; elsewhere (ARM, WebAssembly),
// or when built with AJUSTE_SOFT_EXTENDED, the same format in software, so that
// every machine gives every digit the PC gives.
//
// Formulas use the operators and these functions, through pc:: so that the
// same text serves both: fabs, sqrt, floor, nearbyint, llrint, isnan, isfinite;
// roundToSingle is the only way back to a single.
#pragma once
#include <cfloat>
#include <cmath>

#include "platform/soft_extended.h"

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#define AJUSTE_X87_LONG_DOUBLE 1
#if !defined(AJUSTE_SOFT_EXTENDED)
#define AJUSTE_NATIVE_EXTENDED 1
#endif
#endif

namespace pc {

using std::fabs;
using std::floor;
using std::isfinite;
using std::isnan;
using std::llrint;
using std::nearbyint;
using std::sqrt;

#ifdef AJUSTE_X87_LONG_DOUBLE
// The single nearest to `v`, as the FPU rounds it: beyond the largest single by
// half a unit of its last place or more, the result is an infinity of that sign
// (a plain conversion would leave that case undefined).
inline float x87RoundToSingle(long double v) {
  constexpr long double limit = static_cast<long double>(FLT_MAX) + 0x1p103L;
  if (v >= limit) return HUGE_VALF;
  if (v <= -limit) return -HUGE_VALF;
  return static_cast<float>(v);
}
#endif

#ifdef AJUSTE_NATIVE_EXTENDED
using Extended = long double;
inline float roundToSingle(Extended v) { return x87RoundToSingle(v); }
#else
using Extended = SoftExtended;
inline float roundToSingle(Extended v) { return v.toSingle(); }
#endif

}  // namespace pc

// Every stored number is a single; every formula is evaluated in the PC's
// extended real (x87 format, 64-bit significand) from the stored singles, and
// its result rounded to a single once, when it is stored. `ld(x)` widens a
// single for a formula, `single(v)` rounds the formula's result.
#pragma once
#include "platform/extended.h"

using ld = pc::Extended;

// The single nearest to `v`, as the FPU rounds it: beyond the largest single by
// half a unit of its last place or more, the result is an infinity of that sign.
inline float single(ld v) { return pc::roundToSingle(v); }

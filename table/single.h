// Every stored number is a single; every formula is evaluated in the PC's
// extended real (`pc::Extended`, platform/extended.h) from the stored singles,
// and its result rounded to a single once, when it is stored.
// `pc::Extended(x)` widens a single for a formula, `single(v)` rounds the
// formula's result.
#pragma once
#include "platform/extended.h"

// The single nearest to `v`, as the FPU rounds it: beyond the largest single by
// half a unit of its last place or more, the result is an infinity of that sign.
inline float single(pc::Extended v) { return pc::roundToSingle(v); }

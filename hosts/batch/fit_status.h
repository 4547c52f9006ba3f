// What the results screen shows of a fit, as text fields: the figures it
// prints and, in a word, what it says about them.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "fit/compute_fit.h"
#include "hosts/batch/extra_fits.h"

struct FitFigures {
  // m, n, slopeError, interceptError and r in the program's number text
  // without the sign column; empty where the screen shows none (no line, no
  // sums beyond a single, no r where it says it cannot be computed).
  std::array<std::string, 5> results;
  // "ok", "no line", "no correlation", "r not computable (rounding)" or
  // "beyond a single".
  std::string status;
};

// For the fit of the data set that ended with `outcome`.
FitFigures shownFigures(FitOutcome outcome);

// The points of the data set, as the screens walk them, in double precision.
std::vector<Measurement> dataSetMeasurements();

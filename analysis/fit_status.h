// What the results screen shows of a fit, as text fields: the figures it
// prints and, in a word, what it says about them; and whether those figures,
// worked in single precision as the program works them, still hold.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/further_fits.h"
#include "fit/compute_fit.h"

struct FitFigures {
  // The results screen's m, n, their errors and r in the program's number
  // text without the sign column; empty where the screen shows none (no
  // line, no sums beyond a single, no r where it says it cannot be computed).
  std::string m, n, slopeError, interceptError, r;
  // "ok", "rounding", "no line", "no line (rounding)", "no correlation", "r
  // not computable (rounding)", "beyond a single" or "N not whole".
  std::string status;
  // The ordinary least-squares fit of the same stored singles in double
  // precision, where the program's fit went through and the double one
  // finds a line (status "ok", "rounding" or "r not computable (rounding)").
  std::optional<OrdinaryFit> exact;
  // Whether the program's figures lose digits against `exact`: status
  // "rounding", or rounding that left no r at all; and "no line (rounding)",
  // where there is no `exact`.
  bool losesDigits = false;
  // A data file that lacks a record of a point gives N a fraction (3.75):
  // the program's sums take that N, its table and `exact` the whole points
  // (status "N not whole", which says more than rounding would).
  bool fractionalN = false;
};

// For the fit of the data set that ended with `outcome`. A complete fit whose
// m or n lies further from the double-precision fit of the same points than
// its stated error (and than the single's own last digits), or whose r
// differs from the double r by more than 1E-6 or is beyond ±1, has the
// status "rounding": its sums, rounded to a single at every addition, lost
// the digits that large X of small spread (years, pressures in Pa) leave to
// the slope. One whose X are all the same, where the single sums still gave
// a line, is "no line (rounding)".
FitFigures shownFigures(FitOutcome outcome);

// True when the faithful m, n or r of the data set (as computeFit left them)
// lose digits against `exact`, by the rule above.
bool faithfulLosesDigits(const OrdinaryFit& exact, const std::vector<Measurement>& points);

// The points of the data set, as the screens walk them, in double precision.
std::vector<Measurement> dataSetMeasurements();

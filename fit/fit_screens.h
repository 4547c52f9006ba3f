// The least-squares fit and the results screen.
#pragma once
#include <string>

#include "flow/screen.h"

enum class FitOutcome {
  NoLine,         // N·R − P² is 0: no slope, no intercept
  NoCorrelation,  // N·T − Q² is 0: r is not computed
  Complete,
  // Rounding left N·R − P² or N·T − Q² below 0, so r (which takes their square
  // roots) cannot be computed and stays 0; everything else is computed.
  NegativeUnderRoot,
  // A sum or a result does not fit in a single (beyond ±3.402823E+38, or a
  // division that lost all meaning): the fit has no results, every sum and
  // result is left 0, xMax and yMax keep their values from before the fit. The
  // points are untouched.
  BeyondSingle,
};

// Fits the points of the data set and stores the sums and results there.
FitOutcome computeFit();

// The fit screen: computes the fit and shows its results.
Screen fit();
Screen showFitScreen(FitOutcome outcome);
// Prints the four results from the cursor on.
void printFitResults();
// The menu box and prompt of the results screen, and its keys.
Screen showResultsMenu();
Screen handleResultsKey(const std::string& key);
// The menu after a fit without results (BeyondSingle): the same box, but the
// graph is not offered; only the table, leaving and Esc (main menu).
Screen showTableOnlyMenu();

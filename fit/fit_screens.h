// The least-squares fit and the results screen.
#pragma once
#include <string>

#include "flow/screen.h"

enum class FitOutcome {
  NoLine,         // N·R − P² is 0: no slope, no intercept
  NoCorrelation,  // N·T − Q² is 0: r is not computed
  Complete,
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

// The least-squares fit of Y = mX + n to the points of the data set, with the
// error estimates of m and n and the correlation coefficient r.
#pragma once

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

// The working values of the last run of computeFit. The results screen reads D
// to tell which root failed; tests read them to check how the results came
// about.
struct FitWorkingValues {
  float D;             // N·R − P²
  float E;             // N·T − Q²
  float rNumerator;    // N·S − P·Q
  float xResidualSum;  // Σ X·(Y − n)
  float errorSum;      // Σ (X·eY + eX·(Y − n))
  float xTermSum;      // Σ 2·eX·X
  float pointInterceptMax;
  float pointInterceptMin;
};

const FitWorkingValues& lastFitWorkingValues();

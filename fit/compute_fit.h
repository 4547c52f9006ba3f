// The working values of the last run of computeFit. The results screen reads D
// to tell which root failed; tests read them to check how the results came
// about.
#pragma once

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

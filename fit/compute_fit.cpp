// The least-squares fit of Y = mX + n to the points of the data set, with the
// error estimates of m and n and the correlation coefficient r.
//
// Every value is a single. Each formula is evaluated in the PC's extended real
// (x87 format) from the stored singles and rounded to a single once, when it is
// stored; so a running sum is rounded after every addition, and a square is the
// value times itself. The results therefore carry the rounding a student sees
// on a PC, digit for digit.
//
// The arithmetic can also fail where the method itself has no test:
// - A sum, D or E beyond the range of a single (points near 1.8E+19 or more
//   square beyond it), or a quotient beyond it when D is tiny but not 0, or a
//   division by a sum of squares that rounded to 0. None of these is a result:
//   the fit stops at the first stored value that is not finite, stores 0 in
//   every sum and result (no infinity or NaN ever stays in the data set),
//   leaves xMax and yMax as they were before it, and ends with BeyondSingle.
//   The results screen then says so and leads back to the table, with the
//   points kept. The sums are checked before D is compared with 0, so that a
//   data set with equal X never shows an infinite sum on the NoLine screen.
// - D or E rounded below 0 (equal X values that are not exact in binary, like
//   three times 0.1): m, n and the error estimates are still computed, but r
//   takes the square roots of D and E and so cannot be; it stays 0 and the fit
//   ends with NegativeUnderRoot, which the results screen reports as such.
// With ordinary data none of these checks changes a single bit of the results.
#include "fit/compute_fit.h"

#include <cmath>
#include <initializer_list>

#include "platform/extended.h"
#include "table/data_set.h"
#include "table/single.h"

using pc::Extended;

namespace {

FitWorkingValues working;

bool allFinite(std::initializer_list<float> values) {
  for (float value : values)
    if (!std::isfinite(value)) return false;
  return true;
}

int slot(float i) { return static_cast<int>(i); }

// The range tops as they were before this fit: a fit without results leaves
// them so.
float xMaxBefore, yMaxBefore;

FitOutcome beyondSingle() {
  DataSet& d = dataSet;
  d.xMax = xMaxBefore;
  d.yMax = yMaxBefore;
  d.P = d.Q = d.R = d.S = d.T = 0;
  d.m = d.n = d.slopeError = d.interceptError = d.r = 0;
  return FitOutcome::BeyondSingle;
}

}  // namespace

const FitWorkingValues& lastFitWorkingValues() { return working; }

FitOutcome computeFit() {
  DataSet& d = dataSet;
  const float N = d.N;
  float& D = working.D;
  float& E = working.E;
  float& rNumerator = working.rNumerator;
  float& xResidualSum = working.xResidualSum;
  float& errorSum = working.errorSum;
  float& xTermSum = working.xTermSum;
  float& pointInterceptMax = working.pointInterceptMax;
  float& pointInterceptMin = working.pointInterceptMin;

  xMaxBefore = d.xMax;
  yMaxBefore = d.yMax;

  // 1. Start the sums.
  d.P = d.Q = d.R = d.S = d.T = 0;
  xResidualSum = errorSum = xTermSum = 0;
  d.slopeError = 0;

  // 2. The five sums, point by point.
  for (float i = 1; walksPoint(i, N); i = i + 1) {
    const Extended X = d.X[slot(i)];
    const Extended Y = d.Y[slot(i)];
    d.P = single(X + Extended(d.P));
    d.Q = single(Y + Extended(d.Q));
    d.R = single(X * X + Extended(d.R));
    d.S = single(X * Y + Extended(d.S));
    d.T = single(Y * Y + Extended(d.T));
  }

  // 3. Raise the range tops to the largest X and Y, comparing the points in
  // pairs; the values held before the fit take part.
  const float lastFirst = single(Extended(N) - 1);
  for (float i = 1; walksPoint(i, lastFirst); i = i + 1) {
    for (float j = 2; walksPoint(j, N); j = j + 1) {
      const float Xi = d.X[slot(i)], Xj = d.X[slot(j)];
      const float Yi = d.Y[slot(i)], Yj = d.Y[slot(j)];
      const float xCandidate = Xi >= Xj ? Xi : Xj;
      if (xCandidate >= d.xMax) d.xMax = xCandidate;
      const float yCandidate = Yi >= Yj ? Yi : Yj;
      if (yCandidate >= d.yMax) d.yMax = yCandidate;
    }
  }

  // 4. Start the results.
  d.m = d.n = 0;
  rNumerator = D = E = d.r = 0;
  pointInterceptMax = 0;
  pointInterceptMin = 1.0E+10f;

  // 5. The two determinants.
  const Extended P = d.P, Q = d.Q, R = d.R, S = d.S, T = d.T, Nl = N;
  D = single(Nl * R - P * P);
  E = single(Nl * T - Q * Q);
  if (!allFinite({d.P, d.Q, d.R, d.S, d.T, D, E})) return beyondSingle();

  // 6. No line through points that all share one X.
  if (D == 0) return FitOutcome::NoLine;

  // 7. Slope and intercept, each over its own denominator.
  d.m = single((S * Nl - P * Q) / (R * Nl - P * P));
  d.n = single((R * Q - P * S) / (R * Nl - P * P));
  rNumerator = single(Nl * S - P * Q);
  if (!allFinite({d.m, d.n, rNumerator})) return beyondSingle();

  // 8. The sums behind the slope's error.
  const Extended n = d.n;
  for (float i = 1; walksPoint(i, N); i = i + 1) {
    const Extended X = d.X[slot(i)], eX = d.eX[slot(i)];
    const Extended Y = d.Y[slot(i)], eY = d.eY[slot(i)];
    xResidualSum = single(X * (Y - n) + Extended(xResidualSum));
    xTermSum = single(eX * X * 2 + Extended(xTermSum));
    errorSum = single(X * eY + eX * (Y - n) + Extended(errorSum));
  }

  // 9. The slope's error.
  d.slopeError = single(pc::fabs(Extended(errorSum) / R) +
                        pc::fabs((Extended(xResidualSum) / (R * R)) * Extended(xTermSum)));
  if (!allFinite({xResidualSum, xTermSum, errorSum, d.slopeError})) return beyondSingle();

  // 10. The spread of the intercepts of the lines of slope m through each
  // point, compared in pairs like the range tops.
  const Extended m = d.m;
  const auto pointIntercept = [&](float i) {
    return single(Extended(d.Y[slot(i)]) - Extended(d.X[slot(i)]) * m);
  };
  for (float i = 1; walksPoint(i, lastFirst); i = i + 1) {
    for (float j = 2; walksPoint(j, N); j = j + 1) {
      const float a = pointIntercept(i), b = pointIntercept(j);
      if (!allFinite({a, b})) return beyondSingle();
      const float greater = a >= b ? a : b;
      if (greater >= pointInterceptMax) pointInterceptMax = greater;
      const float smaller = a <= b ? a : b;
      if (smaller <= pointInterceptMin) pointInterceptMin = smaller;
    }
  }

  // 11. The intercept's error.
  d.interceptError = single((Extended(pointInterceptMax) - Extended(pointInterceptMin)) / 4);
  if (!allFinite({d.interceptError})) return beyondSingle();

  // 12. The correlation coefficient.
  if (E == 0) return FitOutcome::NoCorrelation;
  if (D < 0 || E < 0) return FitOutcome::NegativeUnderRoot;
  d.r = single(Extended(rNumerator) / (pc::sqrt(Extended(E)) * pc::sqrt(Extended(D))));
  if (!allFinite({d.r})) return beyondSingle();
  return FitOutcome::Complete;
}

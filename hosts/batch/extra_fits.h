// The fits that lab courses teach beside the program's own: least squares
// weighted by the errors of Y, the effective-variance fit that also weighs the
// errors of X, and the lines of greatest and least slope through the error
// rectangles of the first and the last point. In double precision, from the
// stored singles; each eY and eX is taken as the standard uncertainty of its
// value.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct Measurement {
  double X, eX, Y, eY;
};

struct WeightedLine {
  double m, n;
  double mSigma, nSigma;  // from the covariance matrix, not scaled by chi2
  double covariance;      // cov(m, n)
  double chi2;
  int ndf;                       // points − 2
  std::optional<double> pValue;  // P(chi2 ≥ observed) for ndf > 0
  int iterations = 1;            // refits the effective variance took
};

// Weights 1/eY². Nothing when an eY is 0 or not finite, with fewer than two
// points, when the X values leave no line (all equal), or when the result is
// not finite; `why` then says which.
std::optional<WeightedLine> weightedFit(const std::vector<Measurement>& points, std::string& why);

// Weights 1/(eY² + m²·eX²), m taken from the previous fit, starting from the
// weighted fit and refitted until m changes by no more than a few units of its
// last place (at most 100 refits). Nothing where weightedFit gives nothing, or
// when it does not settle.
std::optional<WeightedLine> effectiveVarianceFit(const std::vector<Measurement>& points,
                                                 std::string& why);

struct SlopeLine {
  double m, n;
};

struct SlopeBounds {
  SlopeLine greatest;  // the greatest slope of a line through both rectangles
  SlopeLine least;     // the smallest
};

// The lines through the rectangles X ± eX/2, Y ± eY/2 of the first and the
// last point, as the graph draws them, with the greatest and the smallest
// slope (each through a corner of either rectangle). Nothing with fewer than
// two points or when the two rectangles share an X.
std::optional<SlopeBounds> slopeBounds(const std::vector<Measurement>& points);

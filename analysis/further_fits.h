// The fits that lab courses and referees expect beside the program's own, in
// double precision: ordinary least squares with its errors from the scatter,
// least squares weighted by the errors of Y, the line with errors in both X and
// Y (York's method), the lines through the origin, and the lines of greatest
// and least slope through the error rectangles of the first and the last
// point.
//
// The errors: each eX and eY is the full width of its value's interval, as
// the graph draws the rectangle X ± eX/2, Y ± eY/2 and the lines through the
// rectangles take it. The weighted fits take half of it as the value's
// standard deviation, σ = e/2 (weight 1/σY² = 4/eY²), in their σ, χ², p and
// normalised residuals alike.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/measurement.h"

// A straight line Y = mX + n fitted by least squares. `chi2` is the weighted
// sum of squared residuals Σ w·(Y − mX − n)², the plain sum for an unweighted
// fit. The σ and the covariance come from the weights as given ("unscaled",
// right when the errors are the points' true standard deviations); the scaled
// ones multiply them by √(chi2/ndf), the rule of LINEST and of gnuplot, which
// takes the errors' size from the scatter of the points. For an unweighted
// fit (every weight 1) only the scaled ones mean anything.
struct LineFit {
  double m = 0, n = 0;  // n is 0 for a line through the origin
  double mSigma = 0, nSigma = 0, covariance = 0;
  double chi2 = 0;
  int ndf = 0;                   // points less the line's parameters
  std::optional<double> pValue;  // P(χ² ≥ chi2) with ndf degrees, for ndf > 0
  std::optional<double> mSigmaScaled, nSigmaScaled;  // for ndf > 0
  int iterations = 0;                                // York's method: the refits it took
};

// Ordinary least squares: R² = 1 − Σ residual² / Σ (Y − mean Y)² (none when
// every Y is equal) and the residual standard deviation √(Σ residual² / ndf)
// (LINEST's and STEYX's), none for ndf = 0.
struct OrdinaryFit {
  LineFit line;
  std::optional<double> rSquared;
  std::optional<double> residualSd;
};

// Each fit gives nothing, with `why` saying what stands in its way: fewer than
// two points (one for a line through the origin), X values that leave no line
// (all equal; all 0 through the origin), an error of Y that is 0 where it is a
// weight, a value that is not finite, or a result beyond a double.
std::optional<OrdinaryFit> ordinaryFit(const std::vector<Measurement>& points, std::string& why);

// σX and σY: measurement.h.

// Weights 1/σY².
std::optional<LineFit> weightedFit(const std::vector<Measurement>& points, std::string& why);

// The line that makes χ² = Σ (Y − mX − n)² / (σY² + m²·σX²) least: the
// straight line with errors in X and Y (York et al. 2004, the errors of X and Y
// uncorrelated), which an orthogonal distance regression gives too. Its σ come
// from the errors as given; chi2 is that least χ², with ndf = N − 2. A point
// needs eY > 0 or eX > 0 (eX 0: it weighs as in the weighted fit; eY 0: by
// 1/(m²·σX²), which a level line cannot give). Nothing also when the refits
// do not settle.
std::optional<LineFit> yorkFit(const std::vector<Measurement>& points, std::string& why);

// Y = mX through the origin: unweighted (σ from the scatter: the scaled one),
// or weighted by 1/σY². ndf = N − 1.
std::optional<LineFit> originFit(const std::vector<Measurement>& points, bool weighted,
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

// Every fit above of the same points, each with the reason it gives none.
struct FurtherFits {
  std::vector<Measurement> points;  // the points fitted
  std::optional<OrdinaryFit> ordinary;
  std::optional<LineFit> weighted, york, origin, weightedOrigin;
  std::string ordinaryWhy, weightedWhy, yorkWhy, originWhy, weightedOriginWhy;
};
FurtherFits furtherFits(const std::vector<Measurement>& points);

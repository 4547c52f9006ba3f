#include "analysis/further_fits.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <limits>

#include "analysis/fit_reasons.h"

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

// Why a fit is left out (analysis/fit_reasons.h).
const char* const fewPoints = fitReason::fewPoints;
const char* const noWeight = fitReason::noWeight;
const char* const notFinite = fitReason::notFinite;
const char* const noLine = fitReason::noLine;
const char* const beyond = fitReason::beyond;

bool finitePoints(const std::vector<Measurement>& points, std::string& why) {
  for (const Measurement& p : points)
    if (!std::isfinite(p.X) || !std::isfinite(p.eX) || !std::isfinite(p.Y) ||
        !std::isfinite(p.eY)) {
      why = notFinite;
      return false;
    }
  return true;
}

bool canWeigh(const std::vector<Measurement>& points, std::size_t least, std::string& why) {
  if (points.size() < least) {
    why = fewPoints;
    return false;
  }
  if (!finitePoints(points, why)) return false;
  for (const Measurement& p : points)
    if (!(p.eY != 0)) {
      why = noWeight;
      return false;
    }
  return true;
}

std::vector<double> inverseSquares(const std::vector<Measurement>& points) {
  std::vector<double> weights;
  for (const Measurement& p : points) weights.push_back(1 / (sigmaY(p) * sigmaY(p)));
  return weights;
}

// The χ² probability and the scaled σ, from chi2 and ndf; none for a chi2
// beyond a double, which finiteResult then refuses.
void addScatterFigures(LineFit& line, bool throughOrigin) {
  if (line.ndf <= 0 || !std::isfinite(line.chi2)) return;
  line.pValue =
      boost::math::cdf(boost::math::complement(boost::math::chi_squared(line.ndf), line.chi2));
  const double scale = std::sqrt(line.chi2 / line.ndf);
  line.mSigmaScaled = line.mSigma * scale;
  if (!throughOrigin) line.nSigmaScaled = line.nSigma * scale;
}

bool finiteResult(const LineFit& line, std::string& why) {
  for (double v : {line.m, line.n, line.mSigma, line.nSigma, line.covariance, line.chi2})
    if (!std::isfinite(v)) {
      why = beyond;
      return false;
    }
  return true;
}

// The straight line fitted with the given weights. Sums are centred about the
// weighted means, so that large X of small spread (years, pressures in Pa) do
// not cancel to nothing.
std::optional<LineFit> fitWithWeights(const std::vector<Measurement>& points,
                                      const std::vector<double>& weights, std::string& why) {
  double S = 0, Sx = 0, Sy = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    S += weights[i];
    Sx += weights[i] * points[i].X;
    Sy += weights[i] * points[i].Y;
  }
  const double xMean = Sx / S, yMean = Sy / S;
  double Sxx = 0, Sxy = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double u = points[i].X - xMean;
    Sxx += weights[i] * u * u;
    Sxy += weights[i] * u * (points[i].Y - yMean);
  }
  if (!(Sxx > 0) || !std::isfinite(Sxx)) {
    why = noLine;
    return std::nullopt;
  }
  LineFit line;
  line.m = Sxy / Sxx;
  line.n = yMean - line.m * xMean;
  const double mVariance = 1 / Sxx;
  line.mSigma = std::sqrt(mVariance);
  line.nSigma = std::sqrt(1 / S + xMean * xMean * mVariance);
  line.covariance = -xMean * mVariance;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double residual = points[i].Y - line.m * points[i].X - line.n;
    line.chi2 += weights[i] * residual * residual;
  }
  line.ndf = static_cast<int>(points.size()) - 2;
  addScatterFigures(line, false);
  if (!finiteResult(line, why)) return std::nullopt;
  return line;
}

}  // namespace

std::optional<OrdinaryFit> ordinaryFit(const std::vector<Measurement>& points, std::string& why) {
  if (points.size() < 2) {
    why = fewPoints;
    return std::nullopt;
  }
  if (!finitePoints(points, why)) return std::nullopt;
  std::optional<LineFit> line = fitWithWeights(points, std::vector<double>(points.size(), 1), why);
  if (!line) return std::nullopt;
  OrdinaryFit fit{*line, std::nullopt, std::nullopt};
  // The p-value of a χ² without errors means nothing.
  fit.line.pValue.reset();
  double yMean = 0;
  for (const Measurement& p : points) yMean += p.Y;
  yMean /= static_cast<double>(points.size());
  double spread = 0;
  for (const Measurement& p : points) spread += (p.Y - yMean) * (p.Y - yMean);
  if (spread > 0) fit.rSquared = 1 - line->chi2 / spread;
  if (line->ndf > 0) fit.residualSd = std::sqrt(line->chi2 / line->ndf);
  return fit;
}

std::optional<LineFit> weightedFit(const std::vector<Measurement>& points, std::string& why) {
  if (!canWeigh(points, 2, why)) return std::nullopt;
  return fitWithWeights(points, inverseSquares(points), why);
}

std::optional<LineFit> yorkFit(const std::vector<Measurement>& points, std::string& why) {
  if (points.size() < 2) {
    why = fewPoints;
    return std::nullopt;
  }
  if (!finitePoints(points, why)) return std::nullopt;
  bool everyEY = true;
  for (const Measurement& p : points) {
    if (p.eY == 0 && p.eX == 0) {
      why = fitReason::bothErrorsZero;
      return std::nullopt;
    }
    everyEY = everyEY && p.eY != 0;
  }
  // From the weighted line, or where an eY is 0 (its eX is not: the point
  // weighs 1/(m²·σX²)) from the line of least squares.
  std::optional<LineFit> start =
      everyEY ? weightedFit(points, why)
              : fitWithWeights(points, std::vector<double>(points.size(), 1), why);
  if (!start) return std::nullopt;
  // York's iteration (York, Evensen, Martínez, Delgado 2004, section 3, with
  // the correlations 0): from a slope b, each point weighs
  // W = 1/(σY² + b²·σX²), and b is refitted from the weighted deviations
  // U, V about the weighted means and β = W·(U·σY² + b·V·σX²), until it
  // settles. The settled b makes χ² least.
  const std::size_t N = points.size();
  std::vector<double> W(N), beta(N), sX(N), sY(N);  // sX, sY: σX², σY²
  for (std::size_t i = 0; i < N; ++i) {
    sX[i] = sigmaX(points[i]) * sigmaX(points[i]);
    sY[i] = sigmaY(points[i]) * sigmaY(points[i]);
  }
  double b = start->m, xMean = 0, yMean = 0, Wsum = 0;
  double slopeScale =
      std::fabs(start->m) + (everyEY ? start->mSigma : start->mSigmaScaled.value_or(0));
  if (!(slopeScale > 0)) slopeScale = 1;
  constexpr int mostRefits = 1000;
  int refit = 0;
  double change = std::numeric_limits<double>::infinity();
  for (bool settled = false; !settled;) {
    if (++refit > mostRefits) {
      why = fitReason::unsettled;
      return std::nullopt;
    }
    Wsum = 0;
    double Sx = 0, Sy = 0;
    for (std::size_t i = 0; i < N; ++i) {
      const Measurement& p = points[i];
      W[i] = 1 / (sY[i] + b * b * sX[i]);
      if (!std::isfinite(W[i])) {
        why = fitReason::levelNoWeight;
        return std::nullopt;
      }
      Wsum += W[i];
      Sx += W[i] * p.X;
      Sy += W[i] * p.Y;
    }
    xMean = Sx / Wsum;
    yMean = Sy / Wsum;
    double top = 0, bottom = 0;
    for (std::size_t i = 0; i < N; ++i) {
      const Measurement& p = points[i];
      const double U = p.X - xMean, V = p.Y - yMean;
      beta[i] = W[i] * (U * sY[i] + b * V * sX[i]);
      top += W[i] * beta[i] * V;
      bottom += W[i] * beta[i] * U;
    }
    const double next = top / bottom;
    if (!std::isfinite(next)) {
      why = beyond;
      return std::nullopt;
    }
    // Settled within a few units of the last place, or where rounding stops
    // the steps from shrinking any further.
    const double step = std::fabs(next - b);
    settled = step <= 8 * epsilon * slopeScale || (step <= 1e-12 * slopeScale && step >= change);
    change = step;
    b = next;
  }
  LineFit line;
  line.iterations = refit;
  line.m = b;
  line.n = yMean - b * xMean;
  // The σ from the adjusted X of the points, x = mean X + β (York's eq. 13).
  double adjustedMean = 0;
  for (std::size_t i = 0; i < N; ++i) adjustedMean += W[i] * (xMean + beta[i]);
  adjustedMean /= Wsum;
  double Suu = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const double u = xMean + beta[i] - adjustedMean;
    Suu += W[i] * u * u;
  }
  const double mVariance = 1 / Suu;
  line.mSigma = std::sqrt(mVariance);
  line.nSigma = std::sqrt(1 / Wsum + adjustedMean * adjustedMean * mVariance);
  line.covariance = -adjustedMean * mVariance;
  for (std::size_t i = 0; i < N; ++i) {
    const Measurement& p = points[i];
    const double residual = p.Y - b * p.X - line.n;
    line.chi2 += residual * residual / (sY[i] + b * b * sX[i]);
  }
  line.ndf = static_cast<int>(N) - 2;
  addScatterFigures(line, false);
  if (!finiteResult(line, why)) return std::nullopt;
  return line;
}

std::optional<LineFit> originFit(const std::vector<Measurement>& points, bool weighted,
                                 std::string& why) {
  if (weighted) {
    if (!canWeigh(points, 1, why)) return std::nullopt;
  } else if (points.empty()) {
    why = fewPoints;
    return std::nullopt;
  } else if (!finitePoints(points, why)) {
    return std::nullopt;
  }
  const std::vector<double> weights =
      weighted ? inverseSquares(points) : std::vector<double>(points.size(), 1);
  double Sxx = 0, Sxy = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Sxx += weights[i] * points[i].X * points[i].X;
    Sxy += weights[i] * points[i].X * points[i].Y;
  }
  if (!(Sxx > 0) || !std::isfinite(Sxx)) {
    why = fitReason::everyXZero;
    return std::nullopt;
  }
  LineFit line;
  line.m = Sxy / Sxx;
  line.mSigma = std::sqrt(1 / Sxx);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double residual = points[i].Y - line.m * points[i].X;
    line.chi2 += weights[i] * residual * residual;
  }
  line.ndf = static_cast<int>(points.size()) - 1;
  addScatterFigures(line, true);
  if (!weighted) line.pValue.reset();
  if (!finiteResult(line, why)) return std::nullopt;
  return line;
}

std::optional<SlopeBounds> slopeBounds(const std::vector<Measurement>& points) {
  if (points.size() < 2) return std::nullopt;
  Measurement left = points.front(), right = points.back();
  if (left.X > right.X) std::swap(left, right);
  // The slope between a point of one rectangle and one of the other is
  // greatest and smallest at corners, as long as the rectangles do not share
  // an X (every line between them then runs left to right).
  if (!(right.X - right.eX / 2 > left.X + left.eX / 2)) return std::nullopt;
  std::optional<SlopeBounds> bounds;
  for (int a = 0; a < 4; ++a) {
    const double x1 = left.X + (a & 1 ? 0.5 : -0.5) * left.eX;
    const double y1 = left.Y + (a & 2 ? 0.5 : -0.5) * left.eY;
    for (int b = 0; b < 4; ++b) {
      const double x2 = right.X + (b & 1 ? 0.5 : -0.5) * right.eX;
      const double y2 = right.Y + (b & 2 ? 0.5 : -0.5) * right.eY;
      const double m = (y2 - y1) / (x2 - x1);
      const SlopeLine line{m, y1 - m * x1};
      if (!std::isfinite(line.m) || !std::isfinite(line.n)) return std::nullopt;
      if (!bounds) {
        bounds = SlopeBounds{line, line};
        continue;
      }
      if (line.m > bounds->greatest.m) bounds->greatest = line;
      if (line.m < bounds->least.m) bounds->least = line;
    }
  }
  return bounds;
}

FurtherFits furtherFits(const std::vector<Measurement>& points) {
  FurtherFits fits;
  fits.points = points;
  fits.ordinary = ordinaryFit(points, fits.ordinaryWhy);
  fits.weighted = weightedFit(points, fits.weightedWhy);
  fits.york = yorkFit(points, fits.yorkWhy);
  fits.origin = originFit(points, false, fits.originWhy);
  fits.weightedOrigin = originFit(points, true, fits.weightedOriginWhy);
  return fits;
}

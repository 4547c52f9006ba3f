/*
 * Fits straight lines to measured points in double precision. Both weighted fits share one solver
 * that takes the weight as a function of a point: the plain fit weighs by eY alone, and the
 * effective-variance fit starts from its result and solves again with weights built from the last
 * slope, until the slope stands still. The points' errors are checked once, before the first
 * solve. The slope bounds use no weights, only the error rectangles of the first and the last
 * point. Failure is an empty optional, and the two fits also say why.
 */
#include "hosts/batch/extra_fits.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <functional>

namespace {

// The straight line fitted with the given weights, its covariance from the
// normal equations, and chi2 with those weights.
std::optional<WeightedLine> fitWithWeights(const std::vector<Measurement>& points,
                                           const std::function<double(const Measurement&)>& weight,
                                           std::string& why) {
  double S = 0, Sx = 0, Sy = 0, Sxx = 0, Sxy = 0;
  for (const Measurement& p : points) {
    const double w = weight(p);
    S += w;
    Sx += w * p.X;
    Sy += w * p.Y;
    Sxx += w * p.X * p.X;
    Sxy += w * p.X * p.Y;
  }
  // Centred about the weighted mean of X, so that large X of small spread do
  // not cancel to nothing.
  const double xMean = Sx / S;
  // With weights of 1 and the points (1, 2), (2, 4), (3, 6) the means are 2 and 4, Sxxc is 2 and
  // Sxyc is 4, so m = 4 / 2 = 2 and n = 4 - 2 * 2 = 0.
  double Sxxc = 0;
  for (const Measurement& p : points) Sxxc += weight(p) * (p.X - xMean) * (p.X - xMean);
  if (!(Sxxc > 0) || !std::isfinite(Sxxc)) {
    why = "the X values leave no line (all equal)";
    return std::nullopt;
  }
  WeightedLine line{};
  const double yMean = Sy / S;
  double Sxyc = 0;
  for (const Measurement& p : points) Sxyc += weight(p) * (p.X - xMean) * (p.Y - yMean);
  line.m = Sxyc / Sxxc;
  line.n = yMean - line.m * xMean;
  // The weighted mean of Y and the slope are uncorrelated, so the variance of n = yMean - m *
  // xMean is the sum of both parts, and its covariance with m comes from the slope's part alone.
  const double mVariance = 1 / Sxxc;
  line.mSigma = std::sqrt(mVariance);
  line.nSigma = std::sqrt(1 / S + xMean * xMean * mVariance);
  line.covariance = -xMean * mVariance;
  line.chi2 = 0;
  for (const Measurement& p : points) {
    const double residual = p.Y - line.m * p.X - line.n;
    line.chi2 += weight(p) * residual * residual;
  }
  line.ndf = static_cast<int>(points.size()) - 2;
  // Two points leave ndf at 0 and no distribution to compare chi2 with, so pValue stays empty. The
  // complement gives the upper tail directly, where 1 - cdf would round a very small probability
  // to 0.
  if (line.ndf > 0)
    line.pValue =
        boost::math::cdf(boost::math::complement(boost::math::chi_squared(line.ndf), line.chi2));
  for (double v : {line.m, line.n, line.mSigma, line.nSigma, line.covariance, line.chi2})
    if (!std::isfinite(v)) {
      why = "the result is beyond the range of a double";
      return std::nullopt;
    }
  return line;
}

// An eY of 0 would make the weight 1/eY² infinite. eX is checked here too, because the refits of
// the effective variance use it without a check of their own.
bool canWeigh(const std::vector<Measurement>& points, std::string& why) {
  if (points.size() < 2) {
    why = "fewer than two points";
    return false;
  }
  for (const Measurement& p : points)
    if (!(p.eY != 0) || !std::isfinite(p.eY) || !std::isfinite(p.eX)) {
      why = "an eY of 0 gives no weight";
      return false;
    }
  return true;
}

}  // namespace

std::optional<WeightedLine> weightedFit(const std::vector<Measurement>& points, std::string& why) {
  if (!canWeigh(points, why)) return std::nullopt;
  return fitWithWeights(
      points, [](const Measurement& p) { return 1 / (p.eY * p.eY); }, why);
}

std::optional<WeightedLine> effectiveVarianceFit(const std::vector<Measurement>& points,
                                                 std::string& why) {
  // Passing this fit also clears the points for the refits: their divisor eY² + m²·eX² is never
  // smaller than eY².
  std::optional<WeightedLine> line = weightedFit(points, why);
  if (!line) return std::nullopt;
  constexpr int mostRefits = 100;
  for (int refit = 1; refit <= mostRefits; ++refit) {
    const double m = line->m;
    std::optional<WeightedLine> next = fitWithWeights(
        points, [m](const Measurement& p) { return 1 / (p.eY * p.eY + m * m * p.eX * p.eX); }, why);
    if (!next) return std::nullopt;
    next->iterations = refit;
    // The tolerance is relative: for m = 2 it is 8 * 2^-52, about 1.8e-15. When every eX is 0 the
    // first refit repeats the same weights and settles at once, with iterations at 1.
    const bool settled = std::fabs(next->m - m) <= 4 * 0x1p-52 * std::fabs(m) || next->m == m;
    line = next;
    if (settled) return line;
  }
  why = "the effective-variance fit does not settle";
  return std::nullopt;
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
  // Bit 0 of a and b picks the left or right edge, bit 1 the lower or upper one, which gives 16
  // lines. For centres (0, 0) and (10, 10) with every error 2, the greatest slope runs from (1,
  // -1) to (9, 11), 12 / 8 = 1.5, and the least from (-1, 1) to (11, 9), 8 / 12 = 0.67.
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

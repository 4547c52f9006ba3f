/*
 * Works further figures from a line already fitted, and leaves a figure empty where its divisor
 * would be 0.
 */
#include "analysis/fit_statistics.h"

#include <cmath>

std::optional<double> scaledCovariance(const LineFit& line) {
  // An empty nSigmaScaled tells a line through the origin, whose ndf may well be above 0.
  if (line.ndf <= 0 || !line.nSigmaScaled) return std::nullopt;
  return line.covariance * (line.chi2 / line.ndf);
}

std::optional<double> correlation(const LineFit& line) {
  const double product = line.mSigma * line.nSigma;
  if (!(product > 0) || !std::isfinite(product)) return std::nullopt;
  return line.covariance / product;
}

OriginFigures originFigures(const std::vector<Measurement>& points, const LineFit& origin) {
  OriginFigures figures;
  double sumSquares = 0, residualSquares = 0;
  for (const Measurement& p : points) {
    const double residual = p.Y - origin.m * p.X;
    residualSquares += residual * residual;
    sumSquares += p.Y * p.Y;
  }
  // originFit sets ndf to N − 1, so a single point gives no residual SD.
  if (origin.ndf > 0) figures.residualSd = std::sqrt(residualSquares / origin.ndf);
  if (sumSquares > 0) figures.rSquared = 1 - residualSquares / sumSquares;
  return figures;
}

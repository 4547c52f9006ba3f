// Figures of a fitted line beyond its σ: how m and n vary together, and how
// well a line through the origin follows the points.
#pragma once
#include <optional>
#include <vector>

#include "analysis/further_fits.h"

// cov(m,n) with the σ scaled by √(chi2/ndf): the covariance times chi2/ndf;
// nothing for ndf = 0 or a line through the origin.
std::optional<double> scaledCovariance(const LineFit& line);

// ρ(m,n) = cov(m,n) / (σ(m)·σ(n)), the same scaled or not; nothing where a σ
// is 0 (a line through the origin has no σ(n)).
std::optional<double> correlation(const LineFit& line);

// The unweighted line through the origin: the residual standard deviation
// √(Σ residual² / (N − 1)) and the uncentred R² = 1 − Σ residual² / Σ Y²,
// as a line without intercept is judged (NIST's NoInt figures).
struct OriginFigures {
  std::optional<double> residualSd, rSquared;
};
OriginFigures originFigures(const std::vector<Measurement>& points, const LineFit& origin);

#include "analysis/fit_status.h"

#include <algorithm>
#include <cmath>

#include "labdata/csv_text.h"
#include "table/data_set.h"

namespace {

// A difference the stored single itself cannot tell from rounding: about a
// unit of its seventh significant digit, of the size of the terms the figure
// comes from.
constexpr double singleDigits = 1e-6;

bool beyond(double faithful, double exact, double statedError, double scale) {
  return std::fabs(faithful - exact) > std::max(std::fabs(statedError), singleDigits * scale);
}

}  // namespace

bool faithfulLosesDigits(const OrdinaryFit& exact, const std::vector<Measurement>& points) {
  if (std::fabs(dataSet.r) > 1) return true;
  // The screen shows r to seven digits: a difference beyond a unit of the
  // sixth makes them wrong (1 − r of pressures in Pa 16 times too small).
  if (exact.rSquared) {
    const double r = std::copysign(std::sqrt(std::max(0.0, *exact.rSquared)), exact.line.m);
    if (std::fabs(dataSet.r - r) > singleDigits) return true;
  }
  double xLargest = 0;
  for (const Measurement& p : points) xLargest = std::max(xLargest, std::fabs(p.X));
  const double m = exact.line.m, n = exact.line.n;
  // n is what is left of Y after m·X: its digits are those of the larger.
  return beyond(dataSet.m, m, dataSet.slopeError, std::fabs(m)) ||
         beyond(dataSet.n, n, dataSet.interceptError, std::fabs(n) + std::fabs(m) * xLargest);
}

FitFigures shownFigures(FitOutcome outcome) {
  FitFigures figures;
  switch (outcome) {
    case FitOutcome::NoLine: figures.status = "no line"; return figures;
    case FitOutcome::BeyondSingle: figures.status = "beyond a single"; return figures;
    case FitOutcome::NoCorrelation: figures.status = "no correlation"; break;
    case FitOutcome::NegativeUnderRoot: figures.status = "r not computable (rounding)"; break;
    default: figures.status = "ok"; break;
  }
  figures.m = numberField(dataSet.m);
  figures.n = numberField(dataSet.n);
  figures.slopeError = numberField(dataSet.slopeError);
  figures.interceptError = numberField(dataSet.interceptError);
  if (outcome == FitOutcome::Complete) figures.r = numberField(dataSet.r);
  if (outcome == FitOutcome::Complete || outcome == FitOutcome::NegativeUnderRoot) {
    const std::vector<Measurement> points = dataSetMeasurements();
    std::string why;
    figures.exact = ordinaryFit(points, why);
    // Every X the same, at whatever magnitude: the single sums left a line
    // where there is none.
    if (!figures.exact) {
      figures.status = "no line (rounding)";
      figures.losesDigits = true;
      return figures;
    }
    if (dataSet.N != std::floor(dataSet.N)) {
      figures.status = "N not whole";
      figures.fractionalN = true;
      return figures;
    }
    figures.losesDigits =
        outcome == FitOutcome::NegativeUnderRoot || faithfulLosesDigits(*figures.exact, points);
    if (figures.losesDigits && outcome == FitOutcome::Complete) figures.status = "rounding";
  }
  return figures;
}

std::vector<Measurement> dataSetMeasurements() {
  std::vector<Measurement> points;
  for (float i = 1; walksPoint(i, dataSet.N); i = i + 1) {
    const int p = static_cast<int>(i);
    points.push_back({dataSet.X[p], dataSet.eX[p], dataSet.Y[p], dataSet.eY[p]});
  }
  return points;
}

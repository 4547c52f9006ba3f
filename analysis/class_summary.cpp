/*
 * Scores one value against a reference, looks for values that stand apart within a class, and
 * words the flags that hold. The outlier rule takes a median twice: of the values, then of their
 * distances from it.
 */
#include "analysis/class_summary.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes a copy because nth_element reorders it; the list must not be empty. For an even count the
// lower middle is the largest value before half: {1, 2, 3, 10} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
  const std::size_t half = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half),
                   values.end());
  const double upper = values[half];
  if (values.size() % 2) return upper;
  return (*std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half)) +
          upper) /
         2;
}

}  // namespace

std::optional<double> zScore(double value, std::optional<double> sigma, double reference) {
  if (!sigma || !(*sigma > 0)) return std::nullopt;
  return (value - reference) / *sigma;
}

std::vector<bool> robustOutliers(const std::vector<double>& values) {
  std::vector<bool> outliers(values.size(), false);
  if (values.size() < 4) return outliers;
  const double middle = median(values);
  std::vector<double> deviations;
  for (double v : values) deviations.push_back(std::fabs(v - middle));
  const double mad = median(deviations);
  if (!(mad > 0) || !std::isfinite(mad)) return outliers;
  // Marks a value further from the median than 3.5 / 0.6745, about 5.19, times the MAD.
  for (std::size_t i = 0; i < values.size(); ++i)
    outliers[i] = 0.6745 * std::fabs(values[i] - middle) / mad > 3.5;
  return outliers;
}

std::string flagsText(const ClassFlags& flags) {
  std::string text;
  const auto add = [&](bool set, const char* word) {
    if (set) text += (text.empty() ? "" : "; ") + std::string(word);
  };
  add(flags.rounding, "rounding");
  add(flags.fractionalN, "N not whole");
  add(flags.fewPoints, "N < 3");
  add(flags.noFit, "no fit");
  add(flags.lowP, "p < 0.01");
  add(flags.farFromReference, "|z| > 3");
  add(flags.outlier, "outlier");
  return text;
}

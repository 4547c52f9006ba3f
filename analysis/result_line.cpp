/*
 * Turns a value and its σ into report text, leaving the rounding to roundedByUsualRule and adding
 * the name, brackets and unit around it.
 */
#include "analysis/result_line.h"

#include "analysis/result_text.h"

namespace {

std::string withUnit(const std::string& text, const std::string& unit) {
  return unit.empty() ? text : text + " " + unit;
}

}  // namespace

std::string resultLine(const std::string& name, double value, double sigma,
                       const std::string& unit) {
  const RoundedResult rounded = roundedByUsualRule(value, sigma);
  std::string text = roundedText(rounded);
  // "(337.1 ± 0.6) Pa/K": the unit is the pair's, not the σ's.
  if (!unit.empty() && rounded.exponent.empty()) text = "(" + text + ")";
  return name + " = " + withUnit(text, unit);
}

std::string intervalText(double value, double sigma, double halfWidth, const std::string& unit) {
  // Both ends round by sigma, not by halfWidth: 337.1 ± 1.5 with sigma 0.6 keeps one decimal,
  // giving 335.6 and 338.6.
  const RoundedResult low = roundedByUsualRule(value - halfWidth, sigma);
  const RoundedResult high = roundedByUsualRule(value + halfWidth, sigma);
  return "de " + low.value + low.exponent + " a " + withUnit(high.value + high.exponent, unit);
}

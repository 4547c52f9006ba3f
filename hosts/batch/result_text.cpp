/*
 * Turns figures into decimal text: to seven significant digits, to the shortest text that reads
 * back as the same double, or as a value rounded to the place its uncertainty sets. The
 * fixed-precision texts go through one helper, which takes the sign off a zero.
 */
#include "hosts/batch/result_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string formatted(const char* format, int digits, double value) {
  char text[512];
  std::snprintf(text, sizeof text, format, digits, value);
  std::string s = text;
  // A value that rounds to zero is 0, without a sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

}  // namespace

std::string sevenDigits(double value) { return formatted("%.*g", 7, value); }

std::string allDigits(std::optional<double> value) {
  if (!value) return "";
  char text[64];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, *value);
  std::string s(text, end.ptr);
  if (s == "-0") s = "0";
  return s;
}

RoundedResult roundedByUsualRule(double value, double uncertainty) {
  const double u = std::fabs(uncertainty);
  if (!(u > 0) || !std::isfinite(u) || !std::isfinite(value))
    return {sevenDigits(value), sevenDigits(uncertainty)};
  // Its first two figures, as decimal text: a leading 1 keeps both.
  char figures[64];
  std::snprintf(figures, sizeof figures, "%.1e", u);
  // With two figures the last kept place is one below the exponent: 0.15 gives 1.5e-01, so place
  // is -2 and two decimals stay.
  int place = std::atoi(std::strchr(figures, 'e') + 1) - 1;
  if (figures[0] != '1') {
    std::snprintf(figures, sizeof figures, "%.0e", u);
    place = std::atoi(std::strchr(figures, 'e') + 1);
    if (figures[0] == '1') --place;  // 9.6 became 1e+01: "10", the place of 9.6's units
  }
  if (place < 0) return {formatted("%.*f", -place, value), formatted("%.*f", -place, u)};
  // From the units up there are no decimals to cut, so both are rounded to multiples of unit: 1234
  // with 234 gives 1200 and 200.
  const double unit = std::pow(10.0, place);
  return {formatted("%.*f", 0, std::nearbyint(value / unit) * unit),
          formatted("%.*f", 0, std::nearbyint(u / unit) * unit)};
}

#include "analysis/result_text.h"

#include <algorithm>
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
#ifdef __EMSCRIPTEN__
  // Its libc++ writes no double with to_chars: the fewest digits that read
  // back the same (the page's report shows no such column, the same digits).
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, *value);
    if (std::strtod(text, nullptr) == *value) break;
  }
  std::string s = text;
#else
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, *value);
  std::string s(text, end.ptr);
#endif
  if (s == "-0") s = "0";
  return s;
}

RoundedResult roundedByUsualRule(double value, double uncertainty) {
  const double u = std::fabs(uncertainty);
  if (!(u > 0) || !std::isfinite(u) || !std::isfinite(value))
    return {sevenDigits(value), sevenDigits(uncertainty), ""};
  // Its first two figures, as decimal text: a leading 1 keeps both.
  char figures[64];
  std::snprintf(figures, sizeof figures, "%.1e", u);
  int place = std::atoi(std::strchr(figures, 'e') + 1) - 1;
  if (figures[0] != '1') {
    std::snprintf(figures, sizeof figures, "%.0e", u);
    place = std::atoi(std::strchr(figures, 'e') + 1);
    if (figures[0] == '1') --place;  // 9.6 became 1e+01: "10", the place of 9.6's units
  }
  const double unit = std::pow(10.0, place);
  RoundedResult plain;
  if (place < 0) {
    plain = {formatted("%.*f", -place, value), formatted("%.*f", -place, u), ""};
  } else {
    plain = {formatted("%.*f", 0, std::nearbyint(value / unit) * unit),
             formatted("%.*f", 0, std::nearbyint(u / unit) * unit), ""};
  }
  constexpr std::size_t longestPlain = 9;
  if (plain.value.size() <= longestPlain && plain.uncertainty.size() <= longestPlain) return plain;

  // Both as counts of the last place's unit, written with the first figure of
  // the value (of the uncertainty, where the value rounds to 0) before the
  // point.
  const std::string valueUnits = formatted("%.*f", 0, std::fabs(std::nearbyint(value / unit)));
  const std::string uncertaintyUnits = formatted("%.*f", 0, std::nearbyint(u / unit));
  const std::size_t leading = valueUnits == "0" ? uncertaintyUnits.size() : valueUnits.size();
  const auto mantissa = [&](std::string units) {
    if (units.size() < leading) units.insert(0, leading - units.size(), '0');
    if (leading > 1) units.insert(1, ".");
    return units;
  };
  const bool negative = value < 0 && valueUnits.find_first_not_of('0') != std::string::npos;
  char power[16];
  std::snprintf(power, sizeof power, "e%+03d", place + static_cast<int>(leading) - 1);
  return {(negative ? "-" : "") + mantissa(valueUnits), mantissa(uncertaintyUnits), power};
}

std::string roundedText(const RoundedResult& rounded) {
  const std::string pair = rounded.value + " ± " + rounded.uncertainty;
  return rounded.exponent.empty() ? pair : "(" + pair + ")" + rounded.exponent;
}

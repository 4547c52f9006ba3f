// How the batch tool writes results in double precision: seven significant
// digits for tables, and value ± uncertainty rounded as lab reports round them.
#pragma once
#include <optional>
#include <string>

// Seven significant digits, no trailing zeros ("0.3107143", "1.5e-08").
std::string sevenDigits(double value);

// The shortest text that reads back as the same double ("1.0021168180204499",
// "0.1", "1e-08"), for tables that other programs read; empty for nothing.
std::string allDigits(std::optional<double> value);

struct RoundedResult {
  std::string value;
  std::string uncertainty;
  // "" or a power of ten that both are in ("e-07": 2.30 ± 0.02 stands for
  // (2.30 ± 0.02)e-07), where plain decimals would run past nine characters.
  std::string exponent;
};

// The uncertainty to one significant figure, or two when its first figure is a
// 1 (0.14, 0.19; 0.23 -> 0.2; 0.96 -> 1.0; 9.6 -> 10), and the value to the
// same decimal place (1.7532 ± 0.14 -> 1.75 ± 0.14; 1234.5 ± 260 -> 1200 ± 300;
// 2.3e-7 ± 2e-9 -> (2.30 ± 0.02)e-07). An uncertainty of 0, or one or a value
// that is not finite, leaves both as sevenDigits gives them.
RoundedResult roundedByUsualRule(double value, double uncertainty);

// "1.75 ± 0.14", or "(2.30 ± 0.02)e-07" with a power of ten.
std::string roundedText(const RoundedResult& rounded);

// A fit's figures as the report writes them, rounded with their units.
#include "analysis/result_line.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultLine, RoundedToTheUncertaintyWithTheUnit) {
  const struct {
    double value, sigma;
    const char* unit;
    const char* line;
  } cases[] = {
      {337.0812, 0.61, "Pa/K", "m = (337.1 ± 0.6) Pa/K"},
      {0.52347, 0.0149, "m/s", "m = (0.523 ± 0.015) m/s"},  // 0.0149: two figures, a 1 leads
      {0.52347, 0.15, "", "m = 0.52 ± 0.15"},               // no unit, no parentheses
      {123.456, 9.96, "N", "m = (123 ± 10) N"},             // 9.96 rounds up to 10
      {4.5678e-4, 1.2e-5, "A/V", "m = (0.000457 ± 0.000012) A/V"},
      {2.30123e-7, 2.2e-9, "C/V", "m = (2.30 ± 0.02)e-07 C/V"},  // a power of ten out
      {6.02214e23, 3e19, "", "m = (6.0221 ± 0.0003)e+23"},
      {-0.0004, 0.03, "Pa", "m = (0.00 ± 0.03) Pa"},
  };
  for (const auto& c : cases) EXPECT_EQ(resultLine("m", c.value, c.sigma, c.unit), c.line);
}

TEST(ResultLine, IntervalEndsAtTheValuesPlace) {
  EXPECT_EQ(intervalText(337.0812, 0.61, 1.57, "Pa/K"), "de 335.5 a 338.7 Pa/K");
  EXPECT_EQ(intervalText(0.5, 0.15, 1.9, ""), "de -1.40 a 2.40");
  EXPECT_EQ(intervalText(2.30123e-7, 2.2e-9, 5e-9, "C/V"), "de 2.25e-07 a 2.35e-07 C/V");
}

}  // namespace

// The batch tool's further results: rounding by the usual rule, seven-digit
// text, the lines through the error rectangles and the cases where the
// weighted fits give nothing. (The fits' values are checked against an
// independent computation by the batch test.)
#include <gtest/gtest.h>

#include <cmath>

#include "hosts/batch/extra_fits.h"
#include "hosts/batch/result_text.h"

namespace {

struct RoundingCase {
  double value, uncertainty;
  const char* shownValue;
  const char* shownUncertainty;
};

TEST(UsualRounding, UncertaintyToOneOrTwoFiguresValueToTheSamePlace) {
  const RoundingCase kCases[] = {
      {1.7532, 0.14, "1.75", "0.14"},   // a leading 1 keeps two figures
      {1.7532, 0.19, "1.75", "0.19"},   // even where one figure would read 0.2
      {1.7532, 0.23, "1.8", "0.2"},     // otherwise one
      {1.7532, 0.96, "1.8", "1.0"},     // rounds up to a leading 1: "1.0"
      {123.456, 9.6, "123", "10"},      // and "10" at the units
      {1234.5, 260, "1200", "300"},     // places left of the point
      {-0.0004, 0.03, "0.00", "0.03"},  // no sign on a value that rounds to 0
      {2.2e-5, 3.4e-6, "0.000022", "0.000003"},
      {-9.999943e-2, 0.025, "-0.10", "0.03"},
      {5, 0, "5", "0"},  // nothing to round to
  };
  for (const RoundingCase& c : kCases) {
    SCOPED_TRACE(std::to_string(c.value) + " +- " + std::to_string(c.uncertainty));
    const RoundedResult r = roundedByUsualRule(c.value, c.uncertainty);
    EXPECT_EQ(r.value, c.shownValue);
    EXPECT_EQ(r.uncertainty, c.shownUncertainty);
  }
}

TEST(SevenDigits, SignificantDigitsWithoutTrailingZeros) {
  EXPECT_EQ(sevenDigits(0.31071428), "0.3107143");
  EXPECT_EQ(sevenDigits(2.0), "2");
  EXPECT_EQ(sevenDigits(-1.5e-8), "-1.5e-08");
  EXPECT_EQ(sevenDigits(12345678.0), "1.234568e+07");
}

TEST(SlopeBounds, CornersOfTheFirstAndLastRectangles) {
  // Rectangles 1 ± 0.1, 2 ± 0.2 and 3 ± 0.1, 6 ± 0.3 (half of each full error).
  const std::vector<Measurement> points = {{1, 0.2, 2, 0.4}, {2, 0.2, 5, 0.4}, {3, 0.2, 6, 0.6}};
  const auto bounds = slopeBounds(points);
  ASSERT_TRUE(bounds);
  EXPECT_DOUBLE_EQ(bounds->greatest.m, (6.3 - 1.8) / (2.9 - 1.1));
  EXPECT_DOUBLE_EQ(bounds->greatest.n, 1.8 - bounds->greatest.m * 1.1);
  EXPECT_DOUBLE_EQ(bounds->least.m, (5.7 - 2.2) / (3.1 - 0.9));
  // A falling line, the last point on the left: the greatest slope is the one
  // nearest to level, across the widest span.
  const std::vector<Measurement> falling = {{3, 0.2, 2, 0.4}, {1, 0.2, 6, 0.6}};
  const auto down = slopeBounds(falling);
  ASSERT_TRUE(down);
  EXPECT_DOUBLE_EQ(down->greatest.m, (2.2 - 5.7) / (3.1 - 0.9));
  EXPECT_DOUBLE_EQ(down->least.m, (1.8 - 6.3) / (2.9 - 1.1));
  // Rectangles that share an X leave no bound.
  EXPECT_FALSE(slopeBounds({{1, 2, 2, 0.4}, {2, 2, 5, 0.4}}));
  EXPECT_FALSE(slopeBounds({{1, 0, 2, 0}}));
}

TEST(WeightedFits, NothingWithoutWeightsOrLine) {
  std::string why;
  EXPECT_FALSE(weightedFit({{1, 0, 2, 0.1}, {2, 0, 4, 0}}, why));
  EXPECT_EQ(why, "an eY of 0 gives no weight");
  EXPECT_FALSE(weightedFit({{2, 0, 2, 0.1}, {2, 0, 4, 0.1}}, why));
  EXPECT_EQ(why, "the X values leave no line (all equal)");
  EXPECT_FALSE(effectiveVarianceFit({{1, 0.1, 2, 0.1}}, why));
  EXPECT_EQ(why, "fewer than two points");
  // Two points: the line through them, no degrees of freedom, no p-value.
  const auto two = weightedFit({{1, 0, 2, 0.1}, {3, 0, 6, 0.2}}, why);
  ASSERT_TRUE(two);
  EXPECT_DOUBLE_EQ(two->m, 2);
  EXPECT_EQ(two->ndf, 0);
  EXPECT_FALSE(two->pValue);
}

}  // namespace

// The batch tool's further fits: the lines through the error rectangles and
// the cases where the weighted fits give nothing. (Their values are checked
// against an independent computation by tests/batch-test.)
#include "hosts/batch/extra_fits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

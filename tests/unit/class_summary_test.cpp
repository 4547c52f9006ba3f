// The rule that marks a class's odd result: by the median and the MAD, so
// that the odd one cannot hide itself by widening the spread it is judged by.
#include "analysis/class_summary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RobustOutliers, MarksOnlyWhatStandsApartFromTheMiddle) {
  const struct {
    const char* what;
    std::vector<double> slopes;
    std::vector<bool> marked;
  } cases[] = {
      {"a slope in cm among slopes in m",
       {25.5, 25.1, 26.2, 24.0, 24.7, 24.3, 24.5, 2.52},
       {false, false, false, false, false, false, false, true}},
      // A mean and standard deviation would mark neither: the two widen the spread.
      {"two far ones among six",
       {9.8, 9.7, 9.9, 9.8, 9.75, 9.85, 98, 0.98},
       {false, false, false, false, false, false, true, true}},
      {"an ordinary spread", {9.6, 9.7, 9.9, 10.1, 9.8, 10.0}, std::vector<bool>(6, false)},
      {"too few to judge", {1, 1.1, 50}, {false, false, false}},
      {"most alike: no spread to judge by", {2, 2, 2, 2, 7}, std::vector<bool>(5, false)},
  };
  for (const auto& c : cases) EXPECT_EQ(robustOutliers(c.slopes), c.marked) << c.what;
}

TEST(ClassFlags, InTheTablesOrder) {
  ClassFlags flags;
  EXPECT_EQ(flagsText(flags), "");
  flags.outlier = flags.fewPoints = flags.rounding = flags.noFit = flags.fractionalN = true;
  EXPECT_EQ(flagsText(flags), "rounding; N not whole; N < 3; no fit; outlier");
  EXPECT_FALSE(zScore(1, 0.0, 1));
  EXPECT_DOUBLE_EQ(*zScore(26, 0.5, 25), 2);
}

}  // namespace

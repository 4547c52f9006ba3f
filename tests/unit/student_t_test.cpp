// Student's t against a printed table of t(0.975; ndf), as statistics books
// give it to three decimals.
#include "analysis/student_t.h"

#include <gtest/gtest.h>

namespace {

TEST(StudentT, TwoSided95PercentForOneToThirtyDegrees) {
  const double printed[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                            2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                            2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
  for (int ndf = 1; ndf <= 30; ++ndf) {
    ASSERT_TRUE(studentT95(ndf)) << ndf;
    EXPECT_NEAR(*studentT95(ndf), printed[ndf - 1], 5e-4) << ndf;
  }
  EXPECT_NEAR(*studentT95(100000), 1.960, 5e-4);
  EXPECT_FALSE(studentT95(0));
  EXPECT_FALSE(studentT95(-3));
}

}  // namespace

// The drawn plots' axes: round ticks over the data, labels to the step's
// place, a power of ten taken out of large and small values.
#include "report/plot_axes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RoundAxis, TicksAtOneTwoOrFiveTimesAPowerOfTen) {
  const struct {
    double low, high;
    double from, to, step;
    std::vector<std::string> labels;
    const char* note = "";
  } cases[] = {
      {0.13, 0.97, 0, 1, 0.2, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      {2014.6, 2024.4, 2014, 2026, 2, {"2014", "2016", "2018", "2020", "2022", "2024", "2026"}},
      {-0.043,
       0.038,
       -0.06,
       0.04,
       0.02,
       {"-0.06", "-0.04", "-0.02", "0.00", "0.02", "0.04"}},  // 0 reads "0.00", not "-0.00"
      {100500, 102500, 100500, 102500, 500, {"100500", "101000", "101500", "102000", "102500"}},
      {2.1e-7, 2.9e-7, 2e-7, 3e-7, 2e-8, {"2.0", "2.2", "2.4", "2.6", "2.8", "3.0"}, " (×10⁻⁷)"},
      {3e7, 9e7, 3e7, 9e7, 1e7, {"3", "4", "5", "6", "7", "8", "9"}, " (×10⁷)"},
      {5, 5, 4.4, 5.6, 0.2, {}},  // no spread: widened about the value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
    const RoundAxis axis = roundAxis(c.low, c.high);
    EXPECT_NEAR(axis.from, c.from, c.step * 1e-9);
    EXPECT_NEAR(axis.to, c.to, c.step * 1e-9);
    EXPECT_NEAR(axis.step, c.step, c.step * 1e-9);
    EXPECT_LE(axis.from, c.low);
    EXPECT_GE(axis.to, c.high);
    if (!c.labels.empty()) {
      std::vector<std::string> labels;
      for (double tick : axis.ticks) labels.push_back(tickLabel(axis, tick));
      EXPECT_EQ(labels, c.labels);
    }
    EXPECT_EQ(powerNote(axis), c.note);
  }
}

}  // namespace

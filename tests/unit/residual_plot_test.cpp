// The report's plot of residuals: its frame stays whole around the plot area
// with the scale's labels beside it.
#include "report/residual_plot.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "table/data_set.h"

namespace {

TEST(ResidualPlot, LabelsLeaveTheFrameWhole) {
  pc::installHost({});
  pc::setMode();
  clearDataSet();
  dataSet.abscissaTitle = "Intensidad (A)";
  const std::vector<Measurement> points = {
      {0.01, 0.001, 0.48, 0.05}, {0.04, 0.001, 1.9, 0.05}, {0.1, 0.002, 4.69, 0.1}};
  drawResidualPlot(points, *residualPlotOf(furtherFits(points)));
  const std::uint8_t* pixels = pc::screenPixels();
  const auto at = [&](int x, int y) { return pixels[y * pc::screenWidth + x]; };
  // The frame is light blue (9): its top and bottom are the rows mostly of it.
  constexpr std::uint8_t frame = 9;
  std::vector<int> lines;
  for (int y = 0; y < pc::screenHeight; ++y) {
    int count = 0;
    for (int x = 0; x < pc::screenWidth; ++x) count += at(x, y) == frame;
    if (count > pc::screenWidth / 2) lines.push_back(y);
  }
  ASSERT_EQ(lines.size(), 2u);
  const int top = lines[0], bottom = lines[1];
  int left = 0, right = pc::screenWidth - 1;
  while (at(left, top) != frame) ++left;
  while (at(right, top) != frame) --right;
  for (int x = left; x <= right; ++x) {
    EXPECT_EQ(at(x, top), frame) << "the top at x = " << x;
    EXPECT_EQ(at(x, bottom), frame) << "the bottom at x = " << x;
  }
  for (int y = top; y <= bottom; ++y) {
    EXPECT_EQ(at(left, y), frame) << "the left side at y = " << y;
    EXPECT_EQ(at(right, y), frame) << "the right side at y = " << y;
  }
}

}  // namespace

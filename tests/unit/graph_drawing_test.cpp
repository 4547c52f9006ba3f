// The graph screen: the plot area, axes, fitted line, ticks, error rectangles,
// marks and labels, as pixels and text cells; the drawing against plain
// point-by-point loops for many ranges.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "graph/graph_labels.h"
#include "graph/plot_contents.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/extended.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/print.h"
#include "platform/snapshot.h"
#include "screens.h"
#include "table/data_set.h"
#include "table/single.h"
#include "tests/unit/graph_fixture.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_files.h"
#include "tests/unit/test_host.h"

using pc::Extended;

namespace {

// Where a world point lands on the screen graph: the plot area spans columns
// 80-600 and rows 50-230, the smaller end of each range at the left or bottom.
long long columnOf(float x) {
  const Extended lo = std::fmin(dataSet.xMin, dataSet.xMax),
                 hi = std::fmax(dataSet.xMin, dataSet.xMax);
  return pc::llrint(80 + (x - lo) * 520 / (hi - lo));
}
long long rowOf(float y) {
  const Extended lo = std::fmin(dataSet.yMin, dataSet.yMax),
                 hi = std::fmax(dataSet.yMin, dataSet.yMax);
  return pc::llrint(50 + (hi - y) * 180 / (hi - lo));
}
int atWorld(float x, float y) {
  return pixelAt(static_cast<int>(columnOf(x)), static_cast<int>(rowOf(y)));
}

void addPoint(float X, float eX, float Y, float eY) {
  const int i = static_cast<int>(dataSet.N) + 1;
  dataSet.X[i] = X;
  dataSet.eX[i] = eX;
  dataSet.Y[i] = Y;
  dataSet.eY[i] = eY;
  dataSet.N = static_cast<float>(i);
}

int countInPlot(int attribute) {
  int count = 0;
  for (int y = 50; y <= 230; ++y)
    for (int x = 80; x <= 600; ++x) count += pixelAt(x, y) == attribute;
  return count;
}

// --- the picture ---

TEST_F(GraphTest, ClearedScreenPlotAreaFillAndBorder) {
  pc::viewport(0, 0, 639, 349, 4);  // whatever was on the screen before
  pc::resetViewport();
  setRanges(0, 10, 0, 10);
  EXPECT_EQ(graphDrawing().run, &coordinateReadout);
  EXPECT_EQ(pixelAt(620, 300), 0);  // cleared outside the graph area
  EXPECT_EQ(pixelAt(605, 100), 0);  // the graph area, black
  for (auto [x, y] : {std::pair{81, 51}, {599, 229}, {300, 120}}) EXPECT_EQ(pixelAt(x, y), 1) << x;
  for (auto [x, y] : {std::pair{79, 100}, {601, 100}, {300, 49}, {300, 231}, {79, 49}, {601, 231}})
    EXPECT_EQ(pixelAt(x, y), 3) << x << "," << y;
  EXPECT_EQ(pixelAt(78, 100), 0);
  EXPECT_EQ(pixelAt(602, 100), 0);
}

TEST_F(GraphTest, BothAxesWithWhiteTicks) {
  setRanges(-5, 10, -2, 8);
  graphDrawing();
  const long long axisColumn = columnOf(0), axisRow = rowOf(0);
  ASSERT_EQ(axisColumn, 253);
  ASSERT_EQ(axisRow, 194);
  // X ticks at k for k = -5 ... 10, white on the black axis line.
  std::vector<long long> tickColumns;
  for (int k = -5; k <= 10; ++k) {
    tickColumns.push_back(columnOf(static_cast<float>(k)));
    EXPECT_EQ(pixelAt(static_cast<int>(tickColumns.back()), 194), 15) << "x tick " << k;
  }
  for (int x = 81; x < 600; ++x) {
    bool tick = false;
    for (long long c : tickColumns) tick = tick || c == x;
    if (!tick && x != axisColumn) {
      EXPECT_EQ(pixelAt(x, 194), 0) << "x axis at column " << x;
    }
  }
  // Y ticks at k·8/10 for k = -2 ... 8: -1.6, -0.8, ..., 6.4; none at 7.2 or 8.
  std::vector<long long> tickRows;
  for (int k = -2; k <= 8; ++k) tickRows.push_back(rowOf(static_cast<float>(k * 0.8L)));
  for (long long r : tickRows)
    EXPECT_EQ(pixelAt(253, static_cast<int>(r)), 15) << "y tick row " << r;
  for (int y = 51; y < 230; ++y) {
    bool tick = false;
    for (long long r : tickRows) tick = tick || r == y;
    if (!tick && y != axisRow) {
      EXPECT_EQ(pixelAt(253, y), 0) << "y axis at row " << y;
    }
  }
  EXPECT_EQ(pixelAt(253, static_cast<int>(rowOf(7.2f))), 0);
  EXPECT_EQ(pixelAt(253, 50), 0);  // yMax: the axis reaches the top, no tick there
  EXPECT_EQ(pixelAt(252, 100), 1);
  EXPECT_EQ(pixelAt(254, 100), 1);
  EXPECT_EQ(pixelAt(100, 193), 1);
  EXPECT_EQ(pixelAt(100, 195), 1);
}

TEST_F(GraphTest, YAxisOutsideTheRangeIsNotDrawn) {
  setRanges(1, 10, 0, 10);
  graphDrawing();
  // The column of x = 1 is the plot's left edge; x = 0 is off to the left.
  for (int y = 50; y < 230; ++y) EXPECT_EQ(pixelAt(80, y), 1) << y;
  // The X axis at the bottom row, with ticks at 1, 2, ..., 10.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(atWorld(static_cast<float>(k), 0), 15) << k;
  EXPECT_EQ(countInPlot(15), 10);
}

TEST_F(GraphTest, TickRuleUsesTheCounterRangeNotZeroToTen) {
  struct Case {
    float xMax;
    std::vector<float> ticks;  // where the X ticks are seen
  };
  const Case cases[] = {
      {5, {0, 0.5f, 1, 1.5f, 2, 2.5f}},  // k = 0 ... 5: only up to half the range
      {100, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},  // k = 0 ... 100, the rest beyond
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xMax);
    pc::setMode();
    setRanges(0, c.xMax, -1, 1);  // Y ticks at -0.1, 0, 0.1 on column 80
    graphDrawing();
    int white = 0;
    for (int x = 80; x <= 600; ++x) white += pixelAt(x, static_cast<int>(rowOf(0))) == 15;
    // The Y tick of k = 0 shares its pixel with the X tick of k = 0.
    EXPECT_EQ(white, static_cast<int>(c.ticks.size()));
    for (float t : c.ticks) EXPECT_EQ(atWorld(t, 0), 15) << t;
  }
}

TEST_F(GraphTest, NegativeYMaxShowsNoYTicks) {
  setRanges(-5, 5, -10, -2);
  graphDrawing();
  // The ticks fall at k·(-2)/10 for k = -10 ... -2, that is 0.4 ... 2: above
  // the range. y = 0 is above it too, so no X axis and no X ticks.
  EXPECT_EQ(countInPlot(15), 0);
  EXPECT_EQ(pixelAt(340, 100), 0);  // the Y axis itself is there
  EXPECT_EQ(pixelAt(340, 229), 0);
}

TEST_F(GraphTest, ErrorRectangleCornersAndMark) {
  setRanges(0, 10, 0, 10);
  dataSet.m = 0;
  dataSet.n = 20;
  addPoint(5, 2, 5, 4);  // a box from (4, 3) to (6, 7)
  addPoint(8, 0, 2, 0);  // no errors: one pixel under the mark
  graphDrawing();
  EXPECT_EQ(atWorld(4, 7), 0);
  EXPECT_EQ(atWorld(6, 7), 0);
  EXPECT_EQ(atWorld(4, 3), 0);
  EXPECT_EQ(atWorld(6, 3), 0);
  EXPECT_EQ(atWorld(4, 5), 0);  // the left side
  EXPECT_EQ(atWorld(5, 7), 0);  // the top side
  EXPECT_EQ(atWorld(5, 5), 12);
  EXPECT_EQ(atWorld(5, 6), 1);  // an outline only
  EXPECT_EQ(atWorld(4.5f, 5), 1);
  EXPECT_EQ(atWorld(8, 2), 12);
  EXPECT_EQ(pixelAt(static_cast<int>(columnOf(8)) + 1, static_cast<int>(rowOf(2))), 1);
}

TEST_F(GraphTest, RectangleBeyondThePlotIsCutAtItsEdge) {
  setRanges(0, 10, 0, 10);
  addPoint(9.5f, 2, 9.5f, 2);  // reaches 10.5 to the right and at the top
  graphDrawing();
  const int left = static_cast<int>(columnOf(8.5f)), bottom = static_cast<int>(rowOf(8.5f));
  EXPECT_EQ(pixelAt(left, bottom), 0);
  EXPECT_EQ(pixelAt(left, 51), 0);  // the left side runs up to the top edge
  EXPECT_EQ(pixelAt(left, 50), 0);
  EXPECT_EQ(pixelAt(600, bottom), 0);  // the bottom side runs to the right edge
  EXPECT_EQ(pixelAt(601, bottom), 3);  // the border stays
  EXPECT_EQ(pixelAt(left, 49), 3);
  EXPECT_EQ(pixelAt(599, 51), 1);  // the far corner is outside: nothing drawn inside it
  EXPECT_EQ(atWorld(9.5f, 9.5f), 12);
}

TEST_F(GraphTest, FittedLineIsSeparatePoints) {
  setRanges(0, 10, 0, 10);
  dataSet.m = 10;  // steep: about 2.6 rows between neighbouring points
  dataSet.n = 0;
  graphDrawing();
  int black = 0;
  for (int y = 50; y < 230; ++y)
    for (int x = 81; x <= 600; ++x) {
      if (pixelAt(x, y) != 0) continue;
      ++black;
      EXPECT_NE(pixelAt(x, y + 1), 0) << "a point at " << x << "," << y << " touches the next row";
    }
  EXPECT_GE(black, 60);  // t = 0.0143 ... 1 in steps of 1/70
  EXPECT_LE(black, 72);
  // A gentle line: every column of the plot has its point on the line.
  pc::setMode();
  dataSet.m = 0.5f;
  dataSet.n = 2;
  graphDrawing();
  for (int x = 85; x <= 595; x += 10) {
    const long double X = (x - 80) / 52.0L;
    const long long r = rowOf(static_cast<float>(0.5L * X + 2));
    EXPECT_TRUE(pixelAt(x, r - 1) == 0 || pixelAt(x, r) == 0 || pixelAt(x, r + 1) == 0) << x;
  }
}

TEST_F(GraphTest, ScreenLabels) {
  setRanges(-5, 10, -2, 8);
  dataSet.m = 0.5f;
  dataSet.n = 1;
  dataSet.abscissaTitle = "tiempo";
  dataSet.ordinateTitle = "espacio";
  dataSet.graphTitle = "caida libre";
  dataSet.dataFileName = "datos";
  graphDrawing();
  EXPECT_EQ(cells(1, 1, 6), "datos ");
  EXPECT_EQ(cells(2, 35, 12), "caida libre ");
  EXPECT_EQ(cells(3, 7, 8), "espacio ");
  EXPECT_EQ(cells(4, 6, 3), " 8 ");
  EXPECT_EQ(cells(17, 7, 3), "-2 ");
  EXPECT_EQ(cells(18, 12, 3), "-5 ");
  EXPECT_EQ(cells(18, 72, 4), " 10 ");  // the last digit in column 74
  EXPECT_EQ(cells(19, 35, 7), "tiempo ");
  EXPECT_EQ(cells(20, 45, 30), "Puntos de corte con los ejes: ");
  EXPECT_EQ(cells(21, 45, 10), "x=0,y= 1  ");
  EXPECT_EQ(cells(22, 45, 10), "y=0,x=-2  ");
  EXPECT_EQ(cells(21, 2, 18), " Intervalo Y= .8  ");
  EXPECT_EQ(cells(22, 2, 17), " Intervalo X= 1  ");
  EXPECT_EQ(pc::cursorRow(), 2);  // the file name ends its line
  EXPECT_EQ(pc::cursorColumn(), 1);
}

TEST_F(GraphTest, XMaxLabelEndsInColumn74) {
  struct Case {
    float xMax;
    int column;
    std::string text;
  };
  const Case cases[] = {
      {12.5f, 70, " 12.5 "}, {-3, 73, "-3 "}, {1234567, 67, " 1234567 "}, {1e8f, 69, " 1E+08 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    pc::setMode();
    setRanges(0, c.xMax, 0, 1);
    graphDrawing();
    EXPECT_EQ(cells(18, c.column, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(pc::cellCode(18, c.column - 1), ' ');
  }
}

TEST_F(GraphTest, LongTitleContinuesOnTheNextRow) {
  setRanges(0, 10, 0, 10);
  dataSet.abscissaTitle = std::string(25, 'a') + std::string(25, 'b');  // 50 > 46 characters
  graphDrawing();
  EXPECT_EQ(cells(19, 35, 46), std::string(46, ' '));
  // From column 1 of row 20; column 45 on is written over by the next label.
  EXPECT_EQ(cells(20, 1, 44), std::string(25, 'a') + std::string(19, 'b'));
  EXPECT_EQ(cells(20, 45, 7), "Puntos ");
}

TEST_F(GraphTest, HorizontalLineCrossingIsInfinity) {
  for (float n : {3.0f, 0.0f, -2.0f}) {
    SCOPED_TRACE(n);
    pc::setMode();
    setRanges(0, 10, 0, 10);
    dataSet.m = 0;
    dataSet.n = n;
    EXPECT_EQ(graphDrawing().run, &coordinateReadout);
    EXPECT_EQ(cells(22, 45, 8), "y=0,x=\xEC ");
    EXPECT_EQ(pc::cursorRow(), 2);  // the drawing went on to the file name
  }
  // A nearly horizontal line crosses beyond the range of a single: the same sign.
  for (auto [m, n, want] :
       {std::tuple{-4.f, 2.f, "Y=0, X= .5  "}, {1e-30f, 1e30f, "Y=0, X=\xEC    "}}) {
    pc::setMode();
    dataSet.m = m;
    dataSet.n = n;
    pc::locate(5, 5);
    printAxisCrossing("Y=0, X=");
    EXPECT_EQ(cells(5, 5, 12), want);
    EXPECT_EQ(pc::cursorRow(), 6);
  }
}

TEST_F(GraphTest, EqualEndsRaiseIllegalFunctionCall) {
  for (auto [xMin, xMax, yMin, yMax] : {std::tuple{1.f, 1.f, 0.f, 1.f}, {0.f, 1.f, 2.f, 2.f}}) {
    setRanges(xMin, xMax, yMin, yMax);
    EXPECT_EQ(failureNumber(graphDrawing), pc::err::illegalFunctionCall);
  }
}

TEST_F(GraphTest, PrintLayoutContinuesWithThePrintLayout) {
  setRanges(0, 10, 0, 10);
  dataSet.printLayout = 1;
  EXPECT_EQ(graphDrawing().run, &screenPrint);
}

// --- the drawing against the plain loops ---

// Steps 5 to 10 drawn exactly as written: every value of t and k, one point
// each. A counter that stops moving would repeat its last point for ever, which
// adds no pixel, so the loop is left there; `cap` bounds the steps otherwise.
void plainPlotContents(long long cap) {
  const DataSet& d = dataSet;
  pc::line(0, d.yMin, 0, d.yMax, 0);
  pc::line(d.xMin, 0, d.xMax, 0, 0);
  const float s = single((Extended(d.xMax) - Extended(d.xMin)) / 700);
  long long steps = 0;
  for (float t = d.xMin; s < 0 ? t >= d.xMax : t <= d.xMax;) {
    pc::point(t, single(Extended(d.m) * t + Extended(d.n)), 0);
    const float next = single(Extended(t) + s);
    if (next == t) break;
    t = next;
    ASSERT_LT(++steps, cap) << "fitted line";
  }
  for (float k = d.xMin; k <= d.xMax;) {
    pc::point(single(Extended(k) * d.xMax / 10), 0, 15);
    const float next = single(Extended(k) + 1);
    if (next == k) break;
    k = next;
    ASSERT_LT(++steps, cap) << "X ticks";
  }
  for (float k = d.yMin; k <= d.yMax;) {
    pc::point(0, single(Extended(k) * d.yMax / 10), 15);
    const float next = single(Extended(k) + 1);
    if (next == k) break;
    k = next;
    ASSERT_LT(++steps, cap) << "Y ticks";
  }
  for (int i = 1; i <= d.N; ++i) {
    pc::box(single(d.X[i] + Extended(d.eX[i]) / 2), single(d.Y[i] + Extended(d.eY[i]) / 2),
            single(d.X[i] - Extended(d.eX[i]) / 2), single(d.Y[i] - Extended(d.eY[i]) / 2), 0);
    pc::point(d.X[i], d.Y[i], 12);
  }
  pc::locate(21, 2);
  pc::printText(" Intervalo Y=", pc::Then::nothing);
  pc::printNumber(single(Extended(d.yMax) / 10));
  pc::locate(22, 2);
  pc::printText(" Intervalo X=", pc::Then::nothing);
  pc::printNumber(single(Extended(d.xMax) / 10));
}

void graphFrame() {
  pc::setMode();
  pc::viewport(0, 24, 610, 279, 0, 0);
  pc::worldWindow(dataSet.xMin, dataSet.yMin, dataSet.xMax, dataSet.yMax);
  pc::viewport(80, 50, 600, 230, 1, 3);
}

// Draws the graph both ways and reports the first pixel where they differ.
::testing::AssertionResult sameAsPlainLoops() {
  graphFrame();
  plainPlotContents(100'000'000);
  if (::testing::Test::HasFatalFailure()) return ::testing::AssertionFailure() << "plain loop cap";
  std::vector<std::uint8_t> want(pc::screenPixels(),
                                 pc::screenPixels() + pc::screenWidth * pc::screenHeight);
  graphFrame();
  drawPlotContents();
  const std::uint8_t* got = pc::screenPixels();
  for (std::size_t i = 0; i < want.size(); ++i)
    if (want[i] != got[i])
      return ::testing::AssertionFailure()
             << "pixel (" << i % pc::screenWidth << ", " << i / pc::screenWidth << ") is "
             << int(got[i]) << ", plain loops give " << int(want[i]);
  return ::testing::AssertionSuccess();
}

struct Ranges {
  const char* what;
  float xMin, xMax, yMin, yMax;
};

void setLineThroughThePlot(const Ranges& r) {
  setRanges(r.xMin, r.xMax, r.yMin, r.yMax);
  dataSet.m = single((Extended(r.yMax) - r.yMin) / (Extended(r.xMax) - r.xMin) * 0.8L);
  dataSet.n = single(r.yMin - Extended(dataSet.m) * r.xMin + (Extended(r.yMax) - r.yMin) * 0.1L);
  dataSet.N = 0;
  addPoint(single((Extended(r.xMin) + r.xMax) / 2), single((Extended(r.xMax) - r.xMin) / 20),
           single((Extended(r.yMin) + r.yMax) / 2), single((Extended(r.yMax) - r.yMin) / 8));
  addPoint(r.xMax, single((Extended(r.xMax) - r.xMin) / 5), r.yMin, 0);
}

TEST_F(GraphTest, SamePixelsAsThePlainLoops) {
  const Ranges cases[] = {
      {"small", 0, 10, 0, 10},
      {"both axes", -5, 10, -2, 8},
      {"negative", -10, -1, -8, -2},
      {"negative upper ends, zero inside", -10, -0.5f, -3, -0.25f},
      {"reversed", 10, 0, 8, -2},
      {"reversed, negative", -1, -10, 5, -5},
      {"1e7", 0, 1e7f, 0, 1e7f},
      {"1e7 both sides", -1e7f, 1e7f, -1e7f, 1e7f},
      {"1e8", 0, 1e8f, 0, 1e8f},
      {"1e8 both sides", -1e8f, 1e8f, -5e7f, 1e8f},
      {"non-integer ends", 0.3f, 7.9f, -1.25f, 3.5f},
      {"non-integer across zero", -2.7f, 3.3f, -0.35f, 0.65f},
      {"small upper end, long counter", -1.6e7f, 1e-3f, -3e6f, 2.5e-2f},
      {"counter from below -2^24", -16777218.0f, 10, -16777219.0f, 3},
      {"counter up to 2^24", 16777000.0f, 16777300.0f, -1, 1},
      {"fractional start into big binades", 0.3f, 2e7f, -0.7f, 3e7f},
      {"line step below resolution", 1e7f, 1e7f + 1, -1, 1},
      {"fractional counter, a run ending at the top", 8.7964880e-05f, 7.4321723f, -811.25128f,
       39.952042f},
      {"tiny ranges", 1e-6f, 2e-6f, -3e-7f, 1e-7f},
      {"denormal-sized steps", -1e-38f, 1e-38f, -1, 1},
      {"huge", -3e38f, 3e38f, -1e30f, 1e38f},
  };
  for (const Ranges& r : cases) {
    SCOPED_TRACE(r.what);
    setLineThroughThePlot(r);
    EXPECT_TRUE(sameAsPlainLoops());
  }
}

TEST_F(GraphTest, SamePixelsAsThePlainLoopsRandomRanges) {
  std::mt19937 random(20240607);
  std::uniform_real_distribution<float> unit(-1, 1);
  std::uniform_int_distribution<int> scale(-4, 4);
  auto end = [&] { return unit(random) * std::pow(10.0f, static_cast<float>(scale(random))); };
  for (int i = 0; i < 1000; ++i) {
    Ranges r{"random", end(), end(), end(), end()};
    if (r.xMin == r.xMax || r.yMin == r.yMax) continue;
    if (i % 3 == 0) {  // ordered pairs most of the time, reversed ones too
      if (r.xMin > r.xMax) std::swap(r.xMin, r.xMax);
      if (r.yMin > r.yMax) std::swap(r.yMin, r.yMax);
    }
    if (i % 5 == 0) r.xMin = std::round(r.xMin);  // whole-number lower ends
    if (r.xMin == r.xMax) continue;
    SCOPED_TRACE(::testing::Message() << r.xMin << " " << r.xMax << " " << r.yMin << " " << r.yMax);
    setLineThroughThePlot(r);
    ASSERT_TRUE(sameAsPlainLoops());
  }
}

TEST_F(GraphTest, AnyRangeEndsTheDrawing) {
  // Values no range entry lets through still end the drawing, drawn or refused.
  const float odd[] = {NAN, INFINITY,    -INFINITY,    FLT_MAX,     -FLT_MAX,     1e-45f, -1e-45f,
                       0,   16777216.0f, -16777216.0f, 33554430.0f, -33554430.0f, 1e30f};
  for (float a : odd)
    for (float b : odd) {
      SCOPED_TRACE(::testing::Message() << a << " " << b);
      setRanges(a, b, b, a);
      dataSet.m = b;
      dataSet.n = a;
      try {
        graphDrawing();
      } catch (const pc::Failure& f) {
        EXPECT_EQ(f.number, pc::err::illegalFunctionCall);
      }
      setRanges(-3, 3, a, b);
      try {
        graphDrawing();
      } catch (const pc::Failure& f) {
        EXPECT_EQ(f.number, pc::err::illegalFunctionCall);
      }
    }
}

}  // namespace

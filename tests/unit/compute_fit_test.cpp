// The least-squares fit: every sum, working value and result as the user sees
// it (the 7-digit number text of the stored single), and the outcome. The
// expected texts were worked out apart from this code, with exact rational
// arithmetic rounded to 64 bits after each operation and to a single at each
// store.
#include "fit/compute_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/number_text.h"
#include "table/data_set.h"

namespace {

struct Point {
  float X, eX, Y, eY;
};

using Expected = std::vector<std::pair<const char*, const char*>>;

struct FitCase {
  const char* name;
  std::vector<Point> points;
  FitOutcome outcome;
  Expected values;  // field name and the number text of its stored single
  float N = -1;     // -1: the number of points
  float xMaxBefore = 0, yMaxBefore = 0;
  std::vector<Point> earlierFit = {};  // fitted first, without clearing
};

// The value a name stands for, read after the fit.
float valueOf(const std::string& name) {
  const DataSet& d = dataSet;
  const FitWorkingValues& w = lastFitWorkingValues();
  const std::pair<const char*, float> fields[] = {
      {"P", d.P},
      {"Q", d.Q},
      {"R", d.R},
      {"S", d.S},
      {"T", d.T},
      {"m", d.m},
      {"n", d.n},
      {"slopeError", d.slopeError},
      {"interceptError", d.interceptError},
      {"r", d.r},
      {"xMax", d.xMax},
      {"yMax", d.yMax},
      {"D", w.D},
      {"E", w.E},
      {"rNumerator", w.rNumerator},
      {"xResidualSum", w.xResidualSum},
      {"errorSum", w.errorSum},
      {"xTermSum", w.xTermSum},
      {"pointInterceptMax", w.pointInterceptMax},
      {"pointInterceptMin", w.pointInterceptMin},
  };
  for (const auto& [fieldName, value] : fields)
    if (name == fieldName) return value;
  ADD_FAILURE() << "no field " << name;
  return std::numeric_limits<float>::quiet_NaN();
}

void loadPoints(const std::vector<Point>& points, float N) {
  dataSet.N = N < 0 ? static_cast<float>(points.size()) : N;
  for (std::size_t i = 0; i < points.size(); ++i) {
    dataSet.X[i + 1] = points[i].X;
    dataSet.eX[i + 1] = points[i].eX;
    dataSet.Y[i + 1] = points[i].Y;
    dataSet.eY[i + 1] = points[i].eY;
  }
}

// Leftovers of some other fit in every sum and result, so that a value the fit
// forgets to set shows.
void fillResultsWithLeftovers() {
  DataSet& d = dataSet;
  d.P = d.Q = d.R = d.S = d.T = 99;
  d.m = d.n = d.slopeError = d.interceptError = d.r = 99;
}

const char* outcomeName(FitOutcome outcome) {
  switch (outcome) {
    case FitOutcome::NoLine: return "NoLine";
    case FitOutcome::NoCorrelation: return "NoCorrelation";
    case FitOutcome::Complete: return "Complete";
    case FitOutcome::NegativeUnderRoot: return "NegativeUnderRoot";
    case FitOutcome::BeyondSingle: return "BeyondSingle";
  }
  return "?";
}

void runCase(const FitCase& c) {
  SCOPED_TRACE(c.name);
  clearDataSet();
  dataSet.xMax = c.xMaxBefore;
  dataSet.yMax = c.yMaxBefore;
  if (!c.earlierFit.empty()) {
    loadPoints(c.earlierFit, -1);
    computeFit();
  } else {
    fillResultsWithLeftovers();
  }
  loadPoints(c.points, c.N);
  const FitOutcome outcome = computeFit();
  EXPECT_STREQ(outcomeName(outcome), outcomeName(c.outcome));
  for (const auto& [name, text] : c.values)
    EXPECT_EQ(pc::numberString(valueOf(name)), text) << name;
}

// The worked cases of the method, each from a freshly cleared data set unless
// it says otherwise.
TEST(ComputeFit, WorkedCases) {
  const Expected n3Results = {
      {"P", " 6"},
      {"Q", " 12"},
      {"R", " 14"},
      {"S", " 27.5"},
      {"T", " 54.5"},
      {"D", " 6"},
      {"E", " 19.5"},
      {"m", " 1.75"},
      {"n", " .5"},
      {"rNumerator", " 10.5"},
      {"xResidualSum", " 24.5"},
      {"errorSum", " 2.25"},
      {"xTermSum", " 1.2"},
      {"slopeError", " .3107143"},
      {"pointInterceptMax", " 1"},  // of the intercepts .25, 1, .25
      {"pointInterceptMin", " .25"},
      {"interceptError", " .1875"},
      {"r", " .9707254"},
  };
  const std::vector<Point> n3 = {{1, 0.1f, 2, 0.2f}, {2, 0.1f, 4.5f, 0.2f}, {3, 0.1f, 5.5f, 0.2f}};
  auto with = [](Expected values, Expected more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
  };

  const FitCase cases[] = {
      {"three points", n3, FitOutcome::Complete,
       with(n3Results, {{"xMax", " 3"}, {"yMax", " 5.5"}})},
      {"exact line Y = 2X + 1",
       {{1, 0.5f, 3, 1}, {2, 0.5f, 5, 1}, {3, 0.5f, 7, 1}, {4, 0.5f, 9, 1}},
       FitOutcome::Complete,
       {{"m", " 2"},
        {"n", " 1"},
        {"xResidualSum", " 60"},
        {"xTermSum", " 10"},
        {"errorSum", " 20"},
        {"slopeError", " 1.333333"},
        {"interceptError", " 0"},
        {"r", " 1"}}},
      {"Y = 2X - 3: the starting maximum 0 stands",
       {{1, 0, -1, 0}, {2, 0, 1, 0}, {3, 0, 3, 0}},
       FitOutcome::Complete,
       {{"m", " 2"},
        {"n", "-3"},
        {"pointInterceptMax", " 0"},
        {"pointInterceptMin", "-3"},
        {"interceptError", " .75"},
        {"slopeError", " 0"}}},
      {"carry-over: first fit",
       {{1, 0, 3, 0}, {2, 0, 5, 0}, {3, 0, 7, 0}},
       FitOutcome::Complete,
       {{"m", " 2"}, {"n", " 1"}, {"interceptError", " 0"}, {"yMax", " 7"}}},
      {"carry-over: Y corrected to 1, 2, 3 and fitted again",
       {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}},
       FitOutcome::Complete,
       {{"m", " 1"}, {"n", " 0"}, {"interceptError", " 0"}, {"yMax", " 7"}},
       -1,
       0,
       0,
       {{1, 0, 3, 0}, {2, 0, 5, 0}, {3, 0, 7, 0}}},
      {"carry-over: the corrected points on a cleared data set",
       {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}},
       FitOutcome::Complete,
       {{"m", " 1"}, {"n", " 0"}, {"interceptError", " 0"}, {"yMax", " 3"}}},
      {"all X equal",
       {{2, 0, 1, 0}, {2, 0, 5, 0}, {2, 0, 7, 0}},
       FitOutcome::NoLine,
       {{"P", " 6"},
        {"Q", " 13"},
        {"R", " 12"},
        {"S", " 26"},
        {"T", " 75"},
        {"D", " 0"},
        {"E", " 56"},
        {"xMax", " 2"},
        {"yMax", " 7"},
        {"m", " 0"},
        {"n", " 0"},
        {"rNumerator", " 0"},
        {"r", " 0"}}},
      // Three times 0.1 leaves D a tiny non-zero number: the fit goes on. Here
      // it rounds below 0, so r (its square root) cannot be computed.
      {"X three times .1",
       {{0.1f, 0, 1, 0}, {0.1f, 0, 5, 0}, {0.1f, 0, 2, 0}},
       FitOutcome::NegativeUnderRoot,
       {{"P", " .3"},
        {"R", " .03"},
        {"D", "-3.576279E-09"},
        {"m", " 16.66667"},
        {"n", " 1"},
        {"rNumerator", "-5.960464E-08"},
        {"interceptError", " 1"},
        {"r", " 0"}}},
      // ... and with three times .7 it rounds above 0: a complete fit.
      {"X three times .7",
       {{0.7f, 0, 1, 0}, {0.7f, 0, 5, 0}, {0.7f, 0, 2, 0}},
       FitOutcome::Complete,
       {{"D", " 1.28746E-07"},
        {"m", " 3.703704"},
        {"n", " 7.407401E-02"},
        {"rNumerator", " 4.768372E-07"},
        {"pointInterceptMax", " 2.407407"},
        {"pointInterceptMin", "-1.592593"},
        {"interceptError", " 1"},
        {"r", " 2.606253E-04"}}},
      {"all Y equal",
       {{1, 0, 5, 0}, {2, 0, 5, 0}, {3, 0, 5, 0}},
       FitOutcome::NoCorrelation,
       {{"E", " 0"},
        {"m", " 0"},
        {"n", " 5"},
        {"slopeError", " 0"},
        {"interceptError", " 0"},
        {"r", " 0"}}},
      {"all X negative: xMax stays 0",
       {{-3, 0, 1, 0}, {-1, 0, 2, 0}},
       FitOutcome::Complete,
       {{"xMax", " 0"}, {"yMax", " 2"}, {"m", " .5"}, {"n", " 2.5"}}},
      {"second fit after a typed top below the largest X", n3, FitOutcome::Complete,
       with(n3Results, {{"xMax", " 3"}, {"yMax", " 5.5"}}), -1, 1, 2},
      {"second fit after typed tops above the largest X and Y", n3, FitOutcome::Complete,
       with(n3Results, {{"xMax", " 10"}, {"yMax", " 8"}}), -1, 10, 8},
  };
  for (const FitCase& c : cases) runCase(c);
}

TEST(ComputeFit, SecondFitOfUnchangedPointsReproducesEveryBit) {
  clearDataSet();
  loadPoints({{1, 0.1f, 2.1f, 0.2f}, {3, 0.1f, 6.5f, 0.3f}, {4.7f, 0.3f, 9.9f, 0.1f}}, -1);
  computeFit();
  const DataSet first = dataSet;
  const FitWorkingValues firstWorking = lastFitWorkingValues();
  computeFit();
  const float before[] = {first.P, first.Q,          first.R,
                          first.S, first.T,          first.m,
                          first.n, first.slopeError, first.interceptError,
                          first.r, first.xMax,       first.yMax};
  const float after[] = {dataSet.P, dataSet.Q,          dataSet.R,
                         dataSet.S, dataSet.T,          dataSet.m,
                         dataSet.n, dataSet.slopeError, dataSet.interceptError,
                         dataSet.r, dataSet.xMax,       dataSet.yMax};
  EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
  EXPECT_EQ(std::memcmp(&firstWorking, &lastFitWorkingValues(), sizeof firstWorking), 0);
}

// Cases where rounding to a single shows, the walk of a non-integer N, and the
// arithmetic faults the method itself does not test for.
TEST(ComputeFit, SingleRoundingAndFaults) {
  const FitCase cases[] = {
      // Two points of a data file: .1 and 2.1 are not exact in binary, so the
      // intercept is not -.1 and r rounds just above 1.
      {"two points with inexact decimals",
       {{1, 0.1f, 2.1f, 0.2f}, {3, 0.1f, 6.5f, 0.3f}},
       FitOutcome::Complete,
       {{"P", " 4"},
        {"Q", " 8.6"},
        {"R", " 10"},
        {"S", " 21.6"},
        {"T", " 46.66"},
        {"D", " 4"},
        {"E", " 19.35999"},
        {"m", " 2.2"},
        {"n", "-9.999943E-02"},
        {"rNumerator", " 8.799999"},
        {"xResidualSum", " 22"},
        {"errorSum", " 1.98"},
        {"xTermSum", " .8"},
        {"slopeError", " .374"},
        {"pointInterceptMax", " 0"},
        {"pointInterceptMin", "-.0999999"},
        {"interceptError", " 2.499998E-02"},
        {"r", " 1"}}},
      // m and n divide by N.R - P.P evaluated afresh; over the stored, rounded D
      // the slope would read -.5135139.
      {"denominators evaluated afresh",
       {{0.3f, 0, 3.1f, 0}, {1.1f, 0, 1.5f, 0}, {1.7f, 0, 2.5f, 0}},
       FitOutcome::Complete,
       {{"P", " 3.1"},
        {"R", " 4.19"},
        {"S", " 6.83"},
        {"T", " 18.11"},
        {"D", " 2.959999"},
        {"E", " 3.920003"},
        {"m", "-.513514"},
        {"n", " 2.897298"},
        {"rNumerator", "-1.520001"},
        {"xResidualSum", "-2.151623"},
        {"pointInterceptMax", " 3.372974"},
        {"pointInterceptMin", " 2.064865"},
        {"interceptError", " .3270271"},
        {"r", "-.446226"}}},
      // Each addition is rounded: 16777216 + 1 stays 16777216, twice.
      {"running sums rounded after every addition",
       {{16777216, 0, 1, 0}, {1, 0, 2, 0}, {1, 0, 4, 0}},
       FitOutcome::Complete,
       {{"P", " 1.677722E+07"},
        {"R", " 2.81475E+14"},
        {"S", " 1.677722E+07"},
        {"D", " 5.6295E+14"},
        {"m", "-1.192093E-07"},
        {"n", " 3"},
        {"rNumerator", "-6.710885E+07"},
        {"xResidualSum", "-3.355443E+07"},
        {"interceptError", " .5"},
        {"r", "-.7559288"},
        {"xMax", " 1.677722E+07"}}},
      // N = 2.5 walks points 1 and 2 (point 3 is ignored); the formulas use 2.5.
      {"N = 2.5",
       {{1, 0.5f, 2, 0.25f}, {2, 0.5f, 3, 0.25f}, {1000, 1000, 1000, 1000}},
       FitOutcome::Complete,
       {{"P", " 3"},
        {"Q", " 5"},
        {"R", " 5"},
        {"S", " 8"},
        {"T", " 13"},
        {"D", " 3.5"},
        {"E", " 7.5"},
        {"m", " 1.428571"},
        {"n", " .2857143"},
        {"xResidualSum", " 7.142857"},
        {"errorSum", " 2.964286"},
        {"xTermSum", " 3"},
        {"slopeError", " 1.45"},
        {"pointInterceptMax", " .5714285"},
        {"pointInterceptMin", " .1428571"},
        {"interceptError", " .1071429"},
        {"r", " .9759001"},
        {"xMax", " 2"},
        {"yMax", " 3"}},
       2.5f},
      {"N = 1: one point, no line",
       {{4, 0, 3, 0}},
       FitOutcome::NoLine,
       {{"D", " 0"}, {"E", " 0"}, {"xMax", " 0"}, {"yMax", " 0"}},
       1},
      // With N = 1.5 D is not 0; the pair scans see no pair, so the intercept
      // spread runs from the starting 0 to the starting 1E+10.
      {"N = 1.5: no pairs to scan",
       {{4, 0, 3, 0}},
       FitOutcome::Complete,
       {{"D", " 8"},
        {"m", " .75"},
        {"pointInterceptMax", " 0"},
        {"pointInterceptMin", " 1E+10"},
        {"interceptError", "-2.5E+09"},
        {"xMax", " 0"}},
       1.5f},
      {"N = 0", {}, FitOutcome::NoLine, {{"P", " 0"}, {"R", " 0"}, {"D", " 0"}}, 0},
      {"Y three times .1: N.T - Q.Q rounds below 0",
       {{1, 0, 0.1f, 0}, {2, 0, 0.1f, 0}, {3, 0, 0.1f, 0}},
       FitOutcome::NegativeUnderRoot,
       {{"D", " 6"}, {"E", "-3.576279E-09"}, {"m", " 0"}, {"n", " .1"}, {"r", " 0"}}},
      // The faults: no sum or result is kept, none is infinite or NaN, and the
      // range tops stay as they were before the fit.
      {"a square beyond the range of a single",
       {{2e19f, 0, 1, 0}, {1, 0, 2, 0}},
       FitOutcome::BeyondSingle,
       {{"P", " 0"},
        {"R", " 0"},
        {"m", " 0"},
        {"n", " 0"},
        {"r", " 0"},
        {"xMax", " 5"},
        {"yMax", " 0"}},
       -1,
       5,
       0},
      // With equal X the fit would report no line and show the sums: it must
      // not show T as an infinity.
      {"T beyond the range with all X equal",
       {{2, 0, 2e19f, 0}, {2, 0, 1, 0}},
       FitOutcome::BeyondSingle,
       {{"T", " 0"}, {"Q", " 0"}}},
      // D is 1E-40 (sums of squares of tiny X): the slope is beyond the range.
      {"a slope beyond the range when D is tiny",
       {{1e-20f, 0, 4e18f, 0}, {2e-20f, 0, -4e18f, 0}},
       FitOutcome::BeyondSingle,
       {{"P", " 0"}, {"S", " 0"}, {"m", " 0"}, {"n", " 0"}, {"slopeError", " 0"}}},
      // The squares of X underflow to 0, so R is 0 while D is not: the slope's
      // error would divide by 0.
      {"a division by an R that rounded to 0",
       {{1e-23f, 0, 1, 0}, {2e-23f, 0, 2, 0}},
       FitOutcome::BeyondSingle,
       {{"m", " 0"}, {"slopeError", " 0"}, {"interceptError", " 0"}}},
  };
  for (const FitCase& c : cases) runCase(c);
}

// The intercept of the two-point case, worked out in double: there every sum,
// product and difference of these singles is exact, and the quotients by 4 are
// too, so the single nearest the exact value is one rounding away.
TEST(ComputeFit, TwoPointInterceptIsTheSingleNearestItsExactValue) {
  clearDataSet();
  loadPoints({{1, 0.1f, 2.1f, 0.2f}, {3, 0.1f, 6.5f, 0.3f}}, -1);
  computeFit();
  const double Q = static_cast<float>(double{2.1f} + double{6.5f});
  const double S = static_cast<float>(1.0 * double{2.1f} + 3.0 * double{6.5f});
  const double P = 4, R = 10, N = 2;
  EXPECT_EQ(dataSet.n, static_cast<float>((R * Q - P * S) / (R * N - P * P)));
  EXPECT_EQ(dataSet.m, static_cast<float>((S * N - P * Q) / (R * N - P * P)));
  EXPECT_NE(dataSet.n, -0.1f);
  EXPECT_EQ(dataSet.r, std::nextafter(1.0f, 2.0f));  // shown as " 1"
}

TEST(ComputeFit, FaultKeepsThePointsAndStoresNothingInfinite) {
  clearDataSet();
  const std::vector<Point> points = {{3e38f, 1, 2, 0.5f}, {3e38f, 1, -2, 0.5f}, {1, 0, 0, 0}};
  loadPoints(points, -1);
  fillResultsWithLeftovers();
  EXPECT_EQ(computeFit(), FitOutcome::BeyondSingle);
  EXPECT_EQ(dataSet.N, 3);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(dataSet.X[i + 1], points[i].X);
    EXPECT_EQ(dataSet.eX[i + 1], points[i].eX);
    EXPECT_EQ(dataSet.Y[i + 1], points[i].Y);
    EXPECT_EQ(dataSet.eY[i + 1], points[i].eY);
  }
  const DataSet& d = dataSet;
  for (float value :
       {d.P, d.Q, d.R, d.S, d.T, d.m, d.n, d.slopeError, d.interceptError, d.r, d.xMax, d.yMax})
    EXPECT_TRUE(std::isfinite(value)) << value;
}

// Seven digits hide a difference in the last bit; the stored singles must be
// the very ones the step-by-step arithmetic gives (the square rounded only with
// its sum, each error term rounded only with its sum).
// The expected singles were worked out apart from this code and from the
// machine's floating point by tools/fit-expectations, which redoes every
// formula in exact rational arithmetic, rounding to a 64-bit significand after
// each operation (square roots too) and to a single at each store; run it to
// see them again.
TEST(ComputeFit, StoredSinglesMatchStepByStepArithmeticBitForBit) {
  struct BitCase {
    const char* name;
    std::vector<Point> points;
    std::vector<std::pair<const char*, float>> values;
  };
  std::vector<Point> ten;
  for (int i = 1; i <= 10; ++i)
    ten.push_back({static_cast<float>(0.1 * i + 0.37), static_cast<float>(0.01 * i),
                   static_cast<float>(1.3 * i * i - 0.7), 0.03f});
  const BitCase cases[] = {
      {"three inexact points",
       {{0.3f, 0.05f, 3.1f, 0.15f}, {1.1f, 0.05f, 1.5f, 0.25f}, {1.7f, 0.15f, 2.5f, 0.35f}},
       {{"P", 0x1.8ccccep+1f},
        {"Q", 0x1.c66666p+2f},
        {"R", 0x1.0c28f6p+2f},
        {"S", 0x1.b51eb8p+2f},
        {"T", 0x1.21c29p+4f},
        {"D", 0x1.7ae142p+1f},
        {"E", 0x1.f5c2aap+1f},
        {"m", -0x1.06eb4ep-1f},
        {"n", 0x1.72daa8p+1f},
        {"rNumerator", -0x1.851ec8p+0f},
        {"xResidualSum", -0x1.136866p+1f},
        {"errorSum", 0x1.9762c8p-1f},
        {"xTermSum", 0x1.4ccccep-1f},
        {"slopeError", 0x1.1407bcp-2f},
        {"pointInterceptMax", 0x1.afbd9ap+1f},
        {"pointInterceptMin", 0x1.084d82p+1f},
        {"interceptError", 0x1.4ee03p-2f},
        {"r", -0x1.c8ef76p-2f}}},
      // Here a square or an error term rounded on its own, before its sum,
      // would change R and errorSum in the last bit.
      {"three points with two-decimal errors",
       {{0.33f, 0.19f, 9.03f, 0.31f}, {3.87f, 0.04f, 3.37f, 0.2f}, {2.84f, 0.35f, 4.18f, 0.35f}},
       {{"P", 0x1.c28f5cp+2f},
        {"Q", 0x1.0947aep+4f},
        {"R", 0x1.726c22p+4f},
        {"S", 0x1.be49b8p+4f},
        {"T", 0x1.b97b12p+6f},
        {"D", 0x1.3e4816p+4f},
        {"E", 0x1.c1b69ap+5f},
        {"m", -0x1.a93fdap+0f},
        {"n", 0x1.2d97dap+3f},
        {"rNumerator", -0x1.085a88p+5f},
        {"xResidualSum", -0x1.33a8f4p+5f},
        {"errorSum", -0x1.215bb2p-2f},
        {"xTermSum", 0x1.3624dcp+1f},
        {"slopeError", 0x1.7d0bcep-3f},
        {"pointInterceptMax", 0x1.398decp+3f},
        {"pointInterceptMin", 0x1.1cb93ap+3f},
        {"interceptError", 0x1.cd4b2p-3f},
        {"r", -0x1.f9efeep-1f}}},
      {"ten points on a parabola",
       ten,
       {{"P", 0x1.266666p+3f},
        {"Q", 0x1.ed8p+8f},
        {"R", 0x1.293f7cp+3f},
        {"S", 0x1.1dff5cp+9f},
        {"T", 0x1.4909f2p+15f},
        {"D", 0x1.07fffep+3f},
        {"E", 0x1.5aedbcp+17f},
        {"m", 0x1.1e0002p+7f},
        {"n", -0x1.48d70ep+6f},
        {"rNumerator", 0x1.26fp+10f},
        {"xResidualSum", 0x1.4c14eep+10f},
        {"errorSum", 0x1.51b9dep+6f},
        {"xTermSum", 0x1.2d4fep+0f},
        {"slopeError", 0x1.b3573ep+4f},
        {"pointInterceptMax", 0x0p+0f},
        {"pointInterceptMin", -0x1.7270aap+6f},
        {"interceptError", 0x1.7270aap+4f},
        {"r", 0x1.f2f95ap-1f}}},
  };
  for (const BitCase& c : cases) {
    SCOPED_TRACE(c.name);
    clearDataSet();
    loadPoints(c.points, -1);
    EXPECT_EQ(computeFit(), FitOutcome::Complete);
    for (const auto& [name, value] : c.values) EXPECT_EQ(valueOf(name), value) << name;
  }
}

// An N beyond the table (no screen stores one, but the fit must not read past
// slot 100): the sums run over the 100 slots there are.
TEST(ComputeFit, NeverReadsBeyondTheTable) {
  clearDataSet();
  for (int i = 1; i <= pointCapacity; ++i) {
    dataSet.X[i] = static_cast<float>(i);
    dataSet.Y[i] = static_cast<float>(2 * i);
  }
  dataSet.N = 1000;
  computeFit();
  EXPECT_EQ(pc::numberString(dataSet.P), " 5050");
  EXPECT_EQ(pc::numberString(dataSet.R), " 338350");
  EXPECT_EQ(dataSet.xMax, 100);
}

}  // namespace

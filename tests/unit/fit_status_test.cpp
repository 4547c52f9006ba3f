// Whether the program's single-precision figures still hold: a fit whose m, n
// or r lose digits against the same points fitted in double precision has the
// status "rounding"; one that keeps them is "ok", even where its stated errors
// are 0.
#include "analysis/fit_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fit/compute_fit.h"
#include "table/data_set.h"

namespace {

struct TrustCase {
  const char* what;
  std::vector<float> X, Y;
  float e;  // every eX and eY
  const char* status;
};

TEST(FitStatus, RoundingWhereTheFaithfulFiguresLoseDigits) {
  const TrustCase cases[] = {
      // Years: the sums of X² lose the digits of the slope; r comes out above 1.
      {"years",
       {2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024},
       {9.27f, 12.99f, 15.13f, 16.41f, 19.19f, 21.4f, 24.1f, 26.68f, 27.59f, 29.76f},
       0.5f,
       "rounding"},
      // Pressures in Pa: r below 1, but m off by many times its stated error.
      {"pressures",
       {101000, 101100, 101200, 101300, 101400, 101500, 101600, 101700, 101800, 101900, 102000},
       {99.905f, 99.939f, 99.963f, 99.995f, 100.023f, 100.04f, 100.066f, 100.11f, 100.126f,
        100.153f, 100.196f},
       0.02f,
       "rounding"},
      // Rounding left N·R − P² below 0: no r, and m far from the slope of 10.
      {"no r",
       {101000.1f, 101000.2f, 101000.3f, 101000.4f},
       {1.5f, 2.5f, 3.5f, 4.5f},
       0.1f,
       "r not computable (rounding)"},
      // A gas law's pressures in Pa against T in K: m and n within their
      // errors, but the screen's r .9998994 where the double r is .9998878.
      {"r off in its shown digits",
       {299, 307.7f, 316.3f, 324.9f, 333.6f, 342.2f, 350.9f, 359.5f, 368.1f},
       {103313, 106329, 109222, 112188, 115130, 118505, 121283, 124441, 127183},
       0,
       "rounding"},
      {"small X", {1, 2, 3, 4}, {2.1f, 3.9f, 6.2f, 7.8f}, 0.1f, "ok"},
      // Errors of 0 state no room at all: the single's own last digit is not a
      // loss.
      {"errors of 0", {0.1f, 0.2f, 0.3f, 0.7f}, {0.31f, 0.5f, 0.71f, 1.52f}, 0, "ok"},
  };
  for (const TrustCase& c : cases) {
    clearDataSet();
    dataSet.N = static_cast<float>(c.X.size());
    for (std::size_t i = 0; i < c.X.size(); ++i) {
      dataSet.X[i + 1] = c.X[i];
      dataSet.Y[i + 1] = c.Y[i];
      dataSet.eX[i + 1] = dataSet.eY[i + 1] = c.e;
    }
    const FitFigures figures = shownFigures(computeFit());
    EXPECT_EQ(figures.status, c.status) << c.what << ": m " << dataSet.m << " r " << dataSet.r;
    ASSERT_TRUE(figures.exact) << c.what;
    EXPECT_EQ(figures.losesDigits, std::string(c.status) != "ok") << c.what;
  }
}

// A data file that lacks a record of a point leaves N a fraction, which the
// program's sums take: that, not rounding, is why its figures differ from the
// whole points' double fit.
TEST(FitStatus, FractionalNIsSaidForWhatItIs) {
  clearDataSet();
  const float X[] = {0.01f, 0.02f, 0.04f}, Y[] = {0.48f, 0.93f, 1.9f};
  dataSet.N = 3.75f;
  for (int i = 1; i <= 3; ++i) {
    dataSet.X[i] = X[i - 1];
    dataSet.Y[i] = Y[i - 1];
    dataSet.eX[i] = 0.001f;
    dataSet.eY[i] = 0.05f;
  }
  const FitFigures figures = shownFigures(computeFit());
  EXPECT_EQ(figures.status, "N not whole");
  EXPECT_TRUE(figures.fractionalN);
  EXPECT_FALSE(figures.losesDigits);
  ASSERT_TRUE(figures.exact);
  EXPECT_NEAR(figures.exact->line.m, 47.5, 1e-4);  // the three points' slope
}

// Every X the same, at any magnitude: where the single sums still leave a
// line, the double fit finds none and says so.
TEST(FitStatus, NoLineAtAnyMagnitude) {
  for (const float X : {3.0f, 1e5f, 1e6f, 3e10f}) {
    clearDataSet();
    dataSet.N = 3;
    for (int i = 1; i <= 3; ++i) {
      dataSet.X[i] = X;
      dataSet.Y[i] = static_cast<float>(i);
    }
    const FitOutcome outcome = computeFit();
    const FitFigures figures = shownFigures(outcome);
    EXPECT_EQ(figures.status, outcome == FitOutcome::NoLine ? "no line" : "no line (rounding)")
        << X;
    EXPECT_FALSE(figures.exact) << X;
  }
}

TEST(FitStatus, NoDoubleFitWhereTheProgramGivesNoLine) {
  clearDataSet();
  dataSet.N = 2;
  dataSet.X[1] = dataSet.X[2] = 3;
  dataSet.Y[1] = 1;
  dataSet.Y[2] = 2;
  const FitFigures figures = shownFigures(computeFit());
  EXPECT_EQ(figures.status, "no line");
  EXPECT_FALSE(figures.exact);
}

}  // namespace

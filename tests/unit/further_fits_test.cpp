// The batch tool's further fits: worked values on small data sets, the line
// with errors in X and Y on the data set its method was published with, and
// the cases where a fit gives nothing. (Their agreement with NIST's certified
// values, LibreOffice's LINEST and scipy.odr is checked by
// tests/further-fits-test.)
#include "analysis/further_fits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// (1, 2), (2, 4.5), (3, 5.5): m = 1.75, n = 0.5, residuals −0.25, 0.5, −0.25.
const std::vector<Measurement> threePoints = {
    {1, 0.1, 2, 0.2}, {2, 0.1, 4.5, 0.2}, {3, 0.1, 5.5, 0.2}};

TEST(OrdinaryFit, ErrorsFromTheScatter) {
  std::string why;
  const auto fit = ordinaryFit(threePoints, why);
  ASSERT_TRUE(fit) << why;
  EXPECT_DOUBLE_EQ(fit->line.m, 1.75);
  EXPECT_DOUBLE_EQ(fit->line.n, 0.5);
  EXPECT_DOUBLE_EQ(fit->line.chi2, 0.375);  // Σ residual²
  EXPECT_EQ(fit->line.ndf, 1);
  EXPECT_DOUBLE_EQ(*fit->residualSd, std::sqrt(0.375));
  EXPECT_DOUBLE_EQ(*fit->rSquared, 1 - 0.375 / 6.5);                // Σ (Y − 4)² = 6.5
  EXPECT_DOUBLE_EQ(*fit->line.mSigmaScaled, std::sqrt(0.375 / 2));  // s²/Σ (X − 2)²
  EXPECT_DOUBLE_EQ(*fit->line.nSigmaScaled, std::sqrt(0.375 * (1.0 / 3 + 4.0 / 2)));
  EXPECT_FALSE(fit->line.pValue);  // a sum of squares without errors has none
}

TEST(WeightedFit, UnscaledAndScaledSigma) {
  std::string why;
  const auto fit = weightedFit(threePoints, why);
  ASSERT_TRUE(fit) << why;
  // Equal weights 1/σ² with σ = eY/2 = 0.1: the ordinary line; χ² = 0.375/0.01.
  EXPECT_DOUBLE_EQ(fit->m, 1.75);
  EXPECT_DOUBLE_EQ(fit->chi2, 0.375 / 0.01);
  EXPECT_DOUBLE_EQ(fit->mSigma, 0.1 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(*fit->mSigmaScaled, fit->mSigma * std::sqrt(fit->chi2 / 1));
  // Scaled σ does not depend on the size of the errors: it is the scatter's.
  EXPECT_NEAR(*fit->mSigmaScaled, *ordinaryFit(threePoints, why)->line.mSigmaScaled, 1e-15);
  ASSERT_TRUE(fit->pValue);
  EXPECT_NEAR(*fit->pValue, std::erfc(std::sqrt(fit->chi2 / 2)), 1e-15);  // χ² with 1 degree
}

TEST(YorkFit, PearsonsDataWithYorksWeights) {
  // The test data of York's method: Pearson's points with the weights ωX and
  // ωY York gave them, σ = 1/√ω, given as full widths e = 2σ. Results of York
  // et al. 2004 (Am. J. Phys. 72, 367) to the digits the R package bfsl's
  // tests hold them (tests/batch/references/README.md).
  const double X[] = {0, 0.9, 1.8, 2.6, 3.3, 4.4, 5.2, 6.1, 6.5, 7.4};
  const double Y[] = {5.9, 5.4, 4.4, 4.6, 3.5, 3.7, 2.8, 2.8, 2.4, 1.5};
  const double wX[] = {1000, 1000, 500, 800, 200, 80, 60, 20, 1.8, 1};
  const double wY[] = {1, 1.8, 4, 8, 20, 20, 70, 70, 100, 500};
  std::vector<Measurement> points;
  for (int i = 0; i < 10; ++i)
    points.push_back({X[i], 2 / std::sqrt(wX[i]), Y[i], 2 / std::sqrt(wY[i])});
  std::string why;
  const auto fit = yorkFit(points, why);
  ASSERT_TRUE(fit) << why;
  EXPECT_NEAR(fit->m, -0.480533407, 5e-10);
  EXPECT_NEAR(fit->n, 5.479910224, 5e-9);
  EXPECT_NEAR(fit->mSigma, 0.0579850090, 5e-11);
  EXPECT_NEAR(fit->nSigma, 0.294970735, 5e-10);
  EXPECT_EQ(fit->ndf, 8);
  // It is the least χ²: a step of the slope either way, with the intercept
  // best for it, gives more.
  const auto chi2At = [&](double m) {
    double Sw = 0, Swr = 0;
    for (const Measurement& p : points) {
      const double w = 4 / (p.eY * p.eY + m * m * p.eX * p.eX);
      Sw += w;
      Swr += w * (p.Y - m * p.X);
    }
    const double n = Swr / Sw;
    double chi2 = 0;
    for (const Measurement& p : points)
      chi2 += 4 * std::pow(p.Y - m * p.X - n, 2) / (p.eY * p.eY + m * m * p.eX * p.eX);
    return chi2;
  };
  EXPECT_NEAR(fit->chi2, chi2At(fit->m), 1e-9);
  EXPECT_LT(fit->chi2, chi2At(fit->m + 1e-4));
  EXPECT_LT(fit->chi2, chi2At(fit->m - 1e-4));
}

TEST(YorkFit, WithoutErrorsOfXItIsTheWeightedFit) {
  std::vector<Measurement> points = threePoints;
  for (Measurement& p : points) p.eX = 0;
  points[1].eY = 0.5;
  std::string why;
  const auto york = yorkFit(points, why);
  const auto weighted = weightedFit(points, why);
  ASSERT_TRUE(york && weighted);
  EXPECT_DOUBLE_EQ(york->m, weighted->m);
  EXPECT_DOUBLE_EQ(york->n, weighted->n);
  EXPECT_DOUBLE_EQ(york->mSigma, weighted->mSigma);
}

// A point measured without error in Y but with one in X weighs by its eX
// alone: the line still passes near it, and moving its eX moves the line.
TEST(YorkFit, AnEYOf0WhereEXIsNot) {
  const std::vector<Measurement> points = {
      {1, 0.2, 2.1, 0.2}, {2, 0.2, 3.9, 0}, {3, 0.2, 6.2, 0.2}, {4, 0.2, 7.9, 0.2}};
  std::string why;
  const auto fit = yorkFit(points, why);
  ASSERT_TRUE(fit) << why;
  EXPECT_NEAR(fit->m, 1.95, 0.1);
  EXPECT_TRUE(std::isfinite(fit->mSigma) && fit->mSigma > 0);
  std::vector<Measurement> tighter = points;
  tighter[1].eX = 0.02;
  const auto pulled = yorkFit(tighter, why);
  ASSERT_TRUE(pulled) << why;
  const auto distance = [](const LineFit& f) { return std::fabs(3.9 - f.m * 2 - f.n); };
  EXPECT_LT(distance(*pulled), distance(*fit));
}

TEST(OriginFit, UnweightedAndWeighted) {
  // Y = 2X exactly but for the last point: m = ΣXY/ΣX² = 31/14.
  const std::vector<Measurement> points = {{1, 0, 2, 0.1}, {2, 0, 4, 0.1}, {3, 0, 7, 0.2}};
  std::string why;
  const auto plain = originFit(points, false, why);
  ASSERT_TRUE(plain) << why;
  EXPECT_DOUBLE_EQ(plain->m, 31.0 / 14);
  EXPECT_EQ(plain->n, 0);
  EXPECT_EQ(plain->ndf, 2);
  EXPECT_FALSE(plain->pValue);
  const double ssr =
      std::pow(2 - 31.0 / 14, 2) + std::pow(4 - 62.0 / 14, 2) + std::pow(7 - 93.0 / 14, 2);
  EXPECT_DOUBLE_EQ(*plain->mSigmaScaled, std::sqrt(ssr / 2 / 14));
  const auto weighted = originFit(points, true, why);
  ASSERT_TRUE(weighted) << why;
  // Weights 1/σ² = 400, 400, 100: m = (800 + 3200 + 2100)/(400 + 1600 + 900).
  EXPECT_DOUBLE_EQ(weighted->m, 6100.0 / 2900);
  EXPECT_DOUBLE_EQ(weighted->mSigma, 1 / std::sqrt(2900.0));
  EXPECT_TRUE(weighted->pValue);
}

struct NoFitCase {
  const char* what;
  std::vector<Measurement> points;
  const char *why, *yorkWhy;
};

TEST(FurtherFits, NothingWhereTheyCannotBeMade) {
  const NoFitCase cases[] = {
      {"one point", {{1, 0.1, 2, 0.1}}, "fewer than two points", "fewer than two points"},
      {"an eY of 0, an eX of 0",
       {{1, 0, 2, 0.1}, {2, 0, 4, 0}},
       "an eY of 0 gives no weight",
       "a point with eX and eY both 0 gives no weight"},
      {"an eY of 0 on a level line",
       {{1, 0.1, 2, 0.1}, {2, 0.1, 2, 0}, {3, 0.1, 2, 0.1}},
       "an eY of 0 gives no weight",
       "an eY of 0 gives no weight where the slope is 0"},
      {"all X equal",
       {{2, 0, 2, 0.1}, {2, 0, 4, 0.1}},
       "the X values leave no line (all equal)",
       "the X values leave no line (all equal)"},
      {"not finite",
       {{1, 0, NAN, 0.1}, {2, 0, 4, 0.1}},
       "a value is not finite",
       "a value is not finite"},
  };
  for (const NoFitCase& c : cases) {
    const FurtherFits fits = furtherFits(c.points);
    EXPECT_FALSE(fits.weighted) << c.what;
    EXPECT_EQ(fits.weightedWhy, c.why) << c.what;
    EXPECT_FALSE(fits.york) << c.what;
    EXPECT_EQ(fits.yorkWhy, c.yorkWhy) << c.what;
  }
  std::string why;
  EXPECT_FALSE(originFit({{0, 0, 1, 0.1}, {0, 0, 2, 0.1}}, false, why));
  EXPECT_EQ(why, "every X is 0");
  // Two points: the line through them, no degrees of freedom, no p-value, no
  // scatter to scale by.
  const auto two = weightedFit({{1, 0, 2, 0.1}, {3, 0, 6, 0.2}}, why);
  ASSERT_TRUE(two);
  EXPECT_DOUBLE_EQ(two->m, 2);
  EXPECT_EQ(two->ndf, 0);
  EXPECT_FALSE(two->pValue);
  EXPECT_FALSE(two->mSigmaScaled);
  EXPECT_FALSE(ordinaryFit({{1, 0, 2, 0}, {3, 0, 6, 0}}, why)->residualSd);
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

}  // namespace

/*
 * Describes each further fit as data, so that code writing columns or reasons can loop over
 * entries instead of naming fits. An entry's functions take a finished FurtherFits, find their fit
 * in it and return one figure, or nothing where the fit is absent; no fitting is done here.
 * Residual functions also take a point, which should be one of those the fits were made from. The
 * table is built once, on the first call, and then shared unchanged; the list of reasons is
 * gathered from it.
 */
#include "analysis/fit_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/fit_reasons.h"
#include "analysis/fit_statistics.h"
#include "analysis/result_text.h"

namespace {

// The line of a fit, or nothing.
const LineFit* lineOf(const FurtherFits& f, const std::optional<LineFit> FurtherFits::*fit) {
  // Binds a reference, not a copy: the pointer returned points into f and holds only as long as f
  // does.
  const std::optional<LineFit>& line = f.*fit;
  return line ? &*line : nullptr;
}
// The ordinary fit wraps its line in an OrdinaryFit, with R² and the residual SD beside it, so
// lineOf cannot reach it.
const LineFit* ordinaryLine(const FurtherFits& f) {
  return f.ordinary ? &f.ordinary->line : nullptr;
}

// These short names serve as the line argument of LINE_FIGURE, which calls the function by name.
// Its lambda therefore captures nothing and converts to the plain function pointer a column holds.
const LineFit* weighted(const FurtherFits& f) { return lineOf(f, &FurtherFits::weighted); }
const LineFit* york(const FurtherFits& f) { return lineOf(f, &FurtherFits::york); }
const LineFit* origin(const FurtherFits& f) { return lineOf(f, &FurtherFits::origin); }
const LineFit* weightedOrigin(const FurtherFits& f) {
  return lineOf(f, &FurtherFits::weightedOrigin);
}

// A figure of a fit's line: nothing where the fit gives none.
#define LINE_FIGURE(line, member)                     \
  [](const FurtherFits& f) -> std::optional<double> { \
    const LineFit* fit = line(f);                     \
    if (!fit) return std::nullopt;                    \
    return fit->member;                               \
  }

// The residual Y − (mX + n) of a point about a fit's line.
std::optional<double> residualAbout(const LineFit* fit, const Measurement& p) {
  // Takes the null pointer of an absent fit, so the residual columns can pass on what the line
  // functions return without a test of their own.
  if (!fit) return std::nullopt;
  return p.Y - (fit->m * p.X + fit->n);
}

// Follows the order in which ordinaryFit meets the reasons. The table copies these lists when it
// is first built, so fitTable must not be called before this file's own statics are initialised.
const std::vector<const char*> lineReasons = {fitReason::fewPoints, fitReason::notFinite,
                                              fitReason::noLine, fitReason::beyond};
// Adds noWeight, which canWeigh gives for an eY of 0. York's list further down leaves it out:
// yorkFit starts from the weighted line only when no eY is 0, and otherwise from the unweighted
// one.
const std::vector<const char*> weightedReasons = {fitReason::fewPoints, fitReason::notFinite,
                                                  fitReason::noWeight, fitReason::noLine,
                                                  fitReason::beyond};

}  // namespace

const std::vector<FitEntry>& fitTable() {
  // A reason newly given by a fit in further_fits.cpp must also be added to its entry here, since
  // allFitReasons knows only what the entries list.
  static const std::vector<FitEntry> table = {
      {"ols",
       N_("no least-squares fit"),
       N_("          least squares, sigma from the scatter (LINEST's; residual_sd is\n"
          "          STEYX), cov(m,n) from the scatter and the correlation rho(m,n)\n"),
       [](const FurtherFits& f) { return f.ordinary.has_value(); },
       &FurtherFits::ordinaryWhy,
       {{"ols_m", Unit::slope, LINE_FIGURE(ordinaryLine, m)},
        {"ols_n", Unit::ordinate, LINE_FIGURE(ordinaryLine, n)},
        {"ols_m_sigma", Unit::slope, LINE_FIGURE(ordinaryLine, mSigmaScaled)},
        {"ols_n_sigma", Unit::ordinate, LINE_FIGURE(ordinaryLine, nSigmaScaled)},
        {"r2", Unit::none,
         [](const FurtherFits& f) { return f.ordinary ? f.ordinary->rSquared : std::nullopt; }},
        {"residual_sd", Unit::ordinate,
         [](const FurtherFits& f) { return f.ordinary ? f.ordinary->residualSd : std::nullopt; }},
        {"ols_cov", Unit::covariance,
         [](const FurtherFits& f) {
           // The ordinary line is fitted with every weight 1, so its raw covariance knows nothing
           // of the size of the errors; chi2/ndf, here the residual variance, supplies it. A chi2
           // of 6 with ndf 3 doubles it, and two points (ndf 0) leave the column empty.
           return f.ordinary ? scaledCovariance(f.ordinary->line) : std::nullopt;
         }},
        {"ols_rho", Unit::none,
         [](const FurtherFits& f) {
           // Scaling would multiply the covariance and the product of the two σ by the same
           // chi2/ndf, so the unscaled figures give the same ρ, and give it even for two points.
           return f.ordinary ? correlation(f.ordinary->line) : std::nullopt;
         }}},
       {{"ols_residual", Unit::ordinate,
         [](const FurtherFits& f, const Measurement& p) {
           return residualAbout(ordinaryLine(f), p);
         }}},
       lineReasons},
      {"w",
       N_("no weighted fit"),
       N_("          weighted by 1/sY^2, sigma from the errors as given and scaled by\n"
          "          sqrt(chi2/ndf), cov(m,n) unscaled, rho(m,n)\n"),
       [](const FurtherFits& f) { return f.weighted.has_value(); },
       &FurtherFits::weightedWhy,
       {{"wm", Unit::slope, LINE_FIGURE(weighted, m)},
        {"wn", Unit::ordinate, LINE_FIGURE(weighted, n)},
        {"wm_sigma", Unit::slope, LINE_FIGURE(weighted, mSigma)},
        {"wn_sigma", Unit::ordinate, LINE_FIGURE(weighted, nSigma)},
        {"wm_sigma_scaled", Unit::slope, LINE_FIGURE(weighted, mSigmaScaled)},
        {"wn_sigma_scaled", Unit::ordinate, LINE_FIGURE(weighted, nSigmaScaled)},
        {"w_chi2", Unit::none, LINE_FIGURE(weighted, chi2)},
        {"w_p_value", Unit::none, LINE_FIGURE(weighted, pValue)},
        {"w_cov", Unit::covariance, LINE_FIGURE(weighted, covariance)},
        {"w_rho", Unit::none,
         [](const FurtherFits& f) {
           return f.weighted ? correlation(*f.weighted) : std::nullopt;
         }}},
       {{"w_residual", Unit::ordinate,
         [](const FurtherFits& f, const Measurement& p) { return residualAbout(weighted(f), p); }},
        // Divided by the error the fit weighs the point by: the squares add
        // up to its chi².
        {"w_normalized", Unit::none,
         [](const FurtherFits& f, const Measurement& p) -> std::optional<double> {
           // A weighted line exists only if no eY is 0, so testing for the residual also covers
           // the division below.
           const std::optional<double> r = residualAbout(weighted(f), p);
           if (!r) return std::nullopt;
           return *r / sigmaY(p);
         }}},
       weightedReasons},
      {"york",
       N_("no fit with errors in X and Y"),
       N_("          the line with errors in X and Y (York's method, least chi2 with\n"
          "          weights 1/(sY^2 + m^2 sX^2)), sigma unscaled and scaled,\n"
          "          cov(m,n) unscaled, rho(m,n)\n"),
       [](const FurtherFits& f) { return f.york.has_value(); },
       &FurtherFits::yorkWhy,
       {{"york_m", Unit::slope, LINE_FIGURE(york, m)},
        {"york_n", Unit::ordinate, LINE_FIGURE(york, n)},
        {"york_m_sigma", Unit::slope, LINE_FIGURE(york, mSigma)},
        {"york_n_sigma", Unit::ordinate, LINE_FIGURE(york, nSigma)},
        {"york_m_sigma_scaled", Unit::slope, LINE_FIGURE(york, mSigmaScaled)},
        {"york_n_sigma_scaled", Unit::ordinate, LINE_FIGURE(york, nSigmaScaled)},
        {"york_cov", Unit::covariance, LINE_FIGURE(york, covariance)},
        {"york_rho", Unit::none,
         [](const FurtherFits& f) { return f.york ? correlation(*f.york) : std::nullopt; }},
        {"york_chi2", Unit::none, LINE_FIGURE(york, chi2)},
        {"york_ndf", Unit::count, LINE_FIGURE(york, ndf)},
        {"york_p_value", Unit::none, LINE_FIGURE(york, pValue)}},
       {{"york_residual", Unit::ordinate,
         [](const FurtherFits& f, const Measurement& p) { return residualAbout(york(f), p); }},
        {"york_normalized", Unit::none,
         [](const FurtherFits& f, const Measurement& p) -> std::optional<double> {
           const std::optional<double> r = residualAbout(york(f), p);
           if (!r) return std::nullopt;
           // The slope is read only after the test above has shown that the fit exists.
           const double m = f.york->m;
           // The divisor is 1/√W for York's weight W = 1/(σY² + m²·σX²), so the squares add up to
           // york_chi2. With m = 2, σX = 0.3 and σY = 0.8 it is √(0.64 + 0.36) = 1, and a residual
           // of 1.5 stays 1.5.
           return *r / std::hypot(sigmaY(p), m * sigmaX(p));
         }}},
       {fitReason::fewPoints, fitReason::notFinite, fitReason::bothErrorsZero,
        fitReason::levelNoWeight, fitReason::noLine, fitReason::unsettled, fitReason::beyond}},
      {"origin",
       N_("no line through the origin"),
       N_("          the line Y = mX, sigma from the scatter, its residual standard\n"
          "          deviation and the uncentred R^2 = 1 - sum residual^2 / sum Y^2\n"),
       [](const FurtherFits& f) { return f.origin.has_value(); },
       &FurtherFits::originWhy,
       {{"origin_m", Unit::slope, LINE_FIGURE(origin, m)},
        {"origin_m_sigma", Unit::slope, LINE_FIGURE(origin, mSigmaScaled)},
        {"origin_residual_sd", Unit::ordinate,
         [](const FurtherFits& f) {
           // A column function receives only the fits, so the points come from the copy
           // furtherFits keeps in them.
           return f.origin ? originFigures(f.points, *f.origin).residualSd : std::nullopt;
         }},
        {"origin_r2", Unit::none,
         [](const FurtherFits& f) {
           // Measured against Y = 0, not against the mean of Y as r2 is, so the two do not
           // compare. Points (1, 1) and (2, 3) give m = 1.4 and residuals −0.4 and 0.2, hence 1 −
           // 0.2/10 = 0.98, while the ordinary line through both has r2 = 1.
           return f.origin ? originFigures(f.points, *f.origin).rSquared : std::nullopt;
         }}},
       {},
       {fitReason::fewPoints, fitReason::notFinite, fitReason::everyXZero, fitReason::beyond}},
      {"w_origin",
       N_("no weighted line through the origin"),
       N_("          the line Y = mX weighted by 1/sY^2\n"),
       [](const FurtherFits& f) { return f.weightedOrigin.has_value(); },
       &FurtherFits::weightedOriginWhy,
       {{"w_origin_m", Unit::slope, LINE_FIGURE(weightedOrigin, m)},
        {"w_origin_m_sigma", Unit::slope, LINE_FIGURE(weightedOrigin, mSigma)},
        {"w_origin_m_sigma_scaled", Unit::slope, LINE_FIGURE(weightedOrigin, mSigmaScaled)}},
       {},
       {fitReason::fewPoints, fitReason::notFinite, fitReason::noWeight, fitReason::everyXZero,
        fitReason::beyond}},
  };
  return table;
}
#undef LINE_FIGURE

// Keeps the order of first appearance. Reasons are compared by their text, not their address, so
// equal wording counts once wherever the string is stored.
std::vector<const char*> allFitReasons() {
  std::vector<const char*> reasons;
  for (const FitEntry& fit : fitTable())
    for (const char* reason : fit.reasons)
      if (std::none_of(reasons.begin(), reasons.end(),
                       [&](const char* r) { return std::strcmp(r, reason) == 0; }))
        reasons.push_back(reason);
  return reasons;
}

std::string columnText(Unit unit, std::optional<double> value) {
  // Counts travel as doubles like every other figure; the cast turns 3.0 into "3". An absent count
  // falls through to allDigits along with the other units.
  if (unit == Unit::count && value) return std::to_string(static_cast<long long>(*value));
  return allDigits(value);
}

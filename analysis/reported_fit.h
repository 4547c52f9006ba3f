// Which of the further fits a student reports, by a stated rule, and what its
// χ² says of the errors given.
//
// The rule: the line with errors in X and Y (York's) when the points have
// errors of both; the weighted line when they have errors of Y only; the
// ordinary least-squares line when they have none (or errors of X only, which
// give a line of Y on X no weight). A fit the rule names that cannot be
// computed gives way to the next of that list that can.
#pragma once
#include <optional>

#include "analysis/further_fits.h"

enum class FitKind { ordinary, weighted, york };

struct ReportedFit {
  FitKind kind;       // the fit reported
  FitKind ruleNamed;  // the fit the rule names; another where that one gives none
  LineFit line;       // its m, n, chi2, ndf and p
  // The σ quoted: from the errors as given for the weighted and York's fits,
  // from the scatter of the points for the ordinary one (nothing at ndf = 0).
  std::optional<double> mSigma, nSigma;
};

// Nothing when no fit with an intercept can be computed.
std::optional<ReportedFit> reportedFit(const FurtherFits& fits);

// What χ²/ndf and its p say: the points scatter about the line as their
// errors lead one to expect (p between 0.05 and 0.95); far more (p < 0.05:
// the errors are too small, or the points do not lie on a line); far less
// (p > 0.95: the errors are overestimated). An ordinary fit weighs no errors,
// and with ndf = 0 the line passes through both points: neither says
// anything.
enum class ChiSquareVerdict { noErrors, noDegrees, consistent, tooLarge, tooSmall };
ChiSquareVerdict chiSquareVerdict(const ReportedFit& fit);

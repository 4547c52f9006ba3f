/*
 * Chooses among fits already computed, by which errors the points have, falling from York's to the
 * weighted to the ordinary fit while ruleNamed stays as first decided, and grades the chosen one
 * by its p.
 */
#include "analysis/reported_fit.h"

std::optional<ReportedFit> reportedFit(const FurtherFits& fits) {
  bool anyEX = false, anyEY = false;
  for (const Measurement& p : fits.points) {
    // A nonzero error at a single point is enough to count for the whole set.
    anyEX = anyEX || p.eX != 0;
    anyEY = anyEY || p.eY != 0;
  }
  const FitKind ruleNamed = anyEY ? (anyEX ? FitKind::york : FitKind::weighted) : FitKind::ordinary;
  if (ruleNamed == FitKind::york && fits.york)
    return ReportedFit{FitKind::york, ruleNamed, *fits.york, fits.york->mSigma, fits.york->nSigma};
  // York's, when named but not computed, falls through to here too.
  if (ruleNamed != FitKind::ordinary && fits.weighted)
    return ReportedFit{FitKind::weighted, ruleNamed, *fits.weighted, fits.weighted->mSigma,
                       fits.weighted->nSigma};
  if (!fits.ordinary) return std::nullopt;
  const LineFit& line = fits.ordinary->line;
  return ReportedFit{FitKind::ordinary, ruleNamed, line, line.mSigmaScaled, line.nSigmaScaled};
}

ChiSquareVerdict chiSquareVerdict(const ReportedFit& fit) {
  if (fit.kind == FitKind::ordinary) return ChiSquareVerdict::noErrors;
  if (fit.line.ndf <= 0 || !fit.line.pValue) return ChiSquareVerdict::noDegrees;
  if (*fit.line.pValue < 0.05) return ChiSquareVerdict::tooLarge;
  if (*fit.line.pValue > 0.95) return ChiSquareVerdict::tooSmall;
  return ChiSquareVerdict::consistent;
}

// The report's plots drawn as vector graphics for paper: the points with their
// ±σ bars, the reported fit with its 1σ band and the other fits as thin
// lines with a legend; and the reported fit's normalised residuals. Each is
// legible printed in grey: the fits differ in dash as well as in colour.
#pragma once
#include "analysis/further_fits.h"
#include "analysis/reported_fit.h"
#include "platform/printed_page.h"

// The points and the fits, on axes titled by the data set's titles.
pc::Drawing fitDrawing(const FurtherFits& fits, const ReportedFit& reported);

// The residuals Y − (mX + n) of the reported fit divided by the σ it weighs
// each by (the weighted fit: σ(Y); York's: √(σ(Y)² + m²σ(X)²); least squares:
// the residual standard deviation), against X, with the line of 0 and the
// guides at ±1 and ±2. Nothing (an empty drawing) where there is no σ to
// divide by.
pc::Drawing residualDrawing(const FurtherFits& fits, const ReportedFit& reported);

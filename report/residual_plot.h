// The residuals of a fit drawn on the PC's screen for paper, as the report's
// page after the further fits: each point's Y − (mX + n) against X, with the
// bar ±eY/2 of its error rectangle, about the line of zero residual.
#pragma once
#include <vector>

#include "analysis/further_fits.h"

// What the plot shows: the weighted fit's residuals when the points have
// errors of Y, the ordinary fit's otherwise.
struct ResidualPlot {
  const char* heading;  // CP437-free text: what fit the residuals are of
  double m, n;
  bool withBars;
};

// The plot for these points and fits; nothing when there is no line at all.
std::optional<ResidualPlot> residualPlotOf(const FurtherFits& fits);

// Clears the screen and draws the plot. The screen is left with the whole
// screen as viewport and no world window.
void drawResidualPlot(const std::vector<Measurement>& points, const ResidualPlot& plot);

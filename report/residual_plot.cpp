#include "report/residual_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/result_text.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/print.h"
#include "table/data_set.h"

namespace {

// The plot area in screen pixels, white as the graph's print layout is: text
// rows 3 to 21 between columns 12 and 78, its frame on row 22.
constexpr int left = 88, top = 35, right = 620, bottom = 293;
constexpr int paperWhite = 15, frameBlue = 9, ink = 0, barColour = 9, markColour = 12;

void textAt(int row, int column, const std::string& utf8) {
  pc::locate(row, column);
  pc::printText(pc::utf8ToCp437(utf8).substr(0, static_cast<std::size_t>(81 - column)),
                pc::Then::nothing);
}

}  // namespace

std::optional<ResidualPlot> residualPlotOf(const FurtherFits& fits) {
  if (fits.weighted)
    return ResidualPlot{"Residuos de la recta ponderada (pesos 1/eY²), con su barra ±eY/2",
                        fits.weighted->m, fits.weighted->n, true};
  if (fits.ordinary)
    return ResidualPlot{"Residuos de la recta sin ponderar (los errores de Y no dan peso)",
                        fits.ordinary->line.m, fits.ordinary->line.n, false};
  return std::nullopt;
}

void drawResidualPlot(const std::vector<Measurement>& points, const ResidualPlot& plot) {
  pc::resetViewport();
  pc::resetWorldWindow();
  pc::colour(15, 0);
  pc::clearScreen();
  double xLow = points.front().X, xHigh = xLow, reach = 0;
  for (const Measurement& p : points) {
    xLow = std::min(xLow, p.X);
    xHigh = std::max(xHigh, p.X);
    const double residual = p.Y - (plot.m * p.X + plot.n);
    reach = std::max(reach, std::fabs(residual) + (plot.withBars ? std::fabs(p.eY) / 2 : 0));
  }
  // A margin on every side, the ends of the residuals' axis rounded up to two
  // figures; a perfect fit still gets a scale.
  if (!(reach > 0) || !std::isfinite(reach)) reach = 1;
  const double unit = std::pow(10.0, std::floor(std::log10(reach * 1.05)) - 1);
  reach = std::ceil(reach * 1.05 / unit) * unit;
  const double margin = (xHigh - xLow) / 20;
  const double xFrom = xLow - margin, xTo = xHigh + margin;

  pc::viewport(left, top, right, bottom, paperWhite, frameBlue);
  pc::worldWindow(static_cast<float>(xFrom), static_cast<float>(-reach), static_cast<float>(xTo),
                  static_cast<float>(reach));
  pc::line(static_cast<float>(xFrom), 0, static_cast<float>(xTo), 0, ink);
  const double markWidth = 3 * (xTo - xFrom) / (right - left);
  const double markHeight = 3 * 2 * reach / (bottom - top);
  for (const Measurement& p : points) {
    const double residual = p.Y - (plot.m * p.X + plot.n);
    const auto x = static_cast<float>(p.X);
    if (plot.withBars)
      pc::line(x, static_cast<float>(residual - p.eY / 2), x,
               static_cast<float>(residual + p.eY / 2), barColour);
    pc::line(static_cast<float>(p.X - markWidth), static_cast<float>(residual),
             static_cast<float>(p.X + markWidth), static_cast<float>(residual), markColour);
    pc::line(x, static_cast<float>(residual - markHeight), x,
             static_cast<float>(residual + markHeight), markColour);
  }
  pc::resetWorldWindow();
  pc::resetViewport();

  textAt(1, 2, plot.heading);
  textAt(2, 2, "Y - (mX + n) con m = " + sevenDigits(plot.m) + ", n = " + sevenDigits(plot.n));
  textAt(3, 1, sevenDigits(reach));
  textAt(12, 10, "0");
  textAt(21, 1, sevenDigits(-reach));
  // The X axis's ends on the row below the frame's bottom line (row 22 holds
  // it, and a label's blank cells would erase it), the title under them.
  textAt(23, 12, sevenDigits(xFrom));
  const std::string xEnd = sevenDigits(xTo);
  textAt(23, 79 - static_cast<int>(xEnd.size()), xEnd);
  textAt(24, 30, pc::cp437ToUtf8(dataSet.abscissaTitle));
}

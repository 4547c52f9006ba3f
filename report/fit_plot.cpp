/*
 * Turns a set of fits into two page drawings, the points with their lines and the normalised
 * residuals, as lists of marks in page units. Both drawings first gather the range of the data,
 * then let roundAxis fix a PlotFrame, and then append marks through its pageX and pageY. Marks are
 * appended from back to front, so the order of the calls decides what covers what. Points and
 * lines come from the arguments but the titles come from the global dataSet, so the two must
 * describe the same data.
 */
#include "report/fit_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/fit_statistics.h"
#include "analysis/result_line.h"
#include "analysis/result_text.h"
#include "analysis/units.h"
#include "platform/cp437.h"
#include "report/plot_axes.h"
#include "table/data_set.h"

namespace {

constexpr std::uint32_t ink = 0x000000, bandGrey = 0xD8D8D8, guideGrey = 0x808080;

// The plot area and the legend beside it, on the landscape page.
constexpr double frameLeft = 100, frameTop = 78, frameRight = 585, frameBottom = 490;
// Twenty units to the right of the frame; the legend's text starts another 32 further on, past the
// line samples.
constexpr double legendLeft = 605;

struct FitStyle {
  const char* name;
  std::uint32_t rgb;
  double dash;
};

// Each fit in its colour and dash, the two telling it apart in grey.
FitStyle styleOf(FitKind kind) {
  // The names are UTF-8 and go straight into the legend. A new kind of fit needs its own case
  // here, or it gets an empty name and a solid black line.
  switch (kind) {
    case FitKind::ordinary: return {"Mínimos cuadrados sin ponderar", 0x1F4E9C, 7};
    case FitKind::weighted: return {"Ponderada, pesos 1/σ(Y)²", 0xB03A2E, 2.5};
    case FitKind::york: return {"York, errores en X y en Y", 0x2E7D32, 4.5};
  }
  return {"", ink, 0};
}

// A title of a single "." counts as none. The empty string it gives lets the callers fall back on
// "X" or "Y" for the axis.
std::string titleOf(const std::string& cp437) {
  const std::string title = pc::cp437ToUtf8(cp437);
  return title == "." ? "" : title;
}

// With a positive σ the figure is given with its error by resultLine. A σ that is missing or 0
// gives nothing to round by, so the value stands alone with seven digits.
std::string figureText(const std::string& name, double value, std::optional<double> sigma,
                       const std::string& unit) {
  if (sigma && *sigma > 0) return resultLine(name, value, *sigma, unit);
  return name + " = " + sevenDigits(value) + (unit.empty() ? "" : " " + unit);
}

// The plot's heading: the data set's title and what is drawn.
void heading(pc::Drawing& drawing, const std::string& what) {
  addText(drawing, frameLeft - 60, 34, titleOf(dataSet.graphTitle), 14);
  // Broken between words into at most two lines of the page's width, in the
  // print face's columns (0.602 of the size each).
  constexpr std::size_t widest = 125;
  std::string first, rest;
  std::size_t columns = 0;
  // Each word is taken together with the blank before it, because the search starts one past
  // `from`. Joining the words therefore restores the spacing, and each turn moves on by at least
  // one byte.
  for (std::size_t from = 0; from < what.size();) {
    std::size_t end = what.find(' ', from + 1);
    if (end == std::string::npos) end = what.size();
    const std::string word = what.substr(from, end - from);
    std::size_t wordColumns = 0;
    // UTF-8 continuation bytes are not counted: "±σ" is four bytes but two columns.
    for (unsigned char c : word)
      if ((c & 0xC0) != 0x80) ++wordColumns;
    // Once one word has gone to the second line the later ones follow it, even a short one that
    // would still fit above; otherwise the words would change order.
    if (rest.empty() && columns + wordColumns <= widest) {
      first += word;
      columns += wordColumns;
    } else {
      rest += word;
    }
    from = end;
  }
  // The second line starts with the blank that parted it from the first, which is cut off here.
  // npos means that everything fitted on one line.
  const std::size_t blank = rest.find_first_not_of(' ');
  addText(drawing, frameLeft - 60, 54, first, 10);
  if (blank != std::string::npos) addText(drawing, frameLeft - 60, 67, rest.substr(blank), 10);
}

// One sample with its lines of text. With `dot` set the sample is a point with its error bars in
// ink, and `style` and `width` are not used.
struct LegendEntry {
  std::vector<std::string> lines;
  FitStyle style;
  double width;
  bool dot = false;
};

void legend(pc::Drawing& drawing, const std::vector<LegendEntry>& entries) {
  // y is the baseline of the entry's first line of text; the samples are drawn a little above it,
  // level with the letters.
  double y = frameTop + 8;
  for (const LegendEntry& entry : entries) {
    if (entry.dot) {
      addPath(drawing, {legendLeft + 12, y - 7, legendLeft + 12, y + 3}, 0.6, ink);
      addPath(drawing, {legendLeft + 7, y - 2, legendLeft + 17, y - 2}, 0.6, ink);
      addDot(drawing, legendLeft + 12, y - 2, 2.2, ink);
    } else {
      addPath(drawing, {legendLeft, y - 3, legendLeft + 26, y - 3}, entry.width, entry.style.rgb,
              entry.style.dash);
    }
    for (const std::string& line : entry.lines) {
      addText(drawing, legendLeft + 32, y, line, 8.5);
      y += 11;
    }
    // Lines are 11 apart and entries 7 more, so an entry of three lines takes 3 · 11 + 7 = 40.
    y += 7;
  }
}

// The band combines the covariance with σ(m) and σ(n), so it must be on the same scale as they
// are: scaled by the scatter for the ordinary fit, unscaled for the fits weighted by the given
// errors.
std::optional<double> covarianceOf(const ReportedFit& fit) {
  if (fit.kind == FitKind::ordinary) return scaledCovariance(fit.line);
  return fit.line.covariance;
}

}  // namespace

pc::Drawing fitDrawing(const FurtherFits& fits, const ReportedFit& reported) {
  pc::Drawing drawing;
  const std::vector<Measurement>& points = fits.points;
  if (points.empty()) return drawing;
  const std::string yTitle = titleOf(dataSet.ordinateTitle),
                    xTitle = titleOf(dataSet.abscissaTitle);
  const LineUnits units = lineUnits(yTitle, xTitle);

  // The range covers the whole error bars and not just the points; fabs makes a negative σ widen
  // it too.
  double xLow = points.front().X, xHigh = xLow, yLow = points.front().Y, yHigh = yLow;
  for (const Measurement& p : points) {
    xLow = std::min(xLow, p.X - std::fabs(sigmaX(p)));
    xHigh = std::max(xHigh, p.X + std::fabs(sigmaX(p)));
    yLow = std::min(yLow, p.Y - std::fabs(sigmaY(p)));
    yHigh = std::max(yHigh, p.Y + std::fabs(sigmaY(p)));
  }
  const double xMargin = (xHigh - xLow) / 20;
  // The Y axis is left empty for now: it must hold the reported line, whose height depends on
  // where the rounded X axis ends.
  PlotFrame frame{
      frameLeft, frameTop, frameRight, frameBottom, roundAxis(xLow - xMargin, xHigh + xMargin), {}};
  const auto lineAt = [&](double x) { return reported.line.m * x + reported.line.n; };
  // A straight line has its extremes at its ends, so two values suffice. The other fits and the
  // band do not widen the axis; they are cut at the frame.
  yLow = std::min({yLow, lineAt(frame.x.from), lineAt(frame.x.to)});
  yHigh = std::max({yHigh, lineAt(frame.x.from), lineAt(frame.x.to)});
  frame.y = roundAxis(yLow, yHigh);

  heading(drawing, "Recta ajustada: " + units.yName + " = m · " + units.xName +
                       " + n, los puntos con barras ±σ");

  // The band of ±1σ about the reported line, from the σ of m and n and
  // their covariance, under everything else.
  const std::optional<double> covariance = covarianceOf(reported);
  if (reported.mSigma && reported.nSigma && covariance) {
    pc::DrawnMark band;
    band.filled = true;
    band.rgb = bandGrey;
    std::vector<double> lower;
    constexpr int steps = 64;
    for (int i = 0; i <= steps; ++i) {
      const double x = frame.x.from + (frame.x.to - frame.x.from) * i / steps;
      // The variance of m·x + n is σ(m)²x² + 2·cov·x + σ(n)². With σ(m) = 0.1, σ(n) = 0.5, cov =
      // −0.04 and x = 4 it is 0.16 − 0.32 + 0.25 = 0.09, a spread of 0.3. Rounding can push a tiny
      // variance below 0, and the max keeps the root from giving NaN.
      const double spread =
          std::sqrt(std::max(0.0, *reported.mSigma * *reported.mSigma * x * x +
                                      2 * *covariance * x + *reported.nSigma * *reported.nSigma));
      const auto clamp = [&](double y) { return std::clamp(y, frame.y.from, frame.y.to); };
      band.xy.push_back(frame.pageX(x));
      band.xy.push_back(frame.pageY(clamp(lineAt(x) + spread)));
      lower.push_back(frame.pageY(clamp(lineAt(x) - spread)));
    }
    // The upper edge was stored from left to right; adding the lower one from right to left closes
    // both into a single outline without crossing.
    for (int i = steps; i >= 0; --i) {
      band.xy.push_back(frame.pageX(frame.x.from + (frame.x.to - frame.x.from) * i / steps));
      band.xy.push_back(lower[static_cast<std::size_t>(i)]);
    }
    drawing.push_back(band);
  }
  drawFrame(drawing, frame, xTitle.empty() ? "X" : xTitle, yTitle.empty() ? "Y" : yTitle);

  std::vector<LegendEntry> entries;
  entries.push_back({{"Puntos medidos, barras ±σ"}, {"", ink, 0}, 0.6, true});
  // The other fits, thin, under the reported one.
  const auto other = [&](FitKind kind, const std::optional<LineFit>& fit,
                         std::optional<double> mSigma, std::optional<double> nSigma) {
    // The reported fit is left out here because it is drawn later, thicker and in black.
    if (!fit || kind == reported.kind) return;
    const FitStyle style = styleOf(kind);
    addClippedLine(drawing, frame, frame.x.from, fit->m * frame.x.from + fit->n, frame.x.to,
                   fit->m * frame.x.to + fit->n, 0.9, style.rgb, style.dash);
    entries.push_back({{style.name, figureText("m", fit->m, mSigma, units.m),
                        figureText("n", fit->n, nSigma, units.n)},
                       style,
                       0.9});
  };
  if (fits.ordinary)
    other(FitKind::ordinary, fits.ordinary->line, fits.ordinary->line.mSigmaScaled,
          fits.ordinary->line.nSigmaScaled);
  // The arguments are evaluated before the lambda looks at the fit, so each σ is read only if the
  // fit exists.
  other(FitKind::weighted, fits.weighted,
        fits.weighted ? std::optional(fits.weighted->mSigma) : std::nullopt,
        fits.weighted ? std::optional(fits.weighted->nSigma) : std::nullopt);
  other(FitKind::york, fits.york, fits.york ? std::optional(fits.york->mSigma) : std::nullopt,
        fits.york ? std::optional(fits.york->nSigma) : std::nullopt);

  const FitStyle reportedStyle{styleOf(reported.kind).name, ink, 0};
  addClippedLine(drawing, frame, frame.x.from, lineAt(frame.x.from), frame.x.to, lineAt(frame.x.to),
                 1.8, ink);
  // Drawn after the thin lines so as to lie over them, yet put second in the legend, straight
  // after the points. The entry of the points must already be there for begin() + 1 to be valid.
  entries.insert(entries.begin() + 1, {{reportedStyle.name, "(el ajuste que se informa)",
                                        figureText("m", reported.line.m, reported.mSigma, units.m),
                                        figureText("n", reported.line.n, reported.nSigma, units.n),
                                        "banda gris: ±1σ de la recta"},
                                       reportedStyle,
                                       1.8});

  for (const Measurement& p : points) {
    const double x = frame.pageX(p.X), y = frame.pageY(p.Y);
    if (sigmaX(p) != 0)
      addPath(drawing, {frame.pageX(p.X - sigmaX(p)), y, frame.pageX(p.X + sigmaX(p)), y}, 0.7,
              ink);
    if (sigmaY(p) != 0)
      addPath(drawing, {x, frame.pageY(p.Y - sigmaY(p)), x, frame.pageY(p.Y + sigmaY(p))}, 0.7,
              ink);
    addDot(drawing, x, y, 2.2, ink);
  }
  legend(drawing, entries);
  return drawing;
}

pc::Drawing residualDrawing(const FurtherFits& fits, const ReportedFit& reported) {
  pc::Drawing drawing;
  const std::vector<Measurement>& points = fits.points;
  const double m = reported.line.m, n = reported.line.n;
  std::optional<double> scatter;
  if (reported.kind == FitKind::ordinary && fits.ordinary) scatter = fits.ordinary->residualSd;
  std::vector<double> normalised;
  for (const Measurement& p : points) {
    // York's σ carries the X error over to Y through the slope: with σ(Y) = 0.3, σ(X) = 0.2 and m
    // = 2 it is √(0.09 + 4 · 0.04) = 0.5.
    double sigma = 0;
    if (reported.kind == FitKind::weighted) sigma = sigmaY(p);
    if (reported.kind == FitKind::york)
      sigma = std::sqrt(sigmaY(p) * sigmaY(p) + m * m * sigmaX(p) * sigmaX(p));
    if (reported.kind == FitKind::ordinary) sigma = scatter.value_or(0);
    // One point without a positive σ empties the whole drawing. The negated test also catches NaN,
    // which `sigma <= 0` would let through.
    if (!(sigma > 0)) return {};
    normalised.push_back((p.Y - (m * p.X + n)) / sigma);
  }
  if (normalised.empty()) return drawing;

  // Starting at 2.5 keeps the guides at ±2 inside the frame however small the residuals are. The
  // tenth added leaves room beyond the farthest point: a residual of −3 gives a reach of 3.3.
  double xLow = points.front().X, xHigh = xLow, reach = 2.5;
  for (std::size_t i = 0; i < points.size(); ++i) {
    xLow = std::min(xLow, points[i].X);
    xHigh = std::max(xHigh, points[i].X);
    reach = std::max(reach, std::fabs(normalised[i]) * 1.1);
  }
  const double xMargin = (xHigh - xLow) / 20;
  PlotFrame frame{frameLeft,
                  frameTop,
                  frameRight,
                  frameBottom,
                  roundAxis(xLow - xMargin, xHigh + xMargin),
                  roundAxis(-reach, reach)};
  const std::string xTitle = titleOf(dataSet.abscissaTitle);
  const char* what = reported.kind == FitKind::ordinary
                         ? "Residuos normalizados (Y − mX − n)/s de la recta sin ponderar"
                         : (reported.kind == FitKind::york
                                ? "Residuos normalizados (Y − mX − n)/√(σ(Y)² + m²σ(X)²) de York"
                                : "Residuos normalizados (Y − mX − n)/σ(Y) de la recta ponderada");
  heading(drawing, what);
  drawFrame(drawing, frame, xTitle.empty() ? "X" : xTitle, "Residuo normalizado");
  addClippedLine(drawing, frame, frame.x.from, 0, frame.x.to, 0, 1.2, ink);
  // The dashes of 4 and 1.5 are repeated in the legend below and must be changed together with it.
  for (double guide : {-2.0, -1.0, 1.0, 2.0})
    addClippedLine(drawing, frame, frame.x.from, guide, frame.x.to, guide, 0.8, guideGrey,
                   std::fabs(guide) == 1 ? 4 : 1.5);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double x = frame.pageX(points[i].X), y = frame.pageY(normalised[i]);
    addPath(drawing, {x, frame.pageY(0), x, y}, 0.6, ink);
    // The last argument picks out the points beyond 2σ, which the legend explains as squares.
    addDot(drawing, x, y, 2.6, ink, std::fabs(normalised[i]) > 2);
  }
  std::vector<LegendEntry> entries{
      {{"Residuo de cada punto", "(cuadrado: más de 2σ)"}, {"", ink, 0}, 0.6, true},
      {{"Cero: sobre la recta"}, {"", ink, 0}, 1.2},
      {{"±1σ: unos 2 de cada 3 puntos", "caen dentro"}, {"", guideGrey, 4}, 0.8},
      {{"±2σ: casi todos caen dentro"}, {"", guideGrey, 1.5}, 0.8}};
  legend(drawing, entries);
  return drawing;
}

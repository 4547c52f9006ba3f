/*
 * Writes the page of further fits as a list of UTF-8 lines, turned into CP437 in a single step at
 * the end. The fits are computed once from the given points, and each section appends its own
 * lines, or the reason why its fit cannot be had. Which sections appear and in what order is
 * decided by fitTable, not by the code here. The title and N are read from the global dataSet, so
 * it must hold the data set the points belong to. Text stays in UTF-8 until the end because the
 * padding counts characters by its byte pattern.
 */
#include "report/further_fits_page.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "analysis/fit_table.h"
#include "analysis/further_fits.h"
#include "analysis/result_text.h"
#include "hosts/common/messages.h"
#include "labdata/csv_text.h"
#include "platform/cp437.h"
#include "platform/printed_page.h"
#include "table/data_set.h"

namespace {

// A reason a fit gives for none (analysis/fit_reasons.h), in the page's
// Spanish: the catalogue's.
std::string spanishOf(const std::string& why) { return inSpanish(why.c_str()); }

// Labels padded so that the values stand in one column.
constexpr std::size_t valueColumn = 46;

// The columns a UTF-8 text takes on paper: one a character.
std::size_t columns(const std::string& text) {
  std::size_t width = 0;
  // Counting bytes would push the values out of line: "σ(m)" has five bytes but takes four
  // columns.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++width;
  return width;
}

std::string padded(const std::string& label) {
  // A label that reaches the value column still gets one blank, so that the value does not touch
  // it. "  Pendiente (m):" takes 16 columns and is followed by 30 blanks.
  const std::size_t width = columns(label);
  return label + std::string(width < valueColumn ? valueColumn - width : 1, ' ');
}

using Page = std::vector<std::string>;  // UTF-8 here, CP437 on paper

void add(Page& page, const std::string& line = "") { page.push_back(line); }

// The indent of two is part of the padded width, so indented lines keep to the same value column.
void field(Page& page, const std::string& label, const std::string& value) {
  page.push_back(padded("  " + label) + value);
}

// A figure that a fit could not give is shown as "-" and keeps its line.
void figure(Page& page, const std::string& label, std::optional<double> value) {
  field(page, label, value ? sevenDigits(*value) : std::string("-"));
}

// The reason goes into the middle of a sentence, and the full stop is added here.
void cannot(Page& page, const std::string& why) {
  page.push_back("  No se puede calcular: " + spanishOf(why) + ".");
}

// Rounds m and n each by its own σ, so the two may end at different decimals. `which` names the σ
// used, since the same fit can have one from the given errors and one scaled by the scatter.
// Without n only m is written.
void rounded(Page& page, double m, double mSigma, std::optional<std::pair<double, double>> n,
             const char* which) {
  const std::string head = "  Redondeado (" + std::string(which) + "): ";
  const std::string line = head + "m = " + roundedText(roundedByUsualRule(m, mSigma));
  if (!n) return page.push_back(line);
  const std::string nText = "n = " + roundedText(roundedByUsualRule(n->first, n->second));
  // n beside m where the paper has room for both, else under it.
  if (columns(line + "   " + nText) <= static_cast<std::size_t>(pc::printerColumns))
    return page.push_back(line + "   " + nText);
  page.push_back(line);
  // As many blanks as the head is wide put "n =" exactly under "m =".
  page.push_back(std::string(columns(head), ' ') + nText);
}

// With no degrees of freedom, as for two points and a line with two parameters, chi² has no
// distribution to compare with and there is no p value.
std::string pValueText(const LineFit& fit) {
  return fit.pValue ? sevenDigits(*fit.pValue) : std::string("- (ndf = 0)");
}

void chiSquare(Page& page, const LineFit& fit) {
  figure(page, "chi²:", fit.chi2);
  field(page, "ndf, grados de libertad (N-2):", std::to_string(fit.ndf));
  field(page, "Valor p, P(chi² >= observado):", pValueText(fit));
}

void errorConvention(Page& page, FittedValues values) {
  add(page, "Cada e (eX, eY) es la anchura total de su intervalo: el gráfico dibuja X ± eX/2,");
  add(page, "Y ± eY/2, y las rectas de pendiente máxima y mínima pasan por esos rectángulos.");
  add(page, "Los ajustes ponderados toman σ = e/2 como desviación típica (peso 1/σ² = 4/e²);");
  add(page, values == FittedValues::stored
                ? "todo en doble precisión, de los valores guardados (7 cifras)."
                : "todo en doble precisión, de los valores de la tabla con todas sus cifras.");
}

// A table without errors (a logger's, a spreadsheet's of two columns): only
// the scatter of the points tells how far m and n can be trusted.
void noErrors(Page& page, const std::vector<Measurement>& points) {
  // A single error other than 0, in X or in Y, is enough to leave the notice out.
  for (const Measurement& p : points)
    if (p.eX != 0 || p.eY != 0) return;
  add(page, "Todos los errores de X y de Y son 0: el gráfico no dibuja rectángulos, los");
  add(page, "ajustes ponderados no se pueden calcular y sólo los σ de la dispersión de los");
  add(page, "puntos (mínimos cuadrados sin ponderar) dan la incertidumbre de m y n.");
  add(page);
}

// Where the program's single-precision figures lose digits, or its sums take
// a fraction of a point, the same fit in double precision beside them.
void trust(Page& page, const FitFigures& faithful) {
  // Nothing is written when the program's figures hold, so the page warns only where there is
  // cause.
  if (!faithful.losesDigits && !faithful.fractionalN) return;
  // This must come before `exact` is dereferenced below; without that fit there is no second
  // column to compare with.
  if (!faithful.exact) {
    add(page, "Atención: todas las X son iguales y no hay recta; la que da el programa sale");
    add(page, "del redondeo de sus sumas a precisión simple y sus cifras no significan nada.");
    add(page);
    return;
  }
  const OrdinaryFit& exact = *faithful.exact;
  // When both conditions hold only the fractional N is explained; the comparison that follows is
  // the same for either.
  if (faithful.fractionalN) {
    add(page, "Atención: N = " + numberField(dataSet.N) +
                  " no es un número entero: al archivo le falta un registro");
    add(page, "de un punto, y el programa hace sus sumas con ese N. Los ajustes de esta página");
    add(page, "toman los puntos completos. El mismo ajuste en doble precisión:");
  } else {
    add(page, "Atención: las cifras del ajuste del programa pierden dígitos: redondea cada");
    add(page, "suma a precisión simple, y con X grandes de poca variación (años, presiones");
    add(page, "en Pa) la pendiente pierde sus cifras. El mismo ajuste en doble precisión:");
  }
  // "programa" and its blanks take 16 columns, the width to which `row` fills the program's
  // figure. The two must change together.
  add(page, padded("") + "programa        doble precisión");
  const auto row = [&](const std::string& label, const std::string& program, double exactValue) {
    std::string line = padded("  " + label) + program;
    line += std::string(program.size() < 16 ? 16 - program.size() : 1, ' ');
    add(page, line + sevenDigits(exactValue));
  };
  row("Pendiente (m):", faithful.m, exact.line.m);
  row("Ordenada en el origen (n):", faithful.n, exact.line.n);
  if (exact.rSquared) {
    // R² has lost the sign of the correlation, which is that of the slope: R² = 0.81 with a
    // falling line gives r = −0.9. The max guards the root against an R² rounded to just below 0.
    const double r = std::sqrt(std::max(0.0, *exact.rSquared));
    row("Coeficiente de correlación (r):", faithful.r.empty() ? std::string("-") : faithful.r,
        exact.line.m < 0 ? -r : r);
  }
  add(page);
}

void ordinary(Page& page, const FurtherFits& fits) {
  add(page, "Mínimos cuadrados sin ponderar (como ESTIMACION.LINEAL, LINEST):");
  // Each section writes its heading first, so that the reason for a missing fit stands under the
  // name of that fit.
  if (!fits.ordinary) return cannot(page, fits.ordinaryWhy);
  const OrdinaryFit& fit = *fits.ordinary;
  figure(page, "Pendiente (m):", fit.line.m);
  figure(page, "Ordenada en el origen (n):", fit.line.n);
  figure(page, "σ(m), de la dispersión de los puntos:", fit.line.mSigmaScaled);
  figure(page, "σ(n), de la dispersión de los puntos:", fit.line.nSigmaScaled);
  figure(page, "R², coeficiente de determinación:", fit.rSquared);
  figure(page, "s, desv. típica residual (ERROR.TIPICO.XY):", fit.residualSd);
  // Only the σ of m is tested, yet both are read: the fit must set the two scaled σ together.
  if (fit.line.mSigmaScaled) {
    rounded(page, fit.line.m, *fit.line.mSigmaScaled, std::pair(fit.line.n, *fit.line.nSigmaScaled),
            "σ de la dispersión");
  }
}

// A line weighted by the given errors: m and n with their σ from those
// errors, the σ scaled by the scatter and the covariance where asked, its
// chi², and the rounded result.
void errorWeightedFit(Page& page, const LineFit& fit, bool scaledAndCovariance) {
  figure(page, "Pendiente (m):", fit.m);
  figure(page, "Ordenada en el origen (n):", fit.n);
  figure(page, "σ(m), de los errores dados (sin escalar):", fit.mSigma);
  figure(page, "σ(n), de los errores dados (sin escalar):", fit.nSigma);
  // The scaled σ are the given ones times √(chi²/ndf): chi² = 18 with ndf = 8 turns a σ of 0.02
  // into 0.03.
  if (scaledAndCovariance) {
    figure(page, "σ(m), escalada por √(chi²/ndf):", fit.mSigmaScaled);
    figure(page, "σ(n), escalada por √(chi²/ndf):", fit.nSigmaScaled);
    figure(page, "cov(m,n), sin escalar:", fit.covariance);
  }
  chiSquare(page, fit);
  // The result is rounded by the unscaled σ even where the scaled ones are printed above, and the
  // label says so.
  rounded(page, fit.m, fit.mSigma, std::pair(fit.n, fit.nSigma), "σ sin escalar");
}

void weighted(Page& page, const FurtherFits& fits) {
  add(page, "Mínimos cuadrados ponderados, pesos 1/σY², σY = eY/2:");
  if (!fits.weighted) return cannot(page, fits.weightedWhy);
  errorWeightedFit(page, *fits.weighted, true);
}

// Shares the layout of the weighted fit, without the scaled σ and the covariance.
void york(Page& page, const FurtherFits& fits) {
  add(page, "Recta con errores en X y en Y (York), mínimo de Σ (Y-mX-n)²/(σY²+m²·σX²):");
  if (!fits.york) return cannot(page, fits.yorkWhy);
  errorWeightedFit(page, *fits.york, false);
}

// Holds two fits, each with its own reason. A failure of the first does not end the section,
// because the weighted one has to be reported either way.
void origin(Page& page, const FurtherFits& fits) {
  add(page, "Recta por el origen, Y = mX (ndf = N-1):");
  if (fits.origin) {
    figure(page, "Sin ponderar: pendiente (m):", fits.origin->m);
    figure(page, "  σ(m), de la dispersión de los puntos:", fits.origin->mSigmaScaled);
  } else {
    cannot(page, fits.originWhy);
  }
  if (fits.weightedOrigin) {
    figure(page, "Ponderada, pesos 1/σY²: pendiente (m):", fits.weightedOrigin->m);
    figure(page, "  σ(m), de los errores dados (sin escalar):", fits.weightedOrigin->mSigma);
    figure(page, "  σ(m), escalada por √(chi²/ndf):", fits.weightedOrigin->mSigmaScaled);
    field(page, "  chi², valor p:",
          sevenDigits(fits.weightedOrigin->chi2) + ", " + pValueText(*fits.weightedOrigin));
  } else {
    add(page, "  Ponderada, pesos 1/σY²:");
    add(page, "    No se puede calcular: " + spanishOf(fits.weightedOriginWhy) + ".");
  }
}

// The section of each fit of the table (analysis/fit_table.h), by its id; a
// fit shown in the section of the one before it has none of its own.
struct PageSection {
  const char* id;
  void (*draw)(Page&, const FurtherFits&);
};
// The order here has no effect, since fitSections follows fitTable. The ids must match those of
// that table, and a null function means that the fit needs no section of its own.
const PageSection pageSections[] = {
    {"ols", ordinary}, {"w", weighted}, {"york", york}, {"origin", origin}, {"w_origin", nullptr},
};

void fitSections(Page& page, const FurtherFits& fits) {
  for (const FitEntry& fit : fitTable()) {
    // Comparing as std::string compares the characters and not the addresses of two literals.
    const auto section =
        std::find_if(std::begin(pageSections), std::end(pageSections),
                     [&](const PageSection& s) { return fit.id == std::string(s.id); });
    // A fit added to the table without a section here stops the page with an error instead of
    // being silently left out.
    if (section == std::end(pageSections))
      throw std::logic_error(std::string("the page has no section for the fit ") + fit.id);
    // Skipped before the blank line is added, so a fit shown elsewhere leaves no gap.
    if (!section->draw) continue;
    section->draw(page, fits);
    add(page);
  }
}

void slopeLines(Page& page, const std::vector<Measurement>& points) {
  add(page, "Rectas por los rectángulos de error (X ± eX/2, Y ± eY/2) del primer y del");
  add(page, "último punto:");
  if (const std::optional<SlopeBounds> bounds = slopeBounds(points)) {
    add(page, "  Pendiente máxima:  m = " + sevenDigits(bounds->greatest.m) +
                  "   n = " + sevenDigits(bounds->greatest.n));
    add(page, "  Pendiente mínima:  m = " + sevenDigits(bounds->least.m) +
                  "   n = " + sevenDigits(bounds->least.n));
    // The middle and half the difference serve as value and uncertainty: slopes of 2.3 and 1.9
    // give 2.1 and 0.2.
    const double middle = (bounds->greatest.m + bounds->least.m) / 2;
    const double half = (bounds->greatest.m - bounds->least.m) / 2;
    const RoundedResult m = roundedByUsualRule(middle, half);
    add(page, "  Pendiente media y semidiferencia, redondeadas: m = " + roundedText(m));
  } else {
    // slopeBounds gives no reason for an empty result, so it is told apart here by the number of
    // points.
    add(page, points.size() < 2 ? "  No se pueden trazar: hay menos de dos puntos."
                                : "  No se pueden trazar: los dos rectángulos comparten alguna X.");
  }
}

}  // namespace

// `values` changes only the wording about precision; the fits use `points` as they are given.
std::string furtherFitsPage(const FitFigures& faithful, const std::vector<Measurement>& points,
                            FittedValues values) {
  const FurtherFits fits = furtherFits(points);
  Page page;
  add(page, "Ajustes complementarios");
  add(page, pc::cp437ToUtf8(dataSet.graphTitle));
  add(page);
  errorConvention(page, values);
  add(page);
  noErrors(page, points);
  trust(page, faithful);
  fitSections(page, fits);
  slopeLines(page, points);
  add(page);
  add(page, "Redondeo: la incertidumbre a una cifra (dos si empieza por 1), el valor a la");
  add(page, "misma cifra decimal.");

  std::string text;
  // The last line gets its CR LF too, so the text can be split at line ends without a remainder.
  for (const std::string& line : page) text += pc::utf8ToCp437(line) + "\r\n";
  return text;
}

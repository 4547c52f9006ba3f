/*
 * Builds the text of the result page from fits already computed. resultPage gets names and units
 * from the global data set's titles and the figures from its argument, so both must belong to the
 * same data. It lets reportedFit choose the line to report, then has why, interval, chiSquare and
 * everyFit append their sections in turn to one list of UTF-8 lines. Only at the end are the lines
 * converted to CP437 and joined.
 */
#include "report/result_page.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "analysis/reported_fit.h"
#include "analysis/result_line.h"
#include "analysis/result_text.h"
#include "analysis/student_t.h"
#include "analysis/units.h"
#include "platform/cp437.h"
#include "platform/printed_page.h"
#include "table/data_set.h"

namespace {

using Page = std::vector<std::string>;  // UTF-8 here, CP437 on paper

// The columns a UTF-8 text takes on paper: one a character.
std::size_t columns(const std::string& text) {
  std::size_t width = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "σ", two bytes long,
  // counts as one column.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++width;
  return width;
}

// A paragraph broken between words so that no line passes the paper's
// columns, each line after `indent` blanks.
void paragraph(Page& page, const std::string& text, std::size_t indent = 0) {
  // The indent is subtracted from this unsigned width below, so it must stay smaller than it.
  const std::size_t widest = static_cast<std::size_t>(pc::printerColumns) - 2;
  std::string line;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find(' ', from);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(from, end - from);
    // The 1 is the blank that would join the word to the line. Testing for an empty line first
    // keeps a very long word from pushing out a blank row.
    if (!line.empty() && columns(line) + 1 + columns(word) > widest - indent) {
      page.push_back(std::string(indent, ' ') + line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    from = end + 1;
  }
  if (!line.empty()) page.push_back(std::string(indent, ' ') + line);
}

// The data set holds its titles in CP437, while the units and all text on this page are handled as
// UTF-8 until the end.
LineUnits unitsOfTitles() {
  return lineUnits(pc::cp437ToUtf8(dataSet.ordinateTitle), pc::cp437ToUtf8(dataSet.abscissaTitle));
}

std::string figureLine(const std::string& name, double value, std::optional<double> sigma,
                       const std::string& unit) {
  // The uncertainty sets the place the value is rounded to, so with none, or with a zero one, the
  // value is written to seven digits without a ±.
  if (sigma && *sigma > 0) return resultLine(name, value, *sigma, unit);
  return name + " = " + sevenDigits(value) + (unit.empty() ? "" : " " + unit);
}

// A label and the m of its fit on one row, its n under that m.
void fitRow(Page& page, const std::string& label, const std::string& m, const std::string& n) {
  constexpr std::size_t figureColumn = 30;
  std::string line = "  " + label;
  // "Ponderada, σ escalada:" with its two leading blanks takes 24 columns, so 6 blanks bring m to
  // the figure column. Counting bytes instead would put rows with σ one column out.
  line += std::string(columns(line) < figureColumn ? figureColumn - columns(line) : 1, ' ');
  const std::size_t widest = static_cast<std::size_t>(pc::printerColumns);
  // Figures with long units go under the label, from the sixth column.
  const std::size_t indent =
      columns(line + m) <= widest && figureColumn + columns(n) <= widest ? figureColumn : 6;
  if (indent == figureColumn) {
    page.push_back(line + m);
  } else {
    page.push_back("  " + label);
    paragraph(page, m, indent);
  }
  if (!n.empty()) paragraph(page, n, indent);
}

const char* fitName(FitKind kind) {
  switch (kind) {
    case FitKind::york: return "la recta con errores en X y en Y (método de York)";
    case FitKind::weighted: return "la recta ponderada por los errores de Y (pesos 1/eY²)";
    case FitKind::ordinary: return "la recta de mínimos cuadrados sin ponderar";
  }
  return "";
}

void why(Page& page, const FurtherFits& fits, const ReportedFit& fit) {
  std::string because;
  // The reported fit can differ from the one the rule asks for when that one could not be
  // computed. This case must come first, since the reasons below hold only where the rule was
  // followed.
  if (fit.kind != fit.ruleNamed) {
    because = std::string(fitName(fit.ruleNamed)) +
              ", la que pide la regla, no se puede calcular (véase «Ajustes complementarios»).";
  } else if (fit.kind == FitKind::york) {
    because = "los puntos tienen errores de X y de Y.";
  } else if (fit.kind == FitKind::weighted) {
    because = "los puntos tienen errores de Y y no de X.";
  } else {
    bool anyEX = false;
    // Errors of X alone also lead to the ordinary fit, so the points are searched to tell that
    // case from having no errors.
    for (const Measurement& p : fits.points) anyEX = anyEX || p.eX != 0;
    because = anyEX ? "los puntos sólo tienen errores de X, que no dan peso a una recta de Y "
                      "sobre X."
                    : "los puntos no tienen errores.";
  }
  paragraph(page, "Se informa " + std::string(fitName(fit.kind)) + ", porque " + because);
  paragraph(page,
            "(Regla: York con errores de X y de Y; la ponderada con errores sólo de Y; sin "
            "ponderar sin errores.)");
}

// χ²/ndf and p to two figures, as far as they mean anything.
std::string twoFigures(double value) {
  char text[32];
  // From 100 on, %.2g would switch to an exponent and write 123 as 1.2e+02, so larger values are
  // printed as whole numbers.
  std::snprintf(text, sizeof text, value < 100 ? "%.2g" : "%.0f", value);
  return text;
}

// "p = 0.52", "p < 0.001", "p > 0.99".
std::string probabilityText(double p) {
  // Beyond these limits only a bound is given; 0.998 to two figures would read as 1, a certainty
  // the test cannot give.
  if (p < 0.001) return "p < 0.001";
  if (p > 0.99) return "p > 0.99";
  return "p = " + twoFigures(p);
}

std::string twoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

void interval(Page& page, const ReportedFit& fit, const LineUnits& units) {
  const std::optional<double> t = studentT95(fit.line.ndf);
  // Both σ and t are dereferenced below, so a missing one ends the section here with the sentence
  // about ndf.
  if (!t || !fit.mSigma || !fit.nSigma) {
    page.push_back("Sin grados de libertad (ndf = 0) no hay intervalo de confianza.");
    return;
  }
  // t is rounded only in this heading; the intervals use its full value. With ndf = 8, t is 2.306
  // and shows as 2.31, and σ = 0.05 gives a half-width of 0.1153.
  page.push_back("Intervalo del 95 %, valor ± t·σ con la t de Student de ndf = " +
                 std::to_string(fit.line.ndf) + " (t = " + twoDecimals(*t) + "):");
  paragraph(page, "m: " + intervalText(fit.line.m, *fit.mSigma, *t * *fit.mSigma, units.m), 4);
  paragraph(page, "n: " + intervalText(fit.line.n, *fit.nSigma, *t * *fit.nSigma, units.n), 4);
}

// Needs ndf above zero and a p value, so chiSquare calls it only for the verdicts other than
// noErrors and noDegrees. A chi2 of 12 with ndf = 8 reads "chi²/ndf = 1.5 con ndf = 8, p = 0.15".
// The page spells out chi because CP437 has σ, ² and √ but no χ.
std::string chiSquareFigures(const ReportedFit& fit) {
  return "chi²/ndf = " + twoFigures(fit.line.chi2 / fit.line.ndf) +
         " con ndf = " + std::to_string(fit.line.ndf) + ", " + probabilityText(*fit.line.pValue);
}

// Each case leaves by returning the void call to paragraph, so none falls through to the next.
void chiSquare(Page& page, const ReportedFit& fit) {
  switch (chiSquareVerdict(fit)) {
    case ChiSquareVerdict::noErrors:
      return paragraph(page,
                       "Sin errores que pesar no hay chi² que juzgar: los σ salen de la "
                       "dispersión de los puntos alrededor de la recta.");
    case ChiSquareVerdict::noDegrees:
      return paragraph(page,
                       "Con ndf = 0 la recta pasa por todos los puntos: chi² no dice nada de "
                       "los errores.");
    case ChiSquareVerdict::consistent:
      page.push_back(chiSquareFigures(fit) + ":");
      return paragraph(page,
                       "los puntos se apartan de la recta lo que sus errores hacen esperar: los "
                       "errores dados son coherentes con la dispersión.",
                       2);
    case ChiSquareVerdict::tooLarge:
      page.push_back(chiSquareFigures(fit) + ", muy por encima de 1:");
      return paragraph(page,
                       "los puntos se apartan de la recta más de lo que sus errores permiten. O "
                       "los errores son demasiado pequeños, o los puntos no siguen una recta: "
                       "mira los residuos (la última página).",
                       2);
    case ChiSquareVerdict::tooSmall:
      page.push_back(chiSquareFigures(fit) + ", muy por debajo de 1:");
      return paragraph(page,
                       "los puntos se apartan de la recta mucho menos de lo que sus errores "
                       "hacen esperar: los errores están sobreestimados.",
                       2);
  }
}

void everyFit(Page& page, const FurtherFits& fits, const LineUnits& units) {
  page.push_back("Todos los ajustes, redondeados igual:");
  // withN is false for lines through the origin, whose n is fixed; fitRow then gets an empty text
  // and prints no second row.
  const auto row = [&](const std::string& label, const LineFit& line, std::optional<double> mSigma,
                       std::optional<double> nSigma, bool withN) {
    fitRow(page, label, figureLine("m", line.m, mSigma, units.m),
           withN ? figureLine("n", line.n, nSigma, units.n) : "");
  };
  // Without weights, σ can only come from the scatter, hence the scaled one. Weighted and York
  // fits appear twice, with σ from the given errors and then scaled. A fit that could not be
  // computed has no row.
  if (fits.ordinary)
    row("Sin ponderar:", fits.ordinary->line, fits.ordinary->line.mSigmaScaled,
        fits.ordinary->line.nSigmaScaled, true);
  if (fits.weighted) {
    row("Ponderada:", *fits.weighted, fits.weighted->mSigma, fits.weighted->nSigma, true);
    row("Ponderada, σ escalada:", *fits.weighted, fits.weighted->mSigmaScaled,
        fits.weighted->nSigmaScaled, true);
  }
  if (fits.york) {
    row("York:", *fits.york, fits.york->mSigma, fits.york->nSigma, true);
    row("York, σ escalada:", *fits.york, fits.york->mSigmaScaled, fits.york->nSigmaScaled, true);
  }
  if (fits.origin)
    row("Por el origen:", *fits.origin, fits.origin->mSigmaScaled, std::nullopt, false);
  if (fits.weightedOrigin)
    row("Por el origen, ponderada:", *fits.weightedOrigin, fits.weightedOrigin->mSigma,
        std::nullopt, false);
  // This note explains which σ each row above carries, so it has to change along with the rows.
  page.push_back("  (sin ponderar y por el origen: σ de la dispersión; las demás: σ de los");
  page.push_back("  errores dados, o escalada por √(chi²/ndf) donde se dice)");
}

}  // namespace

std::string resultPage(const FurtherFits& fits) {
  Page page;
  const LineUnits units = unitsOfTitles();
  page.push_back("Resultado para el informe");
  page.push_back(pc::cp437ToUtf8(dataSet.graphTitle));
  page.push_back("");
  paragraph(page, "Recta ajustada: " + units.yName + " = m · " + units.xName + " + n");
  page.push_back("");
  if (const std::optional<ReportedFit> fit = reportedFit(fits)) {
    why(page, fits, *fit);
    page.push_back("");
    paragraph(page, figureLine("m", fit->line.m, fit->mSigma, units.m), 4);
    paragraph(page, figureLine("n", fit->line.n, fit->nSigma, units.n), 4);
    // The ordinary fit's σ comes from the scatter, the other kinds' from the given errors, where
    // an error of 0.4 stands for σ = 0.2.
    page.push_back(fit->kind == FitKind::ordinary ? "  (± un σ, de la dispersión de los puntos)"
                                                  : "  (± un σ, de los errores dados: σ = e/2)");
    page.push_back("");
    interval(page, *fit, units);
    page.push_back("");
    chiSquare(page, *fit);
    page.push_back("");
    everyFit(page, fits, units);
  } else {
    page.push_back("Ningún ajuste se puede calcular con estos puntos (véase «Ajustes");
    page.push_back("complementarios»).");
  }
  page.push_back("");
  page.push_back("Redondeo: la incertidumbre a una cifra (dos si empieza por 1), el valor a la");
  page.push_back("misma cifra decimal.");

  std::string text;
  // Conversion waits until here because columns recognises characters by their UTF-8 bytes; on
  // CP437 text it would miscount accented letters and break lines at the wrong width.
  for (const std::string& line : page) text += pc::utf8ToCp437(line) + "\r\n";
  return text;
}

/*
 * Builds the printed page of further fits from the points in the shared dataSet. The points are
 * copied once, and the weighted fit, the effective-variance fit and the slope bounds each work on
 * that copy and add their own section. A section that cannot be computed prints its reason in
 * Spanish, and the page goes on with the next. The text is gathered as UTF-8 lines and converted
 * to the printer's code page in one pass at the end.
 */
#include "hosts/batch/further_fits_page.h"

#include <optional>
#include <vector>

#include "hosts/batch/extra_fits.h"
#include "hosts/batch/fit_status.h"
#include "hosts/batch/result_text.h"
#include "platform/cp437.h"
#include "table/data_set.h"

namespace {

// The reasons the fits give, in the page's Spanish.
std::string spanishReason(const std::string& why) {
  // These texts must match, letter for letter, the ones extra_fits.cpp puts in `why`. A reason
  // reworded there, or a new one not added here, falls through to the last return and is printed
  // as a result beyond double precision.
  if (why == "an eY of 0 gives no weight") return "algún error de Y es 0 y no da peso";
  if (why == "fewer than two points") return "hay menos de dos puntos";
  if (why == "the X values leave no line (all equal)") return "todas las X son iguales";
  if (why == "the effective-variance fit does not settle") return "el ajuste no converge";
  return "el resultado excede la precisión doble";
}

// Adds one fit's figures, or a single line with the reason when there is no fit; `why` is read
// only in that case.
void addFit(std::vector<std::string>& lines, const std::optional<WeightedLine>& fit,
            const std::string& why, bool effective) {
  if (!fit) {
    lines.push_back("  No se puede calcular: " + spanishReason(why) + ".");
    return;
  }
  lines.push_back("  Pendiente (m):                        " + sevenDigits(fit->m));
  lines.push_back("  Ordenada en el origen (n):            " + sevenDigits(fit->n));
  lines.push_back("  σ(m), desviación típica de m:         " + sevenDigits(fit->mSigma));
  lines.push_back("  σ(n), desviación típica de n:         " + sevenDigits(fit->nSigma));
  lines.push_back("    (de la matriz de covarianza, sin escalar por chi²/ndf)");
  lines.push_back("  cov(m,n), covarianza de m y n:        " + sevenDigits(fit->covariance));
  lines.push_back("  chi²:                                 " + sevenDigits(fit->chi2));
  lines.push_back("  ndf, grados de libertad (N-2):        " + std::to_string(fit->ndf));
  lines.push_back("  Valor p, P(chi² >= observado):       " +
                  (fit->pValue ? sevenDigits(*fit->pValue) : std::string("- (ndf = 0)")));
  // The plain weighted fit is solved once and its count is just the default 1, so the line is
  // printed for the effective variance alone.
  if (effective)
    lines.push_back("  Iteraciones hasta converger:          " + std::to_string(fit->iterations));
  // Each value is rounded together with its own σ, since the uncertainty decides how many decimals
  // the value keeps.
  const RoundedResult m = roundedByUsualRule(fit->m, fit->mSigma);
  const RoundedResult n = roundedByUsualRule(fit->n, fit->nSigma);
  lines.push_back("  Redondeado: m = " + m.value + " ± " + m.uncertainty + "   n = " + n.value +
                  " ± " + n.uncertainty);
}

}  // namespace

std::string furtherFitsPage() {
  const std::vector<Measurement> points = dataSetMeasurements();
  std::vector<std::string> lines;  // UTF-8 here, CP437 on the page
  lines.push_back("Ajustes complementarios");
  // The title is held in CP437 and is brought to UTF-8 like the other lines, because the loop at
  // the end converts every line back; left as it is, it would be converted twice.
  lines.push_back(pc::cp437ToUtf8(dataSet.graphTitle));
  lines.push_back("");
  lines.push_back("Cada error de Y (eY) y de X (eX) se toma como la desviación típica de su");
  lines.push_back("valor; se calcula en doble precisión.");
  lines.push_back("");
  lines.push_back("Mínimos cuadrados ponderados, pesos 1/eY²:");
  std::string why;
  const std::optional<WeightedLine> weighted = weightedFit(points, why);
  addFit(lines, weighted, why, false);
  lines.push_back("");
  lines.push_back("Varianza efectiva, pesos 1/(eY² + m²·eX²):");
  // A reason of its own for this fit, so that neither section can print the other's. When the
  // weighted fit fails, this one fails for the same reason, as it starts from it.
  std::string evWhy;
  const std::optional<WeightedLine> effective = effectiveVarianceFit(points, evWhy);
  addFit(lines, effective, evWhy, true);
  lines.push_back("");
  lines.push_back("Rectas por los rectángulos de error del primer y del último punto:");
  if (const std::optional<SlopeBounds> bounds = slopeBounds(points)) {
    lines.push_back("  Pendiente máxima:  m = " + sevenDigits(bounds->greatest.m) +
                    "   n = " + sevenDigits(bounds->greatest.n));
    lines.push_back("  Pendiente mínima:  m = " + sevenDigits(bounds->least.m) +
                    "   n = " + sevenDigits(bounds->least.n));
    // The two extreme slopes as a centre and a half-width: 1.5 and 0.5 give 1 ± 0.5.
    const double middle = (bounds->greatest.m + bounds->least.m) / 2;
    const double half = (bounds->greatest.m - bounds->least.m) / 2;
    const RoundedResult m = roundedByUsualRule(middle, half);
    lines.push_back("  Pendiente media y semidiferencia, redondeadas: m = " + m.value + " ± " +
                    m.uncertainty);
  } else {
    // slopeBounds returns no reason, so the number of points chooses the message.
    lines.push_back(points.size() < 2
                        ? "  No se pueden trazar: hay menos de dos puntos."
                        : "  No se pueden trazar: los dos rectángulos comparten alguna X.");
  }
  lines.push_back("");
  lines.push_back("Redondeo: la incertidumbre con una cifra significativa (dos si la primera");
  lines.push_back("es un 1) y el valor hasta la misma cifra decimal.");

  // Line ends are added after the conversion, one CR LF to each line, the last included.
  std::string page;
  for (const std::string& line : lines) page += pc::utf8ToCp437(line) + "\r\n";
  return page;
}

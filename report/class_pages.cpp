/*
 * Reports a class's fits in two independent forms built from the same entries: a fixed-width text
 * table and a drawing of the slopes with their error bars. Neither call changes the entries; the
 * fits, z values and flags arrive already worked out and are only formatted here. The table keeps
 * its text in UTF-8 until the last step, because the column counting depends on that encoding. An
 * entry without a fit still gets a table row but is left out of the drawing.
 */
#include "report/class_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/result_line.h"
#include "analysis/result_text.h"
#include "platform/cp437.h"
#include "report/plot_axes.h"

namespace {

// Counts columns by skipping UTF-8 continuation bytes (10xxxxxx), and stops at the first byte of
// the character that would pass the width, so no character is split. The heading "m ± σ(m)" has 10
// bytes but 8 columns, and gets 12 blanks to fill 20.
std::string cut(const std::string& text, std::size_t width) {
  std::size_t columns = 0, at = 0;
  for (; at < text.size(); ++at)
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && ++columns > width) break;
  if (at < text.size()) return text.substr(0, at);
  return text + std::string(width - columns, ' ');
}

// A missing value becomes empty text, which cut() then turns into a blank column.
std::string oneDecimal(std::optional<double> value) {
  if (!value) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", *value);
  return text;
}

const char* fitShort(FitKind kind) {
  switch (kind) {
    case FitKind::york: return "York";
    case FitKind::weighted: return "pond.";
    case FitKind::ordinary: return "MC";
  }
  // Reached only by a value outside the cases above. The words returned there are explained in the
  // table's heading lines, so both must change together.
  return "";
}

// The name without its folder, as the table and the plot show it.
std::string shortName(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

}  // namespace

std::string classTable(const std::vector<ClassEntry>& entries, std::optional<double> referenceM,
                       std::optional<double> referenceN) {
  std::vector<std::string> lines{"Resumen de la clase", ""};
  std::string reference = "Referencia:";
  if (referenceM) reference += " m = " + sevenDigits(*referenceM);
  if (referenceN)
    reference += (referenceM ? "," : "") + std::string(" n = ") + sevenDigits(*referenceN);
  lines.push_back(referenceM || referenceN ? reference : "Sin valor de referencia.");
  lines.push_back("Ajuste que se informa: York (errores de X y de Y), pond. (sólo de Y),");
  lines.push_back("MC (mínimos cuadrados, sin errores).");
  lines.push_back("z = (m - referencia)/σ(m). Marcas: redondeo, N no entero (al archivo le falta");
  lines.push_back("un registro), N < 3, p < 0.01, |z| > 3, atípico (mediana y MAD de las m de la");
  lines.push_back("clase).");
  lines.push_back("");
  lines.push_back(cut("Archivo", 20) + " " + cut("N", 3) + " " + cut("Ajuste", 6) + " " +
                  cut("m ± σ(m)", 20) + " " + cut("z", 7) + " Marcas");
  for (const ClassEntry& e : entries) {
    std::string row = cut(shortName(e.file), 20) + " ";
    if (!e.problem.empty()) {
      lines.push_back(row + "no se puede leer");
      continue;
    }
    row += cut(std::to_string(e.N), 3) + " ";
    if (!e.fit) {
      // Blank fields of the usual widths keep the remark under the marks column.
      lines.push_back(row + cut("-", 6) + " " + cut("", 20) + " " + cut("", 7) + " " +
                      (e.N < 3 ? "N < 3, " : "") + "sin recta");
      continue;
    }
    // A missing or zero sigma cannot set the rounding, so the slope is then shown alone with seven
    // digits.
    const std::string m = e.fit->mSigma && *e.fit->mSigma > 0
                              ? roundedText(roundedByUsualRule(e.fit->line.m, *e.fit->mSigma))
                              : sevenDigits(e.fit->line.m);
    std::string flags;
    const auto add = [&](bool set, const char* word) {
      if (set) flags += (flags.empty() ? "" : ", ") + std::string(word);
    };
    add(e.flags.rounding, "redondeo");
    add(e.flags.fractionalN, "N no entero");
    add(e.flags.fewPoints, "N < 3");
    add(e.flags.lowP, "p < 0.01");
    add(e.flags.farFromReference, "|z| > 3");
    add(e.flags.outlier, "atípico");
    row += cut(fitShort(e.fit->kind), 6) + " " + cut(m, 20) + " " + cut(oneDecimal(e.zM), 7) + " ";
    // Flags that pass the paper's edge go on under their column, which the
    // row's fields fill up to (its "±" counts one).
    const std::size_t column = 61;
    // 19 columns remain for marks. "redondeo, N no entero, N < 3" has 28 bytes: the split falls at
    // the comma at index 8, and the remaining 18 bytes fit on the next line. Sizes are in bytes,
    // so the "í" of "atípico" counts two and can only make a line break earlier.
    while (flags.size() > 80 - column) {
      // The piece with its comma stays inside the paper's 80 columns.
      std::size_t at = flags.rfind(", ", 80 - column - 1);
      if (at == std::string::npos) break;
      lines.push_back(row + flags.substr(0, at + 1));
      row = std::string(column, ' ');
      flags = flags.substr(at + 2);
    }
    lines.push_back(row + flags);
  }
  std::string text;
  // Cutting must come before the conversion: CP437 letters such as 0xA0 (á) look like continuation
  // bytes to cut() and would not be counted. Shorter lines are padded to 80 columns too.
  for (const std::string& line : lines) text += pc::utf8ToCp437(cut(line, 80)) + "\r\n";
  return text;
}

pc::Drawing classDrawing(const std::vector<ClassEntry>& entries, std::optional<double> referenceM) {
  pc::Drawing drawing;
  // Pointers into the caller's entries, so sorting leaves their order alone; equal slopes stay in
  // input order.
  std::vector<const ClassEntry*> fitted;
  for (const ClassEntry& e : entries)
    if (e.fit) fitted.push_back(&e);
  // Also protects front() and the division by the number of fits below.
  if (fitted.empty()) return drawing;
  std::stable_sort(fitted.begin(), fitted.end(), [](const ClassEntry* a, const ClassEntry* b) {
    return a->fit->line.m < b->fit->line.m;
  });
  double low = fitted.front()->fit->line.m, high = low;
  for (const ClassEntry* e : fitted) {
    const double sigma = e->fit->mSigma.value_or(0);
    low = std::min(low, e->fit->line.m - sigma);
    high = std::max(high, e->fit->line.m + sigma);
  }
  if (referenceM) low = std::min(low, *referenceM), high = std::max(high, *referenceM);
  // Slopes 2 ± 0.1 and 3 ± 0.2 give limits 1.9 and 3.2, a margin of 0.065, and 1.835 to 3.265 for
  // roundAxis().
  const double margin = (high - low) / 20;
  PlotFrame frame{200, 70, 800, 520, roundAxis(low - margin, high + margin), {}};
  frame.y.from = 0;
  // Files take rows 1 to n, which leaves one free row at each end.
  frame.y.to = static_cast<double>(fitted.size()) + 1;
  frame.y.step = 1;
  addText(drawing, 40, 34, "Pendiente m de cada archivo, ordenada, con su barra ±σ(m)", 14);
  addText(drawing, 40, 54,
          referenceM ? "Línea de trazos: la m de referencia. Cuadrados: archivos marcados."
                     : "Cuadrados: archivos marcados.",
          10);
  drawFrame(drawing, frame, "m", "");
  if (referenceM)
    addClippedLine(drawing, frame, *referenceM, frame.y.from, *referenceM, frame.y.to, 1, 0x404040,
                   5);
  // The label size shrinks as rows get closer: 9 up to 40 files, 6 for 60, and 5 from 72 on.
  const double size = std::clamp(360.0 / static_cast<double>(fitted.size()), 5.0, 9.0);
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    const ClassEntry& e = *fitted[i];
    // The smallest slope gets the highest row number, n, and the largest gets row 1.
    const double row = static_cast<double>(fitted.size() - i);
    const double y = frame.pageY(row), x = frame.pageX(e.fit->line.m);
    // The same six flags that classTable() spells out; a new one has to be added in both places.
    const bool flagged = e.flags.rounding || e.flags.fractionalN || e.flags.fewPoints ||
                         e.flags.lowP || e.flags.farFromReference || e.flags.outlier;
    if (const double sigma = e.fit->mSigma.value_or(0); sigma > 0)
      addClippedLine(drawing, frame, e.fit->line.m - sigma, row, e.fit->line.m + sigma, row, 0.8,
                     0);
    addDot(drawing, x, y, flagged ? 3.2 : 2.2, flagged ? 0xB03A2E : 0, flagged);
    addText(drawing, frame.left - 8, y + size / 3, shortName(e.file), size, 1,
            flagged ? 0xB03A2E : 0);
  }
  return drawing;
}

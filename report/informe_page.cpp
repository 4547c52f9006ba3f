/*
 * Builds a complete web page for one data set, with its style, buttons and drawings written into
 * it so that a saved copy stands alone. informePage works on the global dataSet, which must be
 * loaded beforehand; the name it is given serves only as a label. It computes the program's own
 * fit and the further fits, appends its sections to a body string and has pageOf wrap them. Text
 * in CP437 is converted to UTF-8 before it is escaped and placed in the markup.
 */
#include "report/informe_page.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/fit_status.h"
#include "analysis/further_fits.h"
#include "analysis/reported_fit.h"
#include "fit/compute_fit.h"
#include "platform/cp437.h"
#include "report/fit_plot.h"
#include "report/result_page.h"
#include "table/data_set.h"

namespace {

// Works byte by byte, which leaves UTF-8 characters whole because their bytes all lie above ASCII.
// Single quotes are not replaced, so an attribute that takes this text must stand in double
// quotes.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Two decimals are finer than the eye can tell at the page's scale and keep the paths short.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string colour(std::uint32_t rgb) {
  // Room for "#", six digits and the closing null; the mask keeps the number to six digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

// Goes into the style element unescaped, so it must stay plain CSS. For printing it hides the
// buttons and keeps a drawing from being split between pages.
constexpr const char* style =
    "body{font:15px/1.45 system-ui,sans-serif;max-width:60rem;margin:1rem auto;padding:0 1rem;"
    "color:#111;background:#fff}"
    "h1{font-size:1.4rem;margin:.4rem 0}h2{font-size:1.1rem;margin:1.4rem 0 .4rem}"
    "pre{font:13px/1.35 'DejaVu Sans Mono',monospace;white-space:pre-wrap;overflow-wrap:anywhere}"
    "@media screen and (max-width:48rem){pre{font-size:11px;white-space:pre;overflow-x:auto}}"
    "table{border-collapse:collapse}td,th{padding:.15rem .8rem .15rem 0;text-align:left}"
    // A figure is read whole: a narrow screen breaks the label, never -2.353047E-03.
    "td{white-space:nowrap}"
    "svg{width:100%;height:auto;border:1px solid #ccc;margin:.4rem 0}"
    ".actions{display:flex;gap:.6rem;margin:.6rem 0}"
    ".actions button{font:inherit;padding:.3rem .8rem}"
    "@media print{.actions{display:none}svg{break-inside:avoid;border:0}h2{break-after:avoid}}";

// Print and save, for the page opened on its own.
constexpr const char* actions =
    "<div class=\"actions\"><button onclick=\"print()\">Imprimir o guardar como PDF</button>"
    "<button onclick=\"var a=document.createElement('a');a.href=URL.createObjectURL(new Blob("
    "['<!doctype html>'+document.documentElement.outerHTML],{type:'text/html'}));"
    "a.download=document.title.replace(/[^\\w.-]+/g,'_')+'.html';a.click()\">Descargar</button>"
    "</div>";

// Escapes the title but takes the body as finished markup: whoever builds the body must escape the
// text in it.
std::string pageOf(const std::string& title, const std::string& body) {
  return "<!doctype html>\n<html lang=\"es\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
         escaped(title) + "</title><style>" + style + "</style></head><body>" + actions + body +
         "</body></html>\n";
}

// The CP437 lines of a page (CR LF after each) as UTF-8 text, without its
// first `heading` lines, which the web page has as its headings.
std::string pageText(const std::string& cp437, int heading) {
  std::string text;
  int line = 0;
  // Only lines closed by CR LF are taken; a remainder without one would be dropped.
  for (std::size_t from = 0, end; (end = cp437.find("\r\n", from)) != std::string::npos;
       from = end + 2)
    if (line++ >= heading) text += pc::cp437ToUtf8(cp437.substr(from, end - from)) + "\n";
  return text;
}

}  // namespace

// Marks become elements in the order of the drawing, and SVG paints later elements over earlier
// ones, so the layering of the drawing is kept. The viewBox is in page units, which lets the style
// scale the whole to the window.
std::string drawingSvg(const pc::Drawing& drawing, const std::string& label) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                    number(pc::drawingWidth) + " " + number(pc::drawingHeight) +
                    "\" role=\"img\" aria-label=\"" + escaped(label) +
                    "\" font-family=\"DejaVu Sans Mono, monospace\">"
                    "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>";
  for (const pc::DrawnMark& mark : drawing) {
    if (mark.kind == pc::DrawnMark::Kind::text) {
      if (mark.text.empty()) continue;
      // `align` is the fraction of the text that lies before x, brought to the nearest of SVG's
      // three anchors: 0 is start, 0.5 middle and 1 end.
      const char* anchor = mark.align >= 0.75 ? "end" : mark.align >= 0.25 ? "middle" : "start";
      svg += "<text x=\"" + number(mark.x) + "\" y=\"" + number(mark.y) + "\" font-size=\"" +
             number(mark.size) + "\" text-anchor=\"" + anchor + "\" fill=\"" + colour(mark.rgb) +
             "\"";
      // Turned about its own anchor point, so x and y still say where the text stands; it reads
      // from bottom to top.
      if (mark.upright)
        svg += " transform=\"rotate(-90 " + number(mark.x) + " " + number(mark.y) + ")\"";
      svg += ">" + escaped(mark.text) + "</text>";
      continue;
    }
    // Fewer than four numbers are fewer than two points, which make no line.
    if (mark.xy.size() < 4) continue;
    std::string d = "M";
    // Pairs after the first one following "M" are read as line ends, so {1, 2, 3, 4} becomes
    // "M1.00 2.00 3.00 4.00", a line from (1, 2) to (3, 4).
    for (std::size_t i = 0; i + 1 < mark.xy.size(); i += 2)
      d += (i ? " " : "") + number(mark.xy[i]) + " " + number(mark.xy[i + 1]);
    if (mark.filled) {
      svg += "<path d=\"" + d + "Z\" fill=\"" + colour(mark.rgb) + "\"/>";
      continue;
    }
    svg += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour(mark.rgb) +
           "\" stroke-width=\"" + number(mark.width) + "\"";
    // A single number serves SVG for both the dash and the gap.
    if (mark.dash > 0) svg += " stroke-dasharray=\"" + number(mark.dash) + "\"";
    svg += "/>";
  }
  return svg + "</svg>";
}

// An empty reason gets a general one, so the sentence is complete in either case.
std::string unreadableInformePage(const std::string& name, const std::string& why) {
  return pageOf("Informe de " + name,
                "<h1>" + escaped(name) + "</h1><p>No es un archivo de datos que se pueda leer: " +
                    escaped(why.empty() ? "no se puede leer el archivo" : why) + ".</p>");
}

std::string informePage(const std::string& name) {
  const std::string title = "Informe de " + name;
  // Returns before any fit is computed, since a line needs two points.
  if (dataSet.N < 2)
    return pageOf(title, "<h1>" + escaped(name) +
                             "</h1><p>Hay menos de dos puntos: no hay recta que ajustar.</p>");
  const FitFigures faithful = shownFigures(computeFit());
  const FurtherFits fits = furtherFits(dataSetMeasurements());
  // The cast drops the fraction of N, so 5.5 is shown as 5 points; the notice about a fractional N
  // follows below.
  std::string body = "<h1>" + escaped(pc::cp437ToUtf8(dataSet.graphTitle)) + "</h1><p>" +
                     escaped(name) + ", " + std::to_string(static_cast<int>(dataSet.N)) +
                     " puntos.</p><h2>Resultados del programa</h2><table>";
  // The rows point at strings inside `faithful`, which must outlive them.
  const std::pair<const char*, const std::string*> rows[] = {
      {"Pendiente (m)", &faithful.m},
      {"Ordenada en el origen (n)", &faithful.n},
      {"Error de m", &faithful.slopeError},
      {"Error de n", &faithful.interceptError},
      {"Coeficiente de correlación (r)", &faithful.r}};
  for (const auto& [label, figure] : rows)
    body += "<tr><th>" + std::string(label) + "</th><td>" +
            escaped(figure->empty() ? "-" : *figure) + "</td></tr>";
  body += "</table>";
  if (faithful.losesDigits)
    body +=
        "<p>Atención: las cifras del programa pierden dígitos (redondea cada suma a precisión "
        "simple); el resultado de abajo está en doble precisión.</p>";
  if (faithful.fractionalN)
    body +=
        "<p>Atención: N no es un número entero (al archivo le falta un registro de un punto) y "
        "el programa hace sus sumas con ese N; el resultado de abajo toma los puntos "
        "completos.</p>";
  // The first three lines of the result page are left out because the web page has headings of its
  // own.
  body +=
      "<h2>Resultado para el informe</h2><pre>" + escaped(pageText(resultPage(fits), 3)) + "</pre>";
  // Without a fit to report there is nothing to draw, and the page ends with the result text.
  if (const std::optional<ReportedFit> reported = reportedFit(fits)) {
    body += "<h2>Los puntos y las rectas</h2>" +
            drawingSvg(fitDrawing(fits, *reported), "Los puntos y las rectas ajustadas");
    // The residuals come back empty when there is no σ to divide by; their heading is then left
    // out as well.
    const pc::Drawing residuals = residualDrawing(fits, *reported);
    if (!residuals.empty())
      body += "<h2>Residuos</h2>" + drawingSvg(residuals, "Residuos normalizados");
  }
  return pageOf(title, body);
}

// Reports on whatever dataSet holds at the time of the call, under a general name instead of a
// file's.
std::string informeOfProgramPage() { return informePage("los datos del programa"); }

// The page "Resultado para el informe": the fit the rule names, what its χ²
// says, and a layout that keeps to its one page of paper.
#include "report/result_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/fit_status.h"
#include "platform/cp437.h"
#include "platform/printed_page.h"
#include "table/data_set.h"
#include "tests/unit/report_points.h"

namespace {

struct PageCase {
  const char* what;
  std::vector<float> X, eX, Y, eY;
  std::vector<const char*> says;  // texts the page must hold
  const char* ordinateTitle = "Y";
  const char* abscissaTitle = "X";
};

// The page as the printer gets it: CP437 lines, each ending in CR LF.
std::string pageOf(const PageCase& c) {
  putPoints(c.X, c.eX, c.Y, c.eY);
  dataSet.graphTitle = "Ley de Ohm";
  dataSet.ordinateTitle = pc::utf8ToCp437(c.ordinateTitle);
  dataSet.abscissaTitle = pc::utf8ToCp437(c.abscissaTitle);
  return resultPage(furtherFits(dataSetMeasurements()));
}

// Its text in UTF-8 with every line break and indentation as one blank, to
// be read without regard to where the lines were broken.
std::string wordsOf(const std::string& page) {
  std::string words;
  for (std::size_t from = 0, end; (end = page.find("\r\n", from)) != std::string::npos;
       from = end + 2) {
    for (char ch : pc::cp437ToUtf8(page.substr(from, end - from)) + " ")
      if (ch != ' ' || (!words.empty() && words.back() != ' ')) words += ch;
  }
  return words;
}

// Residuals +d, -2d, +d about a line of three points give χ² = 6d²/σ²: with
// d = 0.029 and eY = 0.1 that is 0.5 whether σ is eY or eY/2 (2.0): within
// what the errors lead one to expect either way.
const std::vector<float> three{1, 2, 3}, threeConsistent{2.029f, 3.942f, 6.029f};

const PageCase cases[] = {
    {"errors of X and Y",
     three,
     {0.01f, 0.01f, 0.01f},
     threeConsistent,
     {0.1f, 0.1f, 0.1f},
     {"Se informa la recta con errores en X y en Y (método de York), porque los puntos "
      "tienen errores de X y de Y.",
      "coherentes con la dispersión", "t de Student de ndf = 1 (t = 12.71)"}},
    {"errors of Y only",
     three,
     {0, 0, 0},
     threeConsistent,
     {0.1f, 0.1f, 0.1f},
     {"Se informa la recta ponderada por los errores de Y", "tienen errores de Y y no de X",
      "coherentes con la dispersión"}},
    {"errors far too small",
     {1, 2, 3, 4, 5},
     {0, 0, 0, 0, 0},
     {2.5f, 3.5f, 6.5f, 7.5f, 10.5f},
     {0.01f, 0.01f, 0.01f, 0.01f, 0.01f},
     {"muy por encima de 1",
      "O los errores son demasiado pequeños, o los puntos no siguen una recta: mira los "
      "residuos"}},
    {"errors far too large",
     {1, 2, 3, 4, 5},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
     {2.0001f, 3.9999f, 6.0001f, 7.9999f, 10.0001f},
     {1, 1, 1, 1, 1},
     {"muy por debajo de 1", "los errores están sobreestimados"}},
    {"no errors",
     {1, 2, 3, 4},
     {0, 0, 0, 0},
     {2.1f, 3.9f, 6.2f, 7.8f},
     {0, 0, 0, 0},
     {"Se informa la recta de mínimos cuadrados sin ponderar, porque los puntos no tienen "
      "errores.",
      "no hay chi² que juzgar", "(± un σ, de la dispersión de los puntos)"}},
    {"errors of X only",
     {1, 2, 3, 4},
     {0.1f, 0.1f, 0.1f, 0.1f},
     {2.1f, 3.9f, 6.2f, 7.8f},
     {0, 0, 0, 0},
     {"sin ponderar, porque los puntos sólo tienen errores de X"}},
    // The weighted fit the rule names weighs nothing by an eY of 0.
    {"an eY of 0",
     {1, 2, 3},
     {0, 0, 0},
     {2.1f, 3.9f, 6.2f},
     {0.2f, 0, 0.2f},
     {"Se informa la recta de mínimos cuadrados sin ponderar, porque la recta ponderada por "
      "los errores de Y (pesos 1/eY²), la que pide la regla, no se puede calcular"}},
    {"two points",
     {1, 2},
     {0, 0},
     {2, 4.1f},
     {0.1f, 0.1f},
     {"chi² no dice nada", "no hay intervalo de confianza"}},
    {"units from the titles",
     {300, 310, 320, 330},
     {0.5f, 0.5f, 0.5f, 0.5f},
     {101000, 104400, 107700, 111100},
     {300, 300, 300, 300},
     {"Recta ajustada: Presion = m · Temperatura + n", "m = (336 ± 8) Pa/K n = (0 ± 2000) Pa"},
     "Presion (Pa)",
     "Temperatura (K)"},
    // The pages of many figures: every fit, powers of ten.
    {"years",
     {2015, 2016, 2017, 2018, 2019},
     {1, 1, 1, 1, 1},
     {9.27f, 12.99f, 15.13f, 16.41f, 19.19f},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
     {"York:"},
     "Socios del club de ajedrez de la ciudad (cientos de personas)",
     "Año de la cuenta (años del calendario gregoriano)"},
    {"large and small values",
     {-3.4e30f, 1e-30f, 2.5e30f},
     {1e29f, 1e-31f, 1e29f},
     {-1.7e-20f, 3e-25f, 1.1e-20f},
     {1e-21f, 1e-26f, 1e-21f},
     {"e-"},
     "Carga en el condensador de placas (C·m²/(kg·s))",
     "Tension [kV/m]"},
};

TEST(ResultPage, NamesTheFitByTheRuleAndSaysWhatChiSquareMeans) {
  for (const PageCase& c : cases) {
    const std::string words = wordsOf(pageOf(c));
    for (const char* text : c.says)
      EXPECT_NE(words.find(text), std::string::npos) << c.what << ": " << text << "\n" << words;
  }
}

TEST(ResultPage, KeepsToOnePageOfPaper) {
  for (const PageCase& c : cases) {
    const std::string page = pageOf(c);  // CP437: a byte a column
    int lines = 0;
    std::size_t from = 0;
    for (std::size_t end; (end = page.find("\r\n", from)) != std::string::npos; from = end + 2) {
      ++lines;
      EXPECT_LE(end - from, static_cast<std::size_t>(pc::printerColumns))
          << c.what << ": " << page.substr(from, end - from);
    }
    EXPECT_EQ(from, page.size()) << c.what << ": every line ends in CR LF";
    EXPECT_LE(lines, pc::printerLinesPerPage) << c.what;
    EXPECT_EQ(pc::layOutTextJob(page).size(), 1u) << c.what;
  }
}

}  // namespace

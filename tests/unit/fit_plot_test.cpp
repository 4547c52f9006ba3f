// The report's drawn plots keep every mark on the page, whatever the titles'
// lengths and the values' sizes.
#include "report/fit_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/fit_status.h"
#include "platform/cp437.h"
#include "table/data_set.h"
#include "tests/unit/report_points.h"

namespace {

// One set of points with its titles. The four vectors run in parallel, one entry per point, and
// the titles are UTF-8, turned into CP437 before they go into dataSet.
struct PlotCase {
  const char* what;
  std::vector<float> X, eX, Y, eY;
  const char* ordinateTitle;
  const char* abscissaTitle;
};

// The columns of a text in the print face, a monospace face whose advance is
// 0.602 of its size, with a little to spare.
double textWidth(const std::string& utf8, double size) {
  std::size_t characters = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx), so "ó", the two bytes C3 B3, counts as one column.
  // Counting bytes would make accented titles seem too wide.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++characters;
  return static_cast<double>(characters) * 0.62 * size;
}

void expectOnThePage(const pc::Drawing& drawing, const char* what) {
  for (const pc::DrawnMark& mark : drawing) {
    if (mark.kind == pc::DrawnMark::Kind::path) {
      // xy alternates x and y, so i steps over whole pairs; an empty path fails the test at once,
      // as 1 < 0 is false.
      for (std::size_t i = 0; i + 1 < mark.xy.size(); i += 2) {
        EXPECT_GE(mark.xy[i], 0) << what;
        EXPECT_LE(mark.xy[i], pc::drawingWidth) << what;
        EXPECT_GE(mark.xy[i + 1], 0) << what;
        EXPECT_LE(mark.xy[i + 1], pc::drawingHeight) << what;
      }
      continue;
    }
    const double width = textWidth(mark.text, mark.size);
    // Upright text runs along y with its start at the greater y: align 0 spans y - width to y,
    // align 1 spans y to y + width.
    if (mark.upright) {
      EXPECT_GE(mark.y - (1 - mark.align) * width, 0) << what << ": " << mark.text;
      EXPECT_LE(mark.y + mark.align * width, pc::drawingHeight) << what << ": " << mark.text;
    } else {
      // align is the share of the width left of x: a width of 62 centred (0.5) on x = 100 reaches
      // from 69 to 131.
      EXPECT_GE(mark.x - mark.align * width, 0) << what << ": " << mark.text;
      EXPECT_LE(mark.x + (1 - mark.align) * width, pc::drawingWidth) << what << ": " << mark.text;
    }
  }
}

TEST(FitPlot, EveryMarkOnThePage) {
  const PlotCase cases[] = {
      {"a spring",
       {0.1f, 0.2f, 0.3f, 0.4f},
       {0.005f, 0.005f, 0.005f, 0.005f},
       {0.98f, 2.1f, 2.9f, 4.05f},
       {0.1f, 0.1f, 0.1f, 0.1f},
       "Fuerza (N)",
       "Alargamiento (m)"},
      {"long titles and units",
       {300, 310, 320, 330},
       {0.5f, 0.5f, 0.5f, 0.5f},
       {101000, 104400, 107700, 111100},
       {300, 300, 300, 300},
       "Presión del gas encerrado en el recipiente (kg·m⁻¹·s⁻² = Pa)",
       "Temperatura absoluta del baño termostático [K]"},
      {"large and small values",
       {-3.4e30f, 1e-30f, 2.5e30f},
       {1e29f, 1e-31f, 1e29f},
       {-1.7e-20f, 3e-25f, 1.1e-20f},
       {1e-21f, 1e-26f, 1e-21f},
       "Carga (C)",
       "Tension (V)"},
      {"no errors", {1, 2, 3, 4}, {0, 0, 0, 0}, {2.1f, 3.9f, 6.2f, 7.8f}, {0, 0, 0, 0}, ".", "."},
      {"two points", {1, 2}, {0.1f, 0.1f}, {2, 4.1f}, {0.1f, 0.1f}, "Y", "X"},
  };
  for (const PlotCase& c : cases) {
    // The cases share the global dataSet, so the points must be in place before
    // dataSetMeasurements reads them for the fits.
    putPoints(c.X, c.eX, c.Y, c.eY);
    dataSet.graphTitle = "Práctica 3: ley de Hooke con el muelle largo del laboratorio";
    dataSet.ordinateTitle = pc::utf8ToCp437(c.ordinateTitle);
    dataSet.abscissaTitle = pc::utf8ToCp437(c.abscissaTitle);
    const FurtherFits fits = furtherFits(dataSetMeasurements());
    const std::optional<ReportedFit> reported = reportedFit(fits);
    // An ASSERT, because reported is dereferenced below.
    ASSERT_TRUE(reported) << c.what;
    const pc::Drawing plot = fitDrawing(fits, *reported);
    // An empty drawing would pass expectOnThePage without one check.
    EXPECT_FALSE(plot.empty()) << c.what;
    expectOnThePage(plot, c.what);
    expectOnThePage(residualDrawing(fits, *reported), c.what);
  }
}

}  // namespace

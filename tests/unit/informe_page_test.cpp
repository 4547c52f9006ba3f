// The report as one web page: the data set's own words reach the HTML as
// text, never as markup, and each kind of data set gets its page.
#include "report/informe_page.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/fit_status.h"
#include "fit/compute_fit.h"
#include "platform/cp437.h"
#include "table/data_set.h"
#include "tests/unit/report_points.h"

namespace {

// Builds pages and drawings in memory and searches the returned text for fragments, so markup
// around a fragment may change without failing a test. The tests that need points put them in the
// shared dataSet first, because the page functions read it from there and take at most a file
// name. The drawing test fills its own marks and needs no data set.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++found;
  return found;
}

TEST(InformePage, HoldsTheProgramsFiguresAndBothPlots) {
  putPoints({1, 2, 3, 4}, {0.1f, 0.1f, 0.1f, 0.1f}, {2.1f, 3.9f, 6.2f, 7.8f},
            {0.2f, 0.2f, 0.2f, 0.2f});
  dataSet.graphTitle = pc::utf8ToCp437("Ohm <b>&\"R\"");
  dataSet.ordinateTitle = "V (V)";
  dataSet.abscissaTitle = "I (A)";
  // Taken from the same fit the page reports, so the test holds whatever rounding shownFigures
  // applies.
  const std::string m = shownFigures(computeFit()).m;
  const std::string page = informePage("a<1>.dmn");
  EXPECT_NE(page.find("<h1>Ohm &lt;b&gt;&amp;&quot;R&quot;</h1>"), std::string::npos);
  EXPECT_NE(page.find("a&lt;1&gt;.dmn, 4 puntos."), std::string::npos);
  // The raw tag must be absent from the whole page, the plots included, not just escaped in the
  // heading.
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  // With an empty figure the next search would be for an empty table cell, which proves nothing.
  ASSERT_FALSE(m.empty());
  EXPECT_NE(page.find("<td>" + m + "</td>"), std::string::npos);
  EXPECT_NE(page.find("Resultado para el informe"), std::string::npos);
  EXPECT_EQ(count(page, "<svg "), 2u);  // the fits and the residuals
}

TEST(InformePage, SaysWhyThereIsNoReport) {
  putPoints({1}, {0}, {2}, {0});
  EXPECT_NE(informeOfProgramPage().find("Hay menos de dos puntos"), std::string::npos);
  // An empty reason gets a general sentence; a given one is escaped and closed with a full stop.
  const struct {
    const char* why;
    const char* says;
  } cases[] = {{"", "leer: no se puede leer el archivo."}, {"<mal>", "leer: &lt;mal&gt;."}};
  for (const auto& c : cases) {
    const std::string page = unreadableInformePage("x&y.dmn", c.why);
    EXPECT_NE(page.find(c.says), std::string::npos) << c.why;
    EXPECT_NE(page.find("<h1>x&amp;y.dmn</h1>"), std::string::npos);
  }
}

TEST(InformePage, DrawingAsSvg) {
  pc::Drawing drawing(3);
  // Coordinates are flat x, y pairs: 1, 2, 3, 4 is a line from (1, 2) to (3, 4).
  drawing[0].xy = {1, 2, 3, 4};
  drawing[0].dash = 2;
  drawing[1].xy = {0, 0, 5, 0, 5, 5};
  // Filling closes the path, hence the Z after 5.00 5.00 below; the unfilled line has none.
  drawing[1].filled = true;
  drawing[1].rgb = 0xff0000;
  drawing[2].kind = pc::DrawnMark::Kind::text;
  drawing[2].text = "a<b";
  drawing[2].x = 10;
  drawing[2].y = 20;
  drawing[2].align = 1;
  // Upright text turns by -90 degrees about its own point, so 10 and 20 come back inside rotate.
  drawing[2].upright = true;
  const std::string svg = drawingSvg(drawing, "R & S");
  EXPECT_NE(svg.find("aria-label=\"R &amp; S\""), std::string::npos);
  EXPECT_NE(svg.find("d=\"M1.00 2.00 3.00 4.00\" fill=\"none\""), std::string::npos);
  EXPECT_NE(svg.find("stroke-dasharray=\"2.00\""), std::string::npos);
  EXPECT_NE(svg.find("d=\"M0.00 0.00 5.00 0.00 5.00 5.00Z\" fill=\"#ff0000\""), std::string::npos);
  EXPECT_NE(svg.find("text-anchor=\"end\""), std::string::npos);
  EXPECT_NE(svg.find("transform=\"rotate(-90 10.00 20.00)\">a&lt;b</text>"), std::string::npos);
}

}  // namespace

// The printed report: its bytes line by line, the footnote prompt, the titles
// and values that do not fit their zones, and the document the printer makes
// of it (read back with poppler's tools).
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "platform/cp437.h"
#include "screens.h"
#include "tests/unit/printing_fixture.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

namespace fs = std::filesystem;

// The report of those points, line by line (UTF-8 here, CP437 on the printer).
std::vector<std::string> twoPointReport(const std::string& footnote) {
  return {
      "Resistencia",
      "╔═════════════╦═════════════╦═════════════╦═════════════╗",
      "║Intensidad   ║   Error (X) ║Tension      ║  Error (Y)  ║",
      "╠═════════════╬═════════════╬═════════════╬═════════════╣",
      "║  1          ║  .1         ║  2.1        ║  .2         ║",
      "║  3          ║  .1         ║  6.5        ║  .3         ║",
      "╚═════════════╩═════════════╩═════════════╩═════════════╝",
      "",
      footnote,
      "",
      "P=  4 ",
      "Q=  8.6 ",
      "R=  10 ",
      "S=  21.6 ",
      "T=  46.66 ",
      "",
      "",
      "Pendiente (M):  2.2 ",
      "Ordenada en el Origen: -9.999943E-02 ",
      "Error de la pendiente:  .374 ",
      "Error de la Ordenada en el origen:  2.499998E-02 ",
      "Coeficiente de correlación:  1 ",
  };
}

std::string asPrinterBytes(const std::vector<std::string>& utf8Lines) {
  std::string out;
  for (const std::string& line : utf8Lines) out += pc::utf8ToCp437(line) + "\r\n";
  return out;
}

TEST_F(PrintingTest, ReportOfTwoPointsByteForByte) {
  loadTwoPoints();
  typeLine("Medidas del martes");
  const Screen next = printedReport();
  EXPECT_EQ(next.run, graphDrawing);

  const std::string want = asPrinterBytes(twoPointReport("Medidas del martes"));
  EXPECT_EQ(printed, want);
  const std::vector<std::string> lines = splitLines(printed, "\r\n");
  EXPECT_EQ(lines.size(), 22u);
  // The printer gets code page 437: the frame corners and the ó of correlación.
  ASSERT_GE(lines.size(), 22u);
  EXPECT_EQ(lines[1].substr(0, 2), "\xC9\xCD");
  EXPECT_EQ(lines[1].back(), '\xBB');
  EXPECT_NE(lines[21].find("correlaci\xA2n"), std::string::npos);
  // Every frame and table row is 57 columns wide, the bars where the frame has
  // its junctions.
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(lines[i].size(), 57u);
    for (int column : {1, 15, 29, 43, 57})
      EXPECT_GE(static_cast<unsigned char>(lines[i][column - 1]), 0xB9);
  }

  // The screen showed only the prompt, with the mark after it, at row 1.
  EXPECT_EQ(cellsUtf8(1, 1, 36), "Pie de Nota (no utilice las comas)? ");
  EXPECT_EQ(cellsUtf8(1, 37, 18), "Medidas del martes");
  EXPECT_EQ(cellsUtf8(3, 1, 40), std::string(40, ' '));
  // The report ends its job: the document is there, whole, when the graph
  // comes back, and nothing else is.
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 1);
  EXPECT_EQ(documents(), std::vector<std::string>{"impresion-001.pdf"});
  EXPECT_EQ(fileContents("impresion-001.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(pc::lastPrintedDocument(), (fs::canonical(work) / "impresion-001.pdf").string());
}

TEST_F(PrintingTest, FootnoteAsTyped) {
  struct Case {
    const char* what;
    std::vector<std::string> typed;  // the lines typed at the prompt
    std::string footnote;            // line 9 of the report
    bool redo;                       // "Redo from start" was shown
  };
  const Case cases[] = {
      {"an empty line", {""}, "", false},
      {"blanks at both ends are dropped", {"   con blancos   "}, "con blancos", false},
      {"a comma is refused, then a line without", {"uno, dos", "uno dos"}, "uno dos", true},
      {"a lone comma too", {",", "sin coma"}, "sin coma", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printed.clear();
    pc::setMode();
    loadTwoPoints();
    typeLines(c.typed);
    EXPECT_EQ(printedReport().run, graphDrawing);
    EXPECT_EQ(printed, asPrinterBytes(twoPointReport(c.footnote)));
    EXPECT_EQ(pc::screenText().find("Redo from start") != std::string::npos, c.redo);
    if (c.redo) {
      EXPECT_EQ(cellsUtf8(3, 1, 36), "Pie de Nota (no utilice las comas)? ");
    }
    pc::endPrintJob();
  }
}

TEST_F(PrintingTest, HeaderTitlesCutAndLongValuesPushTheRow) {
  struct Case {
    const char* what;
    std::string abscissa, ordinate;
    float X1;
    std::vector<std::string> lines3to6;  // the header, the junction line, both points
  };
  const Case cases[] = {
      {"titles of 20 characters keep 12",
       "Intensidad corriente",
       "Tension en los bornes",
       1,
       {"║Intensidad c ║   Error (X) ║Tension en l ║  Error (Y)  ║",
        "╠═════════════╬═════════════╬═════════════╬═════════════╣",
        "║  1          ║  .1         ║  2.1        ║  .2         ║",
        "║  3          ║  .1         ║  6.5        ║  .3         ║"}},
      {"titles of exactly 12",
       "Intensidad A",
       "Tension (V) ",
       1,
       {"║Intensidad A ║   Error (X) ║Tension (V)  ║  Error (Y)  ║",
        "╠═════════════╬═════════════╬═════════════╬═════════════╣",
        "║  1          ║  .1         ║  2.1        ║  .2         ║",
        "║  3          ║  .1         ║  6.5        ║  .3         ║"}},
      // A value text of 13 characters fills its zone: the rest of the row moves
      // one zone right, and the last bar, with no full zone left, starts a line.
      {"a 13-character value",
       "Intensidad",
       "Tension",
       -12345678,
       {"║Intensidad   ║   Error (X) ║Tension      ║  Error (Y)  ║",
        "╠═════════════╬═════════════╬═════════════╬═════════════╣",
        "║ -1.234568E+07             ║  .1         ║  2.1        ║  .2", "║"}},
      // Eleven characters still keep the row in line with the frame.
      {"an 11-character value",
       "Intensidad",
       "Tension",
       -1.2345e-4f,
       {"║Intensidad   ║   Error (X) ║Tension      ║  Error (Y)  ║",
        "╠═════════════╬═════════════╬═════════════╬═════════════╣",
        "║ -1.2345E-04 ║  .1         ║  2.1        ║  .2         ║",
        "║  3          ║  .1         ║  6.5        ║  .3         ║"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printed.clear();
    loadTwoPoints();
    dataSet.abscissaTitle = c.abscissa;
    dataSet.ordinateTitle = c.ordinate;
    dataSet.X[1] = c.X1;
    typeLine("");
    printedReport();
    const std::vector<std::string> lines = splitLines(printed, "\r\n");
    ASSERT_GE(lines.size(), 6u);
    for (std::size_t i = 0; i < c.lines3to6.size(); ++i) {
      SCOPED_TRACE(i + 3);
      EXPECT_EQ(pc::cp437ToUtf8(rightTrimmed(lines[i + 2])), rightTrimmed(c.lines3to6[i]));
    }
    // The graph title is not cut.
    EXPECT_EQ(lines[0], "Resistencia");
    pc::endPrintJob();
  }
}

// The text of a document's first page as words at their places (pdftotext
// -bbox), put back on a grid of columns and lines: the column width and the
// line pitch are those of the printed page, the first word starts column 1.
std::vector<std::string> pageGrid(const std::string& pdf) {
  struct Word {
    double x, y, width;
    std::u32string text;
  };
  std::vector<Word> words;
  const std::string xml = run("pdftotext -bbox -f 1 -l 1 " + pdf + " -");
  std::size_t at = 0;
  auto attribute = [&](const std::string& name, std::size_t from) {
    const std::size_t p = xml.find(name + "=\"", from);
    return p == std::string::npos ? 0.0 : std::atof(xml.c_str() + p + name.size() + 2);
  };
  while ((at = xml.find("<word ", at)) != std::string::npos) {
    Word w;
    w.x = attribute("xMin", at);
    w.y = attribute("yMin", at);
    w.width = attribute("xMax", at) - w.x;
    const std::size_t open = xml.find('>', at) + 1, close = xml.find("</word>", open);
    std::string text = xml.substr(open, close - open);
    for (auto [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"},
                            {"&gt;", ">"},
                            {"&quot;", "\""},
                            {"&apos;", "'"},
                            {"&amp;", "&"}})
      for (std::size_t p; (p = text.find(from)) != std::string::npos;)
        text.replace(p, from.size(), to);
    for (std::size_t p = 0; p < text.size();) w.text += pc::decodeUtf8(text, p);
    words.push_back(w);
    at = close;
  }
  if (words.empty()) return {};
  double left = words[0].x, top = words[0].y, column = 0;
  for (const Word& w : words) {
    left = std::min(left, w.x);
    top = std::min(top, w.y);
    column = std::max(column, w.width / static_cast<double>(w.text.size()));
  }
  std::vector<std::u32string> grid;
  for (const Word& w : words) {
    const auto line = static_cast<std::size_t>(std::lround((w.y - top) / 12.0));
    const auto col = static_cast<std::size_t>(std::lround((w.x - left) / column));
    if (grid.size() <= line) grid.resize(line + 1);
    if (grid[line].size() < col + w.text.size()) grid[line].resize(col + w.text.size(), U' ');
    grid[line].replace(col, w.text.size(), w.text);
  }
  std::vector<std::string> lines;
  for (const std::u32string& g : grid) {
    std::string utf8;
    for (char32_t ch : g) pc::appendUtf8(utf8, ch);
    lines.push_back(utf8);
  }
  return lines;
}

TEST_F(PrintingTest, ReportDocumentKeepsTheFrameAndTheAccents) {
  if (!haveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  loadTwoPoints();
  typeLine("Medidas del martes");
  printedReport();
  pc::endPrintJob();
  // The text can be found and copied as it was printed: the frame characters
  // and the accent come back as Unicode.
  const std::string text = run("pdftotext -enc UTF-8 impresion-001.pdf -");
  EXPECT_NE(text.find("╔═════════════╦═════════════╦═════════════╦═════════════╗"),
            std::string::npos);
  EXPECT_NE(text.find("Coeficiente de correlación:"), std::string::npos);
  EXPECT_NE(text.find("Medidas del martes"), std::string::npos);
  // Every line in its place, every character in its column.
  std::vector<std::string> want;
  for (const std::string& line : twoPointReport("Medidas del martes"))
    want.push_back(rightTrimmed(line));
  EXPECT_EQ(pageGrid("impresion-001.pdf"), want);

  if (haveTool("pdffonts")) {
    const std::string fonts = run("pdffonts impresion-001.pdf");
    EXPECT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
  }
}

}  // namespace

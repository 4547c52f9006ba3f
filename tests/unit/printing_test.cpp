// The printed report, the print layout and the capture, and the printer under
// them: the report's bytes line by line, the footnote prompt, the documents the
// printer writes (read back with poppler's tools), the print queue, the capture
// picture as ImageMagick and libwpg read it, and every way a capture can fail.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "flow/failure_handler.h"
#include "flow/screens.h"
#include "platform/commands.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/line_input.h"
#include "platform/paper_picture.h"
#include "platform/print.h"
#include "platform/printed_page.h"
#include "platform/printer.h"
#include "platform/snapshot.h"
#include "printing/capture.h"
#include "table/data_set.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"
#include "tests/unit/test_host.h"
#include "tests/unit/two_point_file.h"

namespace {

namespace fs = std::filesystem;

// --- a host whose input requests are served from a list of events ---------

std::string printed;                            // every byte sent to the printer
std::deque<std::function<void()>> inputEvents;  // one is run at each request with no key waiting

void scriptedInput(bool) {
  if (pc::keyWaiting()) return;
  if (inputEvents.empty()) throw pc::EndOfRun{};
  auto event = std::move(inputEvents.front());
  inputEvents.pop_front();
  event();
}

void installScriptedHost() {
  pc::HostHooks hooks;
  hooks.inputWanted = scriptedInput;
  hooks.printerBytes = [](std::string_view bytes) { printed.append(bytes); };
  pc::installHost(hooks);
}

// --- files and tools ------------------------------------------------------

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

bool haveTool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a test command line through the shell; its standard output.
std::string run(const std::string& command, int* status = nullptr) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    const int s = pclose(p);
    if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }
  return out;
}

std::vector<std::string> splitLines(const std::string& text, const std::string& end = "\n") {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(end, from);
    if (at == std::string::npos) {
      if (from < text.size()) lines.push_back(text.substr(from));
      return lines;
    }
    lines.push_back(text.substr(from, at - from));
    from = at + end.size();
  }
}

std::string rightTrimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

// A binary PPM (P6) or PGM (P5) picture, 8 bits, as 0xRRGGBB values.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;
};

bool readPnm(const std::string& path, Picture& picture) {
  const std::string data = fileContents(path);
  std::istringstream in(data);
  std::string magic;
  int maxval = 0;
  in >> magic >> picture.width >> picture.height >> maxval;
  if ((magic != "P6" && magic != "P5") || maxval != 255) return false;
  in.get();
  const std::size_t at = static_cast<std::size_t>(in.tellg());
  const int channels = magic == "P6" ? 3 : 1;
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  if (data.size() < at + count * channels) return false;
  picture.rgb.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at + i * channels);
    picture.rgb[i] = channels == 3 ? (p[0] << 16 | p[1] << 8 | p[2]) : (p[0] * 0x010101u);
  }
  return true;
}

// The screen as displayed, palette applied.
std::vector<std::uint32_t> screenColours() {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(pc::screenWidth) * pc::screenHeight);
  pc::copyDisplayedPicture(out.data(), pc::screenWidth * sizeof(std::uint32_t));
  return out;
}

// The first pixel where two pictures differ, as text; empty when they are equal.
std::string firstDifference(const Picture& got, const std::vector<std::uint32_t>& want) {
  if (got.width != pc::screenWidth || got.height != pc::screenHeight)
    return "size " + std::to_string(got.width) + "x" + std::to_string(got.height);
  for (std::size_t i = 0; i < want.size(); ++i)
    if (got.rgb[i] != want[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "pixel (%zu, %zu): %06X, want %06X", i % pc::screenWidth,
                    i / pc::screenWidth, got.rgb[i], want[i]);
      return text;
    }
  return {};
}

std::string base64Decoded(const std::string& text) {
  std::string out;
  unsigned value = 0;
  int bits = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+')
      v = 62;
    else if (c == '/')
      v = 63;
    else
      continue;
    value = value << 6 | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return out;
}

// --- the data set of two points, as the fit leaves it ---------------------

void loadTwoPoints() {
  clearDataSet();
  dataSet = twoPointSet();
  // The sums and results of the fit of these two points, as singles.
  dataSet.P = 0x1p+2f;                     // 4
  dataSet.Q = 0x1.133334p+3f;              // 8.6
  dataSet.R = 0x1.4p+3f;                   // 10
  dataSet.S = 0x1.59999ap+4f;              // 21.6
  dataSet.T = 0x1.7547aep+5f;              // 46.66
  dataSet.m = 0x1.199998p+1f;              // 2.2 to seven digits
  dataSet.n = -0x1.9999p-4f;               // -.09999943
  dataSet.slopeError = 0x1.7ef9dap-2f;     // .374
  dataSet.interceptError = 0x1.99998p-6f;  // .02499998
  dataSet.r = 0x1.000002p+0f;              // 1 to seven digits
}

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

// Each test runs in a folder of its own, with a print queue tool that reports
// no default queue first on the path, so that no test ever prints on paper.
class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = folder_.path();
    work = base + "/work";
    tools = base + "/tools";
    fs::create_directories(work);
    fs::create_directories(tools);
    ASSERT_EQ(chdir(work.c_str()), 0);
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    setenv("PATH", (tools + ":" + oldPath).c_str(), 1);
    fakeTool("lpstat", "echo 'no system default destination'");

    pc::installHost({});
    // The printer's head back at column 1, whatever ran before.
    pc::printerText("");
    pc::endPrintJob();
    for (const auto& e : fs::directory_iterator(work)) fs::remove_all(e.path());
    printed.clear();
    inputEvents.clear();
    pc::clearKeyQueue();
    installScriptedHost();
    pc::setMode();
    clearDataSet();
  }
  void TearDown() override {
    try {
      pc::endPrintJob();
    } catch (const pc::Failure&) {
    }
    pc::clearKeyQueue();
    inputEvents.clear();
    pc::installHost({});
    setenv("PATH", oldPath.c_str(), 1);
  }

  void fakeTool(const std::string& name, const std::string& body) {
    const std::string path = tools + "/" + name;
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    chmod(path.c_str(), 0755);
  }

  std::vector<std::string> documents() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(work))
      if (e.path().extension() == ".pdf") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder_{"printing"};
  std::string base, work, tools, oldPath;
};

// --- the printed report ------------------------------------------------------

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
  EXPECT_EQ(pc::lastPrintedDocument(), work + "/impresion-001.pdf");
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

TEST_F(PrintingTest, TextLayoutOfThePrinter) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::vector<std::u32string>> pages;
  };
  const Case cases[] = {
      {"CR LF lines, CP437 shown as Unicode",
       "\xC9\xCD\xBB\r\nma\xA4"
       "ana\r\n",
       {{U"╔═╗", U"mañana"}}},
      {"a carriage return alone overprints", "abc\rX\r\n", {{U"Xbc"}}},
      {"a line feed starts the next line at its start", "ab\ncd", {{U"ab", U"cd"}}},
      {"a page feed starts a page; none is left empty at the end",
       "uno\f\r\ndos\f",
       {{U"uno"}, {U"", U"dos"}}},
      {"other control codes print nothing",
       std::string("a\x01\x1B"
                   "b\x00"
                   "c",
                   7),
       {{U"abc"}}},
      {"tabs to the next multiple of 8, backspace steps back", "a\tb\bc", {{U"a       c"}}},
      {"column 81 goes on on the next line",
       std::string(81, 'x'),
       {{std::u32string(80, U'x'), U"x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pc::layOutTextJob(c.bytes), c.pages);
  }
  // A page holds printerLinesPerPage lines; the line feed that fills the last
  // page adds no empty page.
  std::string full;
  for (int i = 0; i < pc::printerLinesPerPage; ++i) full += "l\r\n";
  EXPECT_EQ(pc::layOutTextJob(full).size(), 1u);
  EXPECT_EQ(pc::layOutTextJob(full + "m").size(), 2u);
  EXPECT_EQ(pc::layOutTextJob(full + "m").back(), (std::vector<std::u32string>{U"m"}));
}

TEST_F(PrintingTest, DocumentsNeverReplaceAFile) {
  writeFile("impresion-001.pdf", "mine");
  writeFile("impresion-007.pdf", "mine too");
  writeFile("impresion-abc.pdf", "not a number");
  mkdir("impresion-008.pdf", 0755);  // a folder holds the next name
  for (const char* text : {"uno", "dos"}) {
    pc::printerText(text);
    pc::endPrintJob();
  }
  EXPECT_EQ(documents(), (std::vector<std::string>{"impresion-001.pdf", "impresion-007.pdf",
                                                   "impresion-008.pdf", "impresion-009.pdf",
                                                   "impresion-010.pdf", "impresion-abc.pdf"}));
  EXPECT_EQ(fileContents("impresion-001.pdf"), "mine");
  EXPECT_EQ(fileContents("impresion-007.pdf"), "mine too");
  EXPECT_EQ(fileContents("impresion-009.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(fileContents("impresion-010.pdf").substr(0, 5), "%PDF-");
  // A job ends once: a second end, and a wait with nothing printed, add nothing.
  pc::endPrintJob();
  inputEvents.push_back([] {});
  pc::inkey();
  EXPECT_EQ(documents().size(), 6u);
}

// Three digits keep the documents in the order they were printed: once the
// folder holds number 999 the printer is out of paper, and nothing is made.
TEST_F(PrintingTest, NoDocumentBeyondNumber999) {
  writeFile("impresion-998.pdf", "mine");
  pc::printerText("uno");
  pc::endPrintJob();
  EXPECT_EQ(fileContents("impresion-999.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(failureNumber([] { pc::printerText("dos"); }), pc::err::outOfPaper);
  EXPECT_EQ(printed, "uno\r\n");
  pc::endPrintJob();
  EXPECT_EQ(documents(), (std::vector<std::string>{"impresion-998.pdf", "impresion-999.pdf"}));
}

// A run killed in the middle of a job leaves no document, not even an empty
// one.
TEST_F(PrintingTest, AKilledJobLeavesNothing) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    pc::printerText("uno");
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 0);
}

TEST_F(PrintingTest, KeyPollsAndLineInputsEndTheJob) {
  pc::printerText("uno");
  pc::pressKey("x");
  EXPECT_EQ(pc::inkey(), "x");
  EXPECT_EQ(documents(), std::vector<std::string>{"impresion-001.pdf"});
  pc::printerText("dos");
  typeLine("1");
  pc::inputText("?");
  EXPECT_EQ(documents().size(), 2u);
}

TEST_F(PrintingTest, PrinterNotReadyAndDocumentsThatCannotBeWritten) {
  // A folder that is gone: the printer is not ready at the first byte, which
  // is not printed.
  fs::create_directories(work + "/gone");
  ASSERT_EQ(chdir((work + "/gone").c_str()), 0);
  fs::remove(work + "/gone");
  EXPECT_EQ(failureNumber([] { pc::printerText("uno"); }), pc::err::deviceFault);
  EXPECT_EQ(printed, "");
  ASSERT_EQ(chdir(work.c_str()), 0);

  // A document that cannot be written in full: device I/O error, and no
  // half-written document stays behind.
  pc::printerText("dos");
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit tiny = old;
  tiny.rlim_cur = 200;
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const int number = failureNumber(pc::endPrintJob);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(number, pc::err::deviceIoError);
  EXPECT_TRUE(documents().empty());
  // The failed job is over: the next one is written as usual.
  pc::printerText("tres");
  pc::endPrintJob();
  EXPECT_EQ(documents(), std::vector<std::string>{"impresion-001.pdf"});
}

TEST_F(PrintingTest, DocumentsGoToTheDefaultPrintQueue) {
  struct Case {
    const char* what;
    std::string lpstat;  // the fake lpstat's script body; empty: no lpstat at all
    std::string lp;      // the fake lp's script body
    bool sent;
    bool queueInUse = true;
  };
  const std::string log = base + "/lp.log";
  const std::string recordArgs = "for a in \"$@\"; do echo \"$a\"; done >> " + log;
  const Case cases[] = {
      {"a default queue", "echo 'system default destination: oficina'", recordArgs, true},
      {"no default queue", "echo 'no system default destination'", recordArgs, false},
      {"lpstat failing", "echo 'lpstat: Bad file descriptor' >&2; exit 1", recordArgs, false},
      {"lp failing does not stop the program", "echo 'system default destination: oficina'",
       recordArgs + "; exit 1", true},
      {"no lpstat on the machine", "", recordArgs, false},
      {"a host that keeps the printer to files", "echo 'system default destination: oficina'",
       recordArgs, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(log);
    fs::remove(tools + "/lpstat");
    // Only the fake tools: a real lpstat further on must not answer.
    setenv("PATH", (tools + ":/usr/bin/nonexistent").c_str(), 1);
    if (!c.lpstat.empty()) fakeTool("lpstat", c.lpstat);
    fakeTool("lp", c.lp);
    pc::setPrintQueueUse(c.queueInUse);
    pc::printerText("uno");
    EXPECT_NO_THROW(pc::endPrintJob());
    pc::setPrintQueueUse(true);
    setenv("PATH", (tools + ":" + oldPath).c_str(), 1);
    const std::string args = fileContents(log);
    if (c.sent) {
      EXPECT_EQ(args, pc::lastPrintedDocument() + "\n");
      EXPECT_EQ(pc::lastPrintedDocument().front(), '/');
    } else {
      EXPECT_EQ(args, "");
    }
  }
}

TEST_F(PrintingTest, AHangingPrintQueueToolIsLeftBehind) {
  fakeTool("lpstat", "exec sleep 60");
  pc::printerText("uno");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(pc::endPrintJob());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(documents().size(), 1u);
}

// --- the print layout and the screen print --------------------------------

// The graph the print layout starts from: the world window of the last drawing.
void drawnGraph() {
  loadTwoPoints();
  pc::viewport(0, 24, 610, 279, 0, 0);
  pc::worldWindow(dataSet.xMin, dataSet.yMin, dataSet.xMax, dataSet.yMax);
  pc::viewport(80, 50, 600, 230, 1, 3);
  pc::colour(15);
}

int pageCount(const std::string& pdfinfo) {
  const std::size_t at = pdfinfo.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(pdfinfo.c_str() + at + 6);
}

struct ListedImage {
  int width, height;
  std::string colour, interpolate;
  double xPpi, yPpi;
};

std::vector<ListedImage> listImages(const std::string& pdf) {
  std::vector<ListedImage> images;
  bool body = false;
  for (const std::string& line : splitLines(run("pdfimages -list " + pdf))) {
    if (line.rfind("----", 0) == 0) {
      body = true;
      continue;
    }
    if (!body) continue;
    std::istringstream in(line);
    std::string page, num, type, comp, bpc, enc, object, id;
    ListedImage image{};
    in >> page >> num >> type >> image.width >> image.height >> image.colour >> comp >> bpc >>
        enc >> image.interpolate >> object >> id >> image.xPpi >> image.yPpi;
    images.push_back(image);
  }
  return images;
}

TEST_F(PrintingTest, ScreenPrintIsThePrintLayoutAsOnePicture) {
  if (!haveTool("pdfimages")) GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
  drawnGraph();
  std::vector<std::uint32_t> atPrint;
  printed.clear();
  const Screen next = screenPrint();
  EXPECT_EQ(next.run, graphDrawing);
  EXPECT_EQ(dataSet.printLayout, 0);
  EXPECT_EQ(printed, "");  // a picture, not bytes
  // The layout stays on the screen until the graph is drawn; it prints on paper.
  atPrint = pc::paperPicture(pc::screenPixels());
  EXPECT_EQ(atPrint[0], 0xFFFFFFu);                            // the black around it is paper
  EXPECT_EQ(atPrint[100 * pc::screenWidth + 100], 0xFFFFFFu);  // so is the white area

  // The layout: the white area inside its light blue border.
  EXPECT_EQ(pixelAt(23, 29), 9);
  EXPECT_EQ(pixelAt(621, 280), 9);
  EXPECT_EQ(pixelAt(300, 29), 9);
  EXPECT_EQ(pixelAt(22, 100), 0);
  EXPECT_EQ(pixelAt(100, 100), 15);
  EXPECT_EQ(pixelAt(619, 31), 15);
  // Its labels, each where it belongs; xMin stands over the interval line.
  EXPECT_EQ(cellsUtf8(2, 1, 4), " 10 ");
  EXPECT_EQ(cellsUtf8(20, 1, 3), " 0 ");
  EXPECT_EQ(cellsUtf8(1, 5, 8), "Tension ");
  EXPECT_EQ(cellsUtf8(21, 25, 10), "Intensidad");
  EXPECT_EQ(cellsUtf8(2, 25, 12), "Resistencia ");
  EXPECT_EQ(cellsUtf8(21, 73, 3), " 5 ");  // its last digit in column 74
  EXPECT_EQ(cellsUtf8(21, 1, 17), "   0 ervalo Y= 1 ");
  EXPECT_EQ(cellsUtf8(22, 45, 21), "X=0, Y=-9.999943E-02 ");
  EXPECT_EQ(cellsUtf8(23, 45, 7), "Y=0, X=");
  EXPECT_EQ(cellsUtf8(1, 1, 4), "    ");  // no data file name in this layout

  pc::endPrintJob();
  ASSERT_EQ(documents(), std::vector<std::string>{"impresion-001.pdf"});
  const std::vector<ListedImage> images = listImages("impresion-001.pdf");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].width, 640);
  EXPECT_EQ(images[0].height, 350);
  EXPECT_EQ(images[0].interpolate, "no");
  // Shown at 4:3: the pixels are wider than high by (4/3)/(640/350).
  EXPECT_NEAR(images[0].xPpi / images[0].yPpi, (640.0 / 350.0) * 3 / 4, 0.05);

  ASSERT_NE(run("pdfimages impresion-001.pdf picture && ls picture-000.p?m"), "");
  Picture got;
  const std::string file = fs::exists("picture-000.ppm") ? "picture-000.ppm" : "picture-000.pgm";
  ASSERT_TRUE(readPnm(file, got));
  EXPECT_EQ(firstDifference(got, atPrint), "");

  if (haveTool("pdfinfo")) {
    const std::string info = run("pdfinfo impresion-001.pdf");
    EXPECT_NE(info.find("841.89 x 595.276"), std::string::npos) << info;  // A4, landscape
    EXPECT_EQ(pageCount(info), 1) << info;
  }
}

// A print job that fails, the report as the screen print, shows its error and
// goes back to the graph with the data set kept; no document is left of it.
TEST_F(PrintingTest, APrintJobThatFailsKeepsTheData) {
  struct Case {
    const char* what;
    std::function<void()> spoil;  // what goes wrong with the folder
    const char* message;
  };
  const Case cases[] = {
      {"no name left", [] { writeFile("impresion-999.pdf", "mine"); }, "Out of paper"},
      {"a folder that is gone",
       [] {
         fs::create_directories("gone");
         ASSERT_EQ(chdir("gone"), 0);
         fs::remove("../gone");
       },
       "Device fault"},
      {"a document that does not fit",
       [] {
         struct rlimit tiny;
         getrlimit(RLIMIT_FSIZE, &tiny);
         tiny.rlim_cur = 200;
         setrlimit(RLIMIT_FSIZE, &tiny);
       },
       "Device I/O error"},
  };
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  for (Screen job : {Screen{printedReport}, Screen{screenPrint}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) +
                   (job.run == printedReport ? ", report" : ", screen print"));
      for (const auto& e : fs::directory_iterator(work)) fs::remove_all(e.path());
      drawnGraph();
      c.spoil();
      if (job.run == printedReport) typeLine("nota");
      pc::pressKey(" ");  // the key that the error waits for
      const Screen next = runScreenWithHandler(job);
      setrlimit(RLIMIT_FSIZE, &old);
      ASSERT_EQ(chdir(work.c_str()), 0);
      EXPECT_EQ(next.run, graphDrawing);
      EXPECT_FALSE(pc::keyWaiting());
      EXPECT_EQ(cellsUtf8(15, 20, std::strlen(c.message)), c.message);
      EXPECT_EQ(dataSet.N, 2);
      EXPECT_EQ(dataSet.printLayout, 0);
      EXPECT_EQ(dataSet.ordinateTitle, "Tension");
      const std::vector<std::string> left = documents();
      EXPECT_TRUE(left.empty() || left == std::vector<std::string>{"impresion-999.pdf"});
      EXPECT_EQ(handleFailure(pc::err::deviceFault).run, mainMenu);  // nothing in progress now
    }
  }
  signal(SIGXFSZ, oldHandler);
}

TEST_F(PrintingTest, PrintLayoutOfAHorizontalLineIsPrinted) {
  drawnGraph();
  dataSet.m = 0;
  dataSet.n = 5;
  EXPECT_EQ(screenPrint().run, graphDrawing);
  EXPECT_EQ(cellsUtf8(23, 45, 8), "Y=0, X=∞");
  EXPECT_EQ(cellsUtf8(22, 45, 10), "X=0, Y= 5 ");
  pc::endPrintJob();
  EXPECT_EQ(documents().size(), 1u);
}

TEST_F(PrintingTest, PrintJobsOfDifferentKindsAreSeparateDocuments) {
  drawnGraph();
  pc::printerText("texto");
  pc::runCommand("prinpant");  // ends the text job, starts a picture job
  pc::runCommand("prinpant");  // a second page of the same job
  pc::printerText("otro");     // ends the picture job
  pc::endPrintJob();
  ASSERT_EQ(documents().size(), 3u);
  if (haveTool("pdfinfo")) {
    EXPECT_EQ(pageCount(run("pdfinfo impresion-002.pdf")), 2);
    EXPECT_NE(run("pdfinfo impresion-001.pdf").find("595.276 x 841.89"), std::string::npos);
  }
}

// --- the capture ------------------------------------------------------------

// A screen with marks that tell its corners apart, in brown among others.
void paintTestPicture() {
  pc::resetViewport();
  pc::viewport(0, 0, 639, 349, 1);
  pc::resetViewport();
  pc::line(100, 200, 300, 120, 6);
}
void paintCornerMarks() {
  pc::resetViewport();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) pc::point(x, y, 6);  // top left: brown, 5 wide 3 high
  pc::point(639, 0, 12);                             // top right: one light red pixel
  pc::line(0, 349, 0, 340, 14);                      // bottom left: a yellow upright
  pc::line(639, 349, 630, 349, 15);                  // bottom right: a white bar
}

class CaptureTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    pc::runCommand("grab");  // the capture tool resident, as at start-up
    loadTwoPoints();
    paintTestPicture();
  }

  // The hot key, pressed while the program waits at "presione ...": the tool
  // writes the screen as it stands; the key itself reaches the program too.
  void pressHotKeyWhenAsked() {
    inputEvents.push_back([this] {
      paintCornerMarks();  // the capture's own texts erased the top left corner
      captured = screenColours();
      pc::pressNamedKey(pc::NamedKey::f9, {.shift = true, .ctrl = false, .alt = true});
    });
  }

  // The name typed at the prompt, when the program asks for it.
  void typeNameWhenAsked(const std::string& name) {
    inputEvents.push_back([name] { typeLine(name); });
  }
  // Any key, once the screen shows what it shows now: `row23` keeps it.
  void pressKeyWhenAsked() {
    inputEvents.push_back([this] {
      row23.push_back(cellsUtf8(23, 1, 80));
      pc::pressKey(" ");
    });
  }

  // Runs the capture's screens as the dispatcher does, failures to the failure
  // handler, until the graph menu is named; false if something else is named.
  bool runCapture() {
    Screen next{capture};
    for (int steps = 0; steps < 50; ++steps) {
      if (next.run == graphMenu) return true;
      if (next.run == nullptr || next.run == mainMenu || next.run == loadNamePrompt) return false;
      next = runScreenWithHandler(next);
    }
    return false;
  }

  std::vector<std::uint32_t> captured;
  std::vector<std::string> row23;
};

TEST_F(CaptureTest, PictureEqualsTheScreenAndIsRenamed) {
  pc::colour(6);  // the texts the capture prints come out brown
  pressHotKeyWhenAsked();
  typeNameWhenAsked("grafica");
  ASSERT_TRUE(runCapture());
  EXPECT_FALSE(fs::exists("grab.wpg"));
  ASSERT_TRUE(fs::exists("grafica.wpg"));
  ASSERT_FALSE(captured.empty());
  // What the screen showed when the key was pressed: the menu box gone, the
  // titles again, the line asking for the key.
  EXPECT_EQ(captured[4 + 2 * 640], 0xAA5500u);
  EXPECT_EQ(captured[5 + 2 * 640], 0x000000u);

  if (!haveTool("convert")) GTEST_SKIP() << "ImageMagick's convert is not installed";
  ASSERT_EQ(std::system("convert grafica.wpg -depth 8 ppm:magick.ppm >/dev/null 2>&1"), 0);
  Picture got;
  ASSERT_TRUE(readPnm("magick.ppm", got));
  EXPECT_EQ(firstDifference(got, captured), "");

  if (!haveTool("wpg2svg")) GTEST_SKIP() << "wpg2svg (libwpg-tools) is not installed";
  int status = -1;
  const std::string svg = run("wpg2svg grafica.wpg 2>/dev/null", &status);
  EXPECT_EQ(status, 0);
  const std::size_t data = svg.find("base64,");
  ASSERT_NE(data, std::string::npos) << svg.substr(0, 400);
  const std::size_t end = svg.find('"', data);
  writeFile("libwpg.bmp", base64Decoded(svg.substr(data + 7, end - data - 7)));
  ASSERT_EQ(std::system("convert libwpg.bmp -depth 8 ppm:libwpg.ppm >/dev/null 2>&1"), 0);
  Picture fromLibwpg;
  ASSERT_TRUE(readPnm("libwpg.ppm", fromLibwpg));
  EXPECT_EQ(firstDifference(fromLibwpg, captured), "");
}

TEST_F(CaptureTest, StepsOnTheScreen) {
  pc::setMode();  // black, so that blank cells read as blanks
  dataSet.dataFileName = "medidas";
  pc::locate(1, 1);
  pc::printText("medidas");
  pc::viewport(210, 3, 570, 35, 2, 0);  // the graph menu box
  inputEvents.push_back([this] {
    row23.push_back(cellsUtf8(23, 1, 40));
    captured = screenColours();
    pc::pressKey("x");  // any key ends the wait
  });
  typeNameWhenAsked("uno");
  writeFile("grab.wpg", "picture");
  ASSERT_TRUE(runCapture());
  ASSERT_EQ(row23.size(), 1u);
  EXPECT_EQ(row23[0], "presione <ALT>+<MAYUSCULA>+<F9>         ");
  EXPECT_EQ(pixelAt(210, 3), 0);  // the menu box is gone
  EXPECT_EQ(pixelAt(580, 45), 0);
  EXPECT_EQ(cellsUtf8(1, 1, 13), std::string(13, ' '));
  EXPECT_EQ(cellsUtf8(19, 35, 11), "Intensidad ");
  EXPECT_EQ(cellsUtf8(3, 7, 8), "Tension ");
  EXPECT_EQ(cellsUtf8(2, 35, 12), "Resistencia ");
  // The prompt stands alone, over the cleared line.
  EXPECT_EQ(cellsUtf8(23, 1, 40), "Nombre del archivo capturado: uno       ");
  EXPECT_EQ(fileContents("uno.wpg"), "picture");
}

TEST_F(CaptureTest, FailuresAreToldAndTheGraphStays) {
  struct Case {
    const char* what;
    bool picture;                    // a grab.wpg was written
    std::vector<std::string> names;  // typed at each prompt
    std::vector<std::string> told;   // row 23 at each key wait after a failure
    std::string renamedTo;           // where the picture ended; empty: still grab.wpg / none
  };
  const Case cases[] = {
      {"no picture was made",
       false,
       {"foto"},
       {"No se ha capturado la pantalla: no hay grab.wpg. Pulse una tecla"},
       ""},
      {"the name is taken",
       true,
       {"tomado", "libre"},
       {"Ya existe un archivo con ese nombre. Pulse una tecla"},
       "libre.wpg"},
      {"a name the PC refuses",
       true,
       {"a*b", "bueno"},
       {"Ese nombre de archivo no es válido. Pulse una tecla"},
       "bueno.wpg"},
      {"a folder that does not exist",
       true,
       {"nohay/foto", "foto"},
       {"No existe ese directorio. Pulse una tecla"},
       "foto.wpg"},
      {"twice wrong, then right",
       true,
       {"tomado", "a?", "bien"},
       {"Ya existe un archivo con ese nombre. Pulse una tecla",
        "Ese nombre de archivo no es válido. Pulse una tecla"},
       "bien.wpg"},
      {"an empty name after a failure gives up",
       true,
       {"tomado", ""},
       {"Ya existe un archivo con ese nombre. Pulse una tecla"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(work)) fs::remove_all(e.path());
    writeFile("tomado.wpg", "a picture of the user's");
    inputEvents.clear();
    row23.clear();
    loadTwoPoints();
    inputEvents.push_back([&c] {
      if (c.picture) writeFile("grab.wpg", "the screen");
      pc::pressKey(" ");
    });
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      typeNameWhenAsked(c.names[i]);
      if (i < c.told.size()) pressKeyWhenAsked();
    }
    ASSERT_TRUE(runCapture());
    EXPECT_TRUE(inputEvents.empty());
    ASSERT_EQ(row23.size(), c.told.size());
    for (std::size_t i = 0; i < c.told.size(); ++i) EXPECT_EQ(rightTrimmed(row23[i]), c.told[i]);
    // The data set is kept, the user's picture untouched.
    EXPECT_EQ(dataSet.N, 2);
    EXPECT_EQ(dataSet.abscissaTitle, "Intensidad");
    EXPECT_EQ(fileContents("tomado.wpg"), "a picture of the user's");
    EXPECT_FALSE(captureRenameInProgress());
    if (!c.renamedTo.empty()) {
      EXPECT_EQ(fileContents(c.renamedTo), "the screen");
      EXPECT_FALSE(fs::exists("grab.wpg"));
    } else {
      EXPECT_EQ(fs::exists("grab.wpg"), c.picture);
    }
    // Row 23 is left clear of the message for the graph menu.
    EXPECT_EQ(cellsUtf8(23, 1, 80).find("Pulse"), std::string::npos);
  }
}

TEST_F(CaptureTest, OtherFailuresStillGoTheirOwnWay) {
  // Outside the capture's rename the failure handler is unchanged.
  EXPECT_FALSE(captureRenameInProgress());
  EXPECT_EQ(handleFailure(pc::err::deviceFault).run, mainMenu);
}

}  // namespace

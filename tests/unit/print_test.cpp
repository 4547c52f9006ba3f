// The PC's print rules on the screen grid and the printer: items that do not
// fit, zones, breaking at column 80, scrolling, and what a printed cell paints.
#include "platform/print.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "platform/snapshot.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/temp_folder.h"

namespace {

std::string printed;
// Appends, since the bytes of one job may come in several calls. A test that compares the result
// has to clear the string first.
void capturePrinter(std::string_view bytes) { printed.append(bytes); }

// Installs empty hooks before each test, so a capture hook set by an earlier test does not stay in
// force. The print queue is off, so documents are not sent to a real printer.
class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installTestHooks({});
    pc::setPrintQueueUse(false);
    pc::setMode();
  }
  // A job the printer began has its document in this test's own folder.
  void TearDown() override { pc::endPrintJob(); }

  TempFolder folder_{"print"};
};

TEST_F(PrintTest, ItemsZonesAndLineEnds) {
  struct Case {
    const char* what;
    int column;
    std::string first;
    pc::Then then;
    std::string second;
    int wantRow, wantColumn;  // where `second` begins
  };
  // Zones start at columns 1, 15, 29, 43 and 57. After 13 characters the cursor is at 14 and the
  // zone brings it to 15. After 14 it is already at 15, the start of a zone, and still goes on to
  // 29. From 58 no zone is left, so the next line begins.
  const Case cases[] = {
      {"nothing keeps the cursor", 1, "abc", pc::Then::nothing, "d", 1, 4},
      {"zone from column 1", 1, "abc", pc::Then::zone, "d", 1, 15},
      {"zone from column 14", 1, std::string(13, 'x'), pc::Then::zone, "d", 1, 15},
      {"a full zone advances to the next", 1, std::string(14, 'x'), pc::Then::zone, "d", 1, 29},
      {"zone from the fifth goes to the next line", 57, "x", pc::Then::zone, "d", 2, 1},
      {"zone from the fourth reaches the fifth", 43, "x", pc::Then::zone, "d", 1, 57},
      {"new line", 30, "x", pc::Then::newLine, "d", 2, 1},
      {"80 characters then a new line advance once", 1, std::string(80, 'x'), pc::Then::newLine,
       "d", 2, 1},
      {"an item that does not fit starts the next line", 70, "x", pc::Then::nothing,
       std::string(11, 'y'), 2, 1},
      {"an item that fits stays", 70, "x", pc::Then::nothing, std::string(10, 'y'), 1, 71},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::setMode();
    pc::locate(1, c.column);
    pc::printText(c.first, c.then);
    pc::printText(c.second, pc::Then::nothing);
    const std::string r = cells(c.wantRow, 1, 80);
    // Columns count from 1 and the string from 0, so column 15 is read at index 14.
    EXPECT_EQ(r.substr(static_cast<std::size_t>(c.wantColumn - 1), c.second.size()), c.second);
  }
}

// A number is printed with a place for its sign in front, blank or minus, and a blank behind: 6
// gives " 6 " and -1.5 gives "-1.5 ". With no second argument printNumber ends the line, which is
// why "x=" is found on row 4.
TEST_F(PrintTest, NumbersCarryTheirBlanksAndMoveWhole) {
  pc::locate(3, 1);
  pc::printText(" P=", pc::Then::nothing);
  pc::printNumber(6);
  pc::printText("x=", pc::Then::nothing);
  pc::printNumber(-1.5f);
  EXPECT_EQ(cells(3, 1, 80).substr(0, 6), " P= 6 ");
  EXPECT_EQ(cells(4, 1, 80).substr(0, 7), "x=-1.5 ");
  // " 12.5 " is 6 characters: from column 76 it does not fit and moves whole.
  pc::locate(5, 76);
  pc::printNumber(12.5f);
  // Index 75 is column 76: the five columns left on row 5 stay blank, as no part of the number may
  // be printed there.
  EXPECT_EQ(cells(5, 1, 80).substr(75), "     ");
  EXPECT_EQ(cells(6, 1, 80).substr(0, 6), " 12.5 ");
}

TEST_F(PrintTest, LongTextBreaksAtColumn80) {
  pc::locate(2, 1);
  pc::printText(std::string(80, 'a') + "bc");
  EXPECT_EQ(cells(2, 1, 80), std::string(80, 'a'));
  EXPECT_EQ(cells(3, 1, 80).substr(0, 3), "bc ");
  // The 80 characters fill row 2, "bc" goes to row 3, and the line end that printText adds by
  // default leaves the cursor on row 4.
  EXPECT_EQ(pc::cursorRow(), 4);
}

TEST_F(PrintTest, PrintingPastRow24ScrollsRows1To24Only) {
  pc::locate(1, 1);
  pc::printText("first");
  pc::locate(2, 1);
  pc::printText("second");
  pc::locate(25, 1);
  pc::printText("bottom", pc::Then::nothing);
  pc::point(600, 20, 14);  // a pixel in row 2 moves with the text
  pc::locate(24, 1);
  // The line end after this text, on row 24, causes the scroll: "first" is lost, "last" moves up
  // to row 23, row 24 becomes blank and the cursor stays on it. Row 25 takes no part.
  pc::printText("last");
  EXPECT_EQ(cells(1, 1, 80).substr(0, 6), "second");
  EXPECT_EQ(cells(23, 1, 80).substr(0, 4), "last");
  EXPECT_EQ(cells(24, 1, 80).substr(0, 4), "    ");
  EXPECT_EQ(cells(25, 1, 80).substr(0, 6), "bottom");
  EXPECT_EQ(pc::cursorRow(), 24);
  // A text row is 14 pixels high, so the pixel moves from y 20 to y 6 and leaves the background
  // behind.
  EXPECT_EQ(pixelAt(600, 6), 14);
  EXPECT_EQ(pixelAt(600, 20), 0);
}

TEST_F(PrintTest, PrintingACellPaintsItWhole) {
  // Fills the whole screen with colour 3, so any pixel that printing leaves unpainted can be told
  // from both the text colour and the black background.
  pc::viewport(0, 0, 639, 349, 3);
  pc::resetViewport();
  pc::colour(15, 0);
  pc::locate(2, 3);
  pc::printText("A", pc::Then::nothing);
  int lit = 0, black = 0;
  // The cell at row 2, column 3 covers y 14 to 27 and x 16 to 23, which is 8 by 14 or 112 pixels.
  // A pixel that is not lit is counted as black whatever its colour.
  for (int y = 14; y < 28; ++y)
    for (int x = 16; x < 24; ++x) (pixelAt(x, y) == 15 ? lit : black) += 1;
  EXPECT_GT(lit, 0);
  EXPECT_EQ(lit + black, 112);    // nothing of the cyan fill is left in the cell
  EXPECT_EQ(pixelAt(24, 14), 3);  // the next cell is untouched
  EXPECT_EQ(pc::cellCode(2, 3), 'A');
}

TEST_F(PrintTest, PrinterZonesAndCrLf) {
  printed.clear();
  TestHooks hooks;
  hooks.printerBytes = capturePrinter;
  installTestHooks(hooks);
  // The literal is split because a, b and c are hexadecimal digits and would otherwise be read as
  // part of the escape.
  pc::printerText(
      "\xBA"
      "abc",
      pc::Then::zone);
  pc::printerText("\xBA   Error (X)", pc::Then::zone);
  pc::printerText("\xBA");
  pc::printerText("P= ", pc::Then::nothing);
  pc::printerNumber(4);
  // The first item has 4 characters, so 10 blanks fill its zone of 14. The second has 13 and gets
  // a single blank. The number brings its own blank on each side, hence the two blanks after "P=".
  EXPECT_EQ(printed,
            "\xBA"
            "abc" +
                std::string(10, ' ') + "\xBA   Error (X) \xBA\r\nP=  4 \r\n");
}

}  // namespace

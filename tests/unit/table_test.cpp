// The data entry, the table listing with its correction dialogue, and the range
// and titles entry, run directly with keys from the queue: the values they
// store, the screens they hand on to, and what the screen does not show in a
// text dump (colours, boxes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/screens.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "platform/snapshot.h"
#include "table/data_set.h"
#include "table/table_listing.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

// Runs a screen that is expected to stop at a line input with nothing left to type.
void runUntilInputWanted(Screen (*screen)()) { EXPECT_THROW(screen(), pc::EndOfRun); }

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { freshMachine(); }
  void TearDown() override { pc::clearKeyQueue(); }

  // Four points 1..4 with X = i, eX = i/10, Y = 2i, eY = i/5, and their titles.
  static void fourPoints() {
    dataSet.N = 4;
    for (int i = 1; i <= 4; ++i) {
      dataSet.X[i] = static_cast<float>(i);
      dataSet.eX[i] = static_cast<float>(i) / 10;
      dataSet.Y[i] = static_cast<float>(2 * i);
      dataSet.eY[i] = static_cast<float>(i) / 5;
    }
    dataSet.ordinateTitle = "Y";
    dataSet.abscissaTitle = "X";
    dataSet.graphTitle = "G";
  }
};

// --- data entry ---

TEST_F(TableTest, FractionalNWalksItsWholePartAndStaysAsTyped) {
  typeLines({"2.5", "1", "2", "3", "4", "5", "6", "7", "8"});
  EXPECT_EQ(dataEntry().run, tableStep);
  EXPECT_EQ(dataSet.N, 2.5f);
  EXPECT_EQ(dataSet.X[1], 1);
  EXPECT_EQ(dataSet.eX[1], 2);
  EXPECT_EQ(dataSet.Y[1], 3);
  EXPECT_EQ(dataSet.eY[1], 4);
  EXPECT_EQ(dataSet.X[2], 5);
  EXPECT_EQ(dataSet.eY[2], 8);
  EXPECT_EQ(dataSet.X[3], 0);  // no third point is asked
  EXPECT_FALSE(pc::keyWaiting());
}

TEST_F(TableTest, EveryVisitStartsFromAnEmptyDataSet) {
  fourPoints();
  dataSet.correctionIndex = 2;
  typeLines({"3", "", "", "", "", "", "", "", "", "", "", "", ""});
  EXPECT_EQ(dataEntry().run, tableStep);
  EXPECT_EQ(dataSet.N, 3);
  EXPECT_EQ(dataSet.X[1], 0);  // an empty answer stores 0
  EXPECT_EQ(dataSet.Y[3], 0);
  EXPECT_EQ(dataSet.X[4], 0);
  EXPECT_EQ(dataSet.correctionIndex, 0);
  EXPECT_TRUE(dataSet.ordinateTitle.empty());
}

TEST_F(TableTest, AnEmptyOrZeroNGoesBackToTheMainMenu) {
  for (const char* answer : {"", "0", "-0"}) {
    SCOPED_TRACE(answer);
    typeLine(answer);
    EXPECT_EQ(dataEntry().run, mainMenu);
    EXPECT_EQ(dataSet.N, 0);
  }
}

// Each refused N: its message on row 6 in light red, a key, the entry again,
// and nothing stored.
TEST_F(TableTest, RefusedNShowsItsMessageAndAsksAgain) {
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"1", "Para hacer los calculos N tiene que ser > 1"},
      {".5", "Para hacer los calculos N tiene que ser > 1"},
      {"-3", "Para hacer los calculos N tiene que ser > 1"},
      {"101", "El numero maximo de datos es 100"},
      {"100.5", "El numero maximo de datos es 100"},
      {"1E30", "El numero maximo de datos es 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    pc::setMode();
    typeLine(c.typed);
    typeLine("7");  // would be point 1's X, were N taken
    pc::pressKey(" ");
    EXPECT_EQ(dataEntry().run, dataEntry);
    EXPECT_EQ(screenRow(6), c.message);
    EXPECT_EQ(cellColour(6, 1), 12);
    EXPECT_EQ(cellColour(5, 10), 2);  // the question in green
    EXPECT_EQ(dataSet.N, 0);
    EXPECT_EQ(dataSet.X[1], 0);
    pc::clearKeyQueue();
  }
}

TEST_F(TableTest, HundredPointsFillTheLastSlot) {
  std::vector<std::string> lines = {"100"};
  for (int i = 1; i <= 100; ++i)
    for (int field = 1; field <= 4; ++field) lines.push_back(std::to_string(i * 10 + field));
  typeLines(lines);
  EXPECT_EQ(dataEntry().run, tableStep);
  EXPECT_EQ(dataSet.N, 100);
  EXPECT_EQ(dataSet.X[100], 1001);
  EXPECT_EQ(dataSet.eY[100], 1004);
  EXPECT_EQ(dataSet.X[99], 991);
  // Point 100 is the tenth of the seventh page, and the page was cleared before it.
  EXPECT_EQ(screenRow(16),
            "X( 100 )? 1001     eX( 100 )? 1002     Y( 100 )? 1003     eY( 100 )? 1004");
  EXPECT_EQ(screenRow(7),
            "X( 91 )? 911       eX( 91 )? 912       Y( 91 )? 913       eY( 91 )? 914");
  EXPECT_EQ(screenRow(17), "");
}

// --- table listing ---

TEST_F(TableTest, ListingGoesOnToTheFitOnlyWhenAskedTo) {
  fourPoints();
  pc::pressKey(" ");
  EXPECT_EQ(tableListing().run, correctionDialogue);

  dataSet.listingThenFit = 1;
  pc::pressKey(" ");
  EXPECT_EQ(tableListing().run, fit);
  EXPECT_EQ(dataSet.listingThenFit, 0);
}

TEST_F(TableTest, ListingWaitsOnceMoreForEachFullPage) {
  dataSet.N = 30;
  dataSet.ordinateTitle = dataSet.abscissaTitle = dataSet.graphTitle = ".";
  for (int keys = 0; keys < 3; ++keys) pc::pressKey(" ");
  EXPECT_EQ(tableListing().run, correctionDialogue);
  EXPECT_FALSE(pc::keyWaiting());
  EXPECT_EQ(listingPageNumber, 3);
  EXPECT_EQ(listingPageOffset, 30);
  // A listing that ended after a full page shows the frame foot alone on row 6.
  EXPECT_EQ(pc::cellCode(6, 10), 0xC8);  // ╚
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(screenRow(row), "") << row;
}

// --- correction dialogue ---

// The point a correction goes to: the typed number to the nearest integer, a
// half to the even neighbour.
TEST_F(TableTest, CorrectionGoesToTheNearestPointHalvesToEven) {
  struct Case {
    const char* typed;
    int slot;
  };
  const Case cases[] = {{"2.5", 2},    {"3.5", 4}, {"1.5", 2}, {"2.4999", 2},
                        {"2.5001", 3}, {"1", 1},   {"4", 4},   {"3.2", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    fourPoints();
    typeLines({"s", c.typed, "-1", "-2", "-3", "-4"});
    EXPECT_EQ(correctionDialogue().run, correctionDialogue);
    for (int i = 1; i <= 4; ++i) {
      const bool corrected = i == c.slot;
      EXPECT_EQ(dataSet.X[i], corrected ? -1 : static_cast<float>(i)) << i;
      EXPECT_EQ(dataSet.eX[i], corrected ? -2 : static_cast<float>(i) / 10) << i;
      EXPECT_EQ(dataSet.Y[i], corrected ? -3 : static_cast<float>(2 * i)) << i;
      EXPECT_EQ(dataSet.eY[i], corrected ? -4 : static_cast<float>(i) / 5) << i;
    }
    EXPECT_EQ(dataSet.correctionIndex, std::stof(c.typed));
    EXPECT_FALSE(pc::keyWaiting());
  }
}

TEST_F(TableTest, NumberAboveNIsAskedAgainAndBelowOneLeadsBackToTheQuestion) {
  fourPoints();
  typeLines({"s", "4.3", "1000", ".7"});
  EXPECT_EQ(correctionDialogue().run, correctionDialogue);
  EXPECT_FALSE(pc::keyWaiting());
  EXPECT_EQ(dataSet.correctionIndex, .7f);
  EXPECT_EQ(dataSet.X[4], 4);  // nothing was changed
  EXPECT_EQ(screenRow(23), "");
}

TEST_F(TableTest, AnswersAndTheirRoads) {
  struct Case {
    const char* answer;
    float correctionIndex;
    Screen (*next)();
    float listingThenFit;
  };
  const Case cases[] = {
      {"n", 0, fit, 1},
      {"N", 0, fit, 1},
      {"n", 2, tableStep, 1},
      {"N", .7f, tableStep, 1},
      {"si", 0, correctionDialogue, 0},
      {"", 2, correctionDialogue, 0},
      {"x", 0, correctionDialogue, 0},
      {"no", 0, correctionDialogue, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    fourPoints();
    dataSet.correctionIndex = c.correctionIndex;
    dataSet.listingThenFit = 0;
    typeLine(c.answer);
    EXPECT_EQ(correctionDialogue().run, c.next);
    EXPECT_EQ(dataSet.listingThenFit, c.listingThenFit);
    EXPECT_EQ(dataSet.correctionIndex, c.correctionIndex);
  }
}

// "s", then 0 at the point number: back to the question; "n" then goes to the
// fit at once, although a point had been corrected before.
TEST_F(TableTest, ZeroAtThePointNumberMakesTheNextNoGoStraightToTheFit) {
  fourPoints();
  typeLines({"s", "2", "9", "9", "9", "9"});
  EXPECT_EQ(correctionDialogue().run, correctionDialogue);
  typeLines({"s", "0"});
  EXPECT_EQ(correctionDialogue().run, correctionDialogue);
  EXPECT_EQ(dataSet.correctionIndex, 0);
  typeLine("n");
  EXPECT_EQ(correctionDialogue().run, fit);
  EXPECT_EQ(dataSet.X[2], 9);
}

// --- range entry ---

TEST_F(TableTest, SkippedRangeEntryShowsNothing) {
  dataSet.skipRangeEntry = 1;
  dataSet.yMax = 7;
  pc::locate(3, 3);
  pc::printText("results");
  const std::string before = pc::screenText();
  EXPECT_EQ(rangeEntry().run, graphDrawing);
  EXPECT_EQ(dataSet.skipRangeEntry, 0);
  EXPECT_EQ(dataSet.yMax, 7);
  EXPECT_EQ(pc::screenText(), before);
}

TEST_F(TableTest, RangeBoxesOverTheResults) {
  pc::viewport(0, 0, 639, 349, 7);  // stands for the results screen
  pc::resetViewport();
  runUntilInputWanted(rangeEntry);
  EXPECT_EQ(pixelAt(400, 280), 0);                  // the strip under the results, cleared
  EXPECT_EQ(pixelAt(400, 250), 7);                  // the results above it stay
  EXPECT_EQ(pixelAt(12, 262), 4);                   // the red box
  EXPECT_EQ(pixelAt(195, 335), 3);                  // its shadow
  EXPECT_EQ(pixelAt(9, 259), 0);                    // the box's border
  EXPECT_EQ(cells(20, 3, 13), " 'Y' m\xA0xima? ");  // \xA0 á
}

TEST_F(TableTest, EqualOrReversedYPairIsRefused) {
  for (const char* yMin : {"5", "6"}) {
    SCOPED_TRACE(yMin);
    pc::setMode();
    typeLines({"5", yMin});
    runUntilInputWanted(rangeEntry);
    EXPECT_EQ(cells(21, 3, 19), " error             ");
    EXPECT_EQ(cells(20, 3, 14), " 'Y' m\xA0xima? 5");  // asked again in the same place
    EXPECT_EQ(pc::cursorRow(), 20);
    EXPECT_EQ(pc::cursorColumn(), 16);
  }
}

TEST_F(TableTest, WrongXPairAsksOnlyTheXPairAgain) {
  typeLines({"-1", "-3", "2", "2", "4", "-4"});
  EXPECT_EQ(rangeEntry().run, titlesEntry);
  EXPECT_EQ(dataSet.yMax, -1);
  EXPECT_EQ(dataSet.yMin, -3);
  EXPECT_EQ(dataSet.xMax, 4);
  EXPECT_EQ(dataSet.xMin, -4);
  EXPECT_FALSE(pc::keyWaiting());
  // The whole screen is cleared on the way out.
  for (int row = 1; row <= pc::textRows; ++row) EXPECT_EQ(screenRow(row), "") << row;
}

TEST_F(TableTest, WrongXPairShowsItsMessage) {
  typeLines({"1", "0", "3", "3"});
  runUntilInputWanted(rangeEntry);
  EXPECT_EQ(cells(23, 3, 20), " error              ");
  EXPECT_EQ(cells(22, 3, 14), " 'X' m\xA0xima? 3");
  EXPECT_EQ(cells(20, 3, 14), " 'Y' m\xA0xima? 1");
  EXPECT_EQ(cells(21, 3, 14), " 'y' m\xA1nima? 0");  // \xA1 í
  EXPECT_EQ(pc::cursorRow(), 22);
}

TEST_F(TableTest, RangeEntryGoesToTheGraphOnceTitlesAreSettled) {
  dataSet.titlesAsked = 1;
  typeLines({"1", "0", "1", "0"});
  EXPECT_EQ(rangeEntry().run, graphDrawing);
}

// --- titles entry ---

TEST_F(TableTest, BlankTitlesBecomeADotAndTheFirstPassGoesToTheListing) {
  dataSet.titlesFirst = 1;
  typeLines({"   ", "", " Tiempo (s) "});
  EXPECT_EQ(titlesEntry().run, tableListing);
  EXPECT_EQ(dataSet.ordinateTitle, ".");
  EXPECT_EQ(dataSet.abscissaTitle, ".");
  EXPECT_EQ(dataSet.graphTitle, "Tiempo (s)");
  EXPECT_EQ(dataSet.titlesFirst, 0);
  EXPECT_EQ(dataSet.titlesAsked, 1);
}

TEST_F(TableTest, TitlesFromTheGraphMenuClearOnlyItsBoxAndGoToTheGraph) {
  dataSet.ordinateTitle = "old";
  pc::viewport(0, 0, 639, 349, 6);      // stands for the graph
  pc::viewport(100, 100, 300, 200, 1);  // the menu box still in force
  typeLines({"a", "b", "c"});
  EXPECT_EQ(titlesEntry().run, graphDrawing);
  EXPECT_EQ(dataSet.ordinateTitle, "a");
  EXPECT_EQ(dataSet.graphTitle, "c");
  EXPECT_EQ(dataSet.titlesAsked, 0);
  EXPECT_EQ(pixelAt(150, 110), 0);  // the box, cleared
  EXPECT_EQ(pixelAt(50, 50), 6);    // the graph around it stays
  EXPECT_EQ(cells(15, 3, 21), "TITULO DEL GRAFICO? c");
}

}  // namespace

// The range and titles entry, run directly with keys from the queue: the
// values they store, their refusals, the boxes they draw over the screen before
// them, and where they lead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "platform/snapshot.h"
#include "screens.h"
#include "table/data_set.h"
#include "table/table_listing.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

// Runs a screen that is expected to stop at a line input with nothing left to type.
void runUntilInputWanted(Screen (*screen)()) { EXPECT_THROW(screen(), pc::EndOfRun); }

class GraphSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { freshMachine(); }
  void TearDown() override { dropWaitingKeys(); }
};

// --- range entry ---

TEST_F(GraphSetupTest, SkippedRangeEntryShowsNothing) {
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

TEST_F(GraphSetupTest, RangeBoxesOverTheResults) {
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

TEST_F(GraphSetupTest, EqualOrReversedYPairIsRefused) {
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

TEST_F(GraphSetupTest, WrongXPairAsksOnlyTheXPairAgain) {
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

TEST_F(GraphSetupTest, WrongXPairShowsItsMessage) {
  typeLines({"1", "0", "3", "3"});
  runUntilInputWanted(rangeEntry);
  EXPECT_EQ(cells(23, 3, 20), " error              ");
  EXPECT_EQ(cells(22, 3, 14), " 'X' m\xA0xima? 3");
  EXPECT_EQ(cells(20, 3, 14), " 'Y' m\xA0xima? 1");
  EXPECT_EQ(cells(21, 3, 14), " 'y' m\xA1nima? 0");  // \xA1 í
  EXPECT_EQ(pc::cursorRow(), 22);
}

TEST_F(GraphSetupTest, RangeEntryGoesToTheGraphOnceTitlesAreSettled) {
  dataSet.titlesAsked = 1;
  typeLines({"1", "0", "1", "0"});
  EXPECT_EQ(rangeEntry().run, graphDrawing);
}

// --- titles entry ---

TEST_F(GraphSetupTest, BlankTitlesBecomeADotAndTheFirstPassGoesToTheListing) {
  dataSet.titlesFirst = 1;
  typeLines({"   ", "", " Tiempo (s) "});
  EXPECT_EQ(titlesEntry().run, tableListing);
  EXPECT_EQ(dataSet.ordinateTitle, ".");
  EXPECT_EQ(dataSet.abscissaTitle, ".");
  EXPECT_EQ(dataSet.graphTitle, "Tiempo (s)");
  EXPECT_EQ(dataSet.titlesFirst, 0);
  EXPECT_EQ(dataSet.titlesAsked, 1);
  // Blanks between quotes too: a data file could not tell them from nothing.
  typeLines({"\"   \"", "\" \"", "\"  x \""});
  titlesEntry();
  EXPECT_EQ(dataSet.ordinateTitle, ".");
  EXPECT_EQ(dataSet.abscissaTitle, ".");
  EXPECT_EQ(dataSet.graphTitle, "  x ");
}

TEST_F(GraphSetupTest, TitlesFromTheGraphMenuClearOnlyItsBoxAndGoToTheGraph) {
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

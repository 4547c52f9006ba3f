// The table listing and its correction dialogue, run directly with keys from
// the queue: the pages, the point corrected, the answers and where they lead.
#include "table/table_listing.h"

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
#include "tests/unit/four_points.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

class TableListingTest : public ::testing::Test {
 protected:
  void SetUp() override { freshMachine(); }
  void TearDown() override { dropWaitingKeys(); }
};

TEST_F(TableListingTest, ListingGoesOnToTheFitOnlyWhenAskedTo) {
  fourPoints();
  pc::pressKey(" ");
  EXPECT_EQ(tableListing().run, correctionDialogue);

  dataSet.listingThenFit = 1;
  pc::pressKey(" ");
  EXPECT_EQ(tableListing().run, fit);
  EXPECT_EQ(dataSet.listingThenFit, 0);
}

TEST_F(TableListingTest, ListingWaitsOnceMoreForEachFullPage) {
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
TEST_F(TableListingTest, CorrectionGoesToTheNearestPointHalvesToEven) {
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

TEST_F(TableListingTest, NumberAboveNIsAskedAgainAndBelowOneLeadsBackToTheQuestion) {
  fourPoints();
  typeLines({"s", "4.3", "1000", ".7"});
  EXPECT_EQ(correctionDialogue().run, correctionDialogue);
  EXPECT_FALSE(pc::keyWaiting());
  EXPECT_EQ(dataSet.correctionIndex, .7f);
  EXPECT_EQ(dataSet.X[4], 4);  // nothing was changed
  EXPECT_EQ(screenRow(23), "");
}

TEST_F(TableListingTest, AnswersAndTheirRoads) {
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
TEST_F(TableListingTest, ZeroAtThePointNumberMakesTheNextNoGoStraightToTheFit) {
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

}  // namespace

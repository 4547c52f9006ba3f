// The data entry, run directly with keys from the queue: N and the points it
// stores, its refusals, and the screens it hands on to.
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
#include "tests/unit/four_points.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

class DataEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { freshMachine(); }
  void TearDown() override { dropWaitingKeys(); }
};

TEST_F(DataEntryTest, FractionalNWalksItsWholePartAndStaysAsTyped) {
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

TEST_F(DataEntryTest, EveryVisitStartsFromAnEmptyDataSet) {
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

TEST_F(DataEntryTest, AnEmptyOrZeroNGoesBackToTheMainMenu) {
  for (const char* answer : {"", "0", "-0"}) {
    SCOPED_TRACE(answer);
    typeLine(answer);
    EXPECT_EQ(dataEntry().run, mainMenu);
    EXPECT_EQ(dataSet.N, 0);
  }
}

// Each refused N: its message on row 6 in light red, a key, the entry again,
// and nothing stored.
TEST_F(DataEntryTest, RefusedNShowsItsMessageAndAsksAgain) {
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
    dropWaitingKeys();
  }
}

TEST_F(DataEntryTest, HundredPointsFillTheLastSlot) {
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

}  // namespace

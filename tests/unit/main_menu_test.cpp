// The main menu, its keys and boxes and the data set it empties, and the way
// out of the program: the save offered once, then the farewell.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "platform/snapshot.h"
#include "screens.h"
#include "table/data_set.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

const std::string f1Key = pc::extendedKey(pc::scan::f1);

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { freshMachine(); }
};

TEST_F(MainMenuTest, Keys) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    Screen (*want)();
  };
  const Case cases[] = {
      {"Enter and others dropped, Esc to the question",
       {"\r", "x", f1Key, "\x1b"},
       informationQuestion},
      {"N", {"N"}, dataEntry},
      {"n", {"n"}, dataEntry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dropWaitingKeys();
    for (const std::string& k : c.keys) pc::pressKey(k);
    EXPECT_EQ(mainMenu().run, c.want);
    EXPECT_FALSE(pc::keyWaiting());
  }
}

TEST_F(MainMenuTest, BoxesShadowBorderAndTextCells) {
  pc::pressKey("\x1b");
  mainMenu();
  EXPECT_EQ(pixelAt(390, 190), 3);  // the cyan box
  EXPECT_EQ(pixelAt(400, 200), 3);
  EXPECT_EQ(pixelAt(199, 150), 0);  // its border, one pixel outside, colour 0
  EXPECT_EQ(pixelAt(401, 150), 0);  // ... painted over the shadow
  EXPECT_EQ(pixelAt(300, 201), 0);
  EXPECT_EQ(pixelAt(402, 150), 2);  // the shadow, ten pixels right and below
  EXPECT_EQ(pixelAt(410, 210), 2);
  EXPECT_EQ(pixelAt(300, 210), 2);
  EXPECT_EQ(pixelAt(205, 205), 0);
  EXPECT_EQ(pixelAt(411, 210), 0);
  // " MENU PRINCIPAL " at row 9, column 28: its leading blank is a black cell
  // on the cyan box.
  for (int y = 8 * 14; y < 9 * 14; ++y)
    for (int x = 27 * 8; x < 28 * 8; ++x) ASSERT_EQ(pixelAt(x, y), 0) << x << "," << y;
  EXPECT_EQ(pc::cellCode(9, 29), 'M');
  EXPECT_EQ(pc::textForeground(), 3);
}

TEST_F(MainMenuTest, EmptiesTheDataSet) {
  dataSet.N = 3;
  dataSet.X[1] = 5;
  dataSet.ordinateTitle = "V";
  dataSet.saveOffered = 1;
  pc::viewport(10, 10, 20, 20);
  pc::worldWindow(0, 0, 1, 1);
  pc::pressKey("n");
  mainMenu();
  EXPECT_EQ(dataSet.N, 0);
  EXPECT_EQ(dataSet.X[1], 0);
  EXPECT_TRUE(dataSet.ordinateTitle.empty());
  EXPECT_EQ(dataSet.saveOffered, 0);
}

TEST_F(MainMenuTest, LeavingOffersTheSaveOnceThenTheFarewell) {
  pc::viewport(0, 0, 639, 349, 4);
  EXPECT_EQ(leaving().run, saveDialogue);
  EXPECT_EQ(dataSet.saveCaller, saveCallerLeaving);
  EXPECT_EQ(pixelAt(639, 329), 0);  // painted black and cleared
  EXPECT_EQ(pixelAt(639, 331), 4);
  dataSet.saveOffered = 1;
  dataSet.saveCaller = saveCallerPrinterMenu;
  EXPECT_EQ(leaving().run, farewell);
  EXPECT_EQ(dataSet.saveCaller, saveCallerPrinterMenu);
  pc::colour(15, 0);
  pc::pressKey("x");
  EXPECT_EQ(farewell().run, endOfProgram.run);
  EXPECT_EQ(pc::cellCode(10, 10), 'G');
}

}  // namespace

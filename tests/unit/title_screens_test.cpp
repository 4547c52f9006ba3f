// The screens met before the main menu: the title pages, the information
// question, the information and formula screens, and the keys that lead on.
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

// Runs single screens from a table: each case queues its keys, calls the screen function and
// compares the screen it names next with the expected one. The machine is reset once for the whole
// table, so the loop empties the key queue itself before each case.
const std::string f1Key = pc::extendedKey(pc::scan::f1);

class TitleScreensTest : public ::testing::Test {
 protected:
  void SetUp() override { freshMachine(); }
};

TEST_F(TitleScreensTest, KeysOfTheScreensBeforeTheMenu) {
  struct Case {
    const char* what;
    Screen (*screen)();
    std::vector<std::string> keys;
    Screen (*want)();
  };
  // A case must list exactly the keys its screen reads: one too few and the test host throws
  // pc::EndOfRun, one too many and a key is left waiting. In the second row "x" and F1 must be
  // read and passed over before "s" answers.
  const Case cases[] = {
      {"title pages take any key", titleScreen, {f1Key, "\x1b"}, informationQuestion},
      {"s shows the information", informationQuestion, {"x", f1Key, "s"}, informationScreen},
      {"S shows the information", informationQuestion, {"S"}, informationScreen},
      {"Enter means no", informationQuestion, {"\r"}, mainMenu},
      {"N means no", informationQuestion, {"N"}, mainMenu},
      {"Esc is leaving", informationQuestion, {"\x1b"}, leaving},
      {"information screen: any key", informationScreen, {f1Key}, formulaScreen},
      {"formula screen: any key, then the menu", formulaScreen, {"\x1b"}, mainMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dropWaitingKeys();
    for (const std::string& k : c.keys) pc::pressKey(k);
    // Only the function pointers are compared; the next screen is not run, so it takes no keys.
    EXPECT_EQ(c.screen().run, c.want);
    EXPECT_FALSE(pc::keyWaiting());
  }
}

}  // namespace

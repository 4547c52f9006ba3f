// The failure handler outside any dialogue in progress: where each error
// leads, and the message of a file not found.
#include "flow/failure_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "files/data_file.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "screens.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

class FailureHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { freshMachine(); }
  void TearDown() override { dropWaitingKeys(); }
};

TEST_F(FailureHandlerTest, WhereEachErrorLeads) {
  struct Case {
    int number;
    Screen (*want)();
  };
  const Case cases[] = {
      {pc::err::fileNotFound, loadNamePrompt},
      {pc::err::inputPastEnd, mainMenu},
      {pc::err::illegalFunctionCall, mainMenu},
      {pc::err::badFileName, mainMenu},
      {badDataFileError, mainMenu},
      {pc::err::deviceTimeout, mainMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    pc::setMode();
    pc::pressKey("x");
    EXPECT_EQ(handleFailure(c.number).run, c.want);
    const bool message = c.number == pc::err::fileNotFound;
    EXPECT_EQ(pc::keyWaiting(), !message);  // the message waits for a key
    EXPECT_EQ(cells(15, 20, 21), message ? " Esta ficha no existe" : std::string(21, ' '));
    dropWaitingKeys();
  }
}

}  // namespace

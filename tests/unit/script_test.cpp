// Script lines as the headless runner and the page's step mode read them.
#include "hosts/common/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScriptTest, ALineBeyondTheBoundIsRefusedByItsNumber) {
  // "type " takes 5 bytes, so this line is exactly at the bound, 262144 bytes.
  const std::string longest = "type " + std::string(longestScriptLine - 5, 'a');
  struct Case {
    std::string script, error;
  };
  // The first case passes although its "\r" makes 262145 bytes: a line's ending is not counted. In
  // the third, the comment and the empty line count towards the number.
  const Case cases[] = {
      {"key Space\n" + longest + "\r\nkey Space\n", ""},
      {"key Space\n" + longest + "a\nkey Space\n",
       "script line 2: longer than the 262144 bytes a script line may have"},
      {"# a\n\n" + longest + "aa",
       "script line 3: longer than the 262144 bytes a script line may have"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::vector<ScriptEvent> events;
    std::string error;
    // An empty expected error means the script must parse.
    EXPECT_EQ(parseScript(c.script, events, error), c.error.empty());
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace

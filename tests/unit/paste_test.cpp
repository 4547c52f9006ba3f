// What pasting clipboard text types.
#include "platform/paste.h"

#include <gtest/gtest.h>

namespace {

TEST(PasteTest, TabsAndLineBreaksAreEnterAndDecimalCommasPoints) {
  const struct {
    const char* clip;
    const char* keys;
  } cases[] = {
      {"1\t.1\t2\t.2\n", "1\r.1\r2\r.2\r"},
      {"1,5\t0,25\r\n3", "1.5\r0.25\r3"},  // CR LF is one Enter
      {"a,b\t1, 2", "a,b\r1, 2"},          // only a comma between digits
      {"ñ\r", "\xA4\r"},
      {"\n\n", "\r\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::pasteKeys(c.clip), c.keys) << c.clip;
}

}  // namespace

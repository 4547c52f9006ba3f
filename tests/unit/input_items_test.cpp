// Splitting a typed line into line-input items.
#include "platform/input_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
  std::string line;
  bool ok;
  std::vector<pc::InputItem> items;  // when ok
};

const pc::InputItem plain(const char* text) { return {text, false}; }
const pc::InputItem quoted(const char* text) { return {text, true}; }

const std::vector<SplitCase> splitCases = {
    {"", true, {plain("")}},
    {"   ", true, {plain("")}},
    {"  12  ", true, {plain("12")}},
    {"1,2", true, {plain("1"), plain("2")}},
    {"a, b ,c", true, {plain("a"), plain("b"), plain("c")}},
    {"\t5\t,\t6\t", true, {plain("5"), plain("6")}},
    {"x  y , z", true, {plain("x  y"), plain("z")}},  // inner blanks stay
    {",", true, {plain(""), plain("")}},
    {" , ", true, {plain(""), plain("")}},
    {"1,,2", true, {plain("1"), plain(""), plain("2")}},
    {"1,", true, {plain("1"), plain("")}},
    // Quoted items keep everything between the quotes.
    {"\"x, y\"", true, {quoted("x, y")}},
    {"\"  padded  \"", true, {quoted("  padded  ")}},
    {"\"\"", true, {quoted("")}},
    {"  \"x\" ,2", true, {quoted("x"), plain("2")}},
    {"\"a\",\"b\"", true, {quoted("a"), quoted("b")}},
    {"\"x\",", true, {quoted("x"), plain("")}},
    {"1, \"a,b\" , 3", true, {plain("1"), quoted("a,b"), plain("3")}},
    // An unterminated quote runs to the end of the line, commas included.
    {"\"abc", true, {quoted("abc")}},
    {"\"a,b", true, {quoted("a,b")}},
    {"1,\"", true, {plain("1"), quoted("")}},
    // A quote that is not the first character is an ordinary character.
    {"a\"b", true, {plain("a\"b")}},
    {"a\"b,c\"", true, {plain("a\"b"), plain("c\"")}},
    // Text after the closing quote.
    {"\"x\"y", false, {}},
    {"\"x\" y", false, {}},
    {"\"x\"\"y\"", false, {}},
    {"1,\"x\"y,2", false, {}},
};

TEST(SplitInputItems, Table) {
  for (const SplitCase& c : splitCases) {
    SCOPED_TRACE("line [" + c.line + "]");
    std::vector<pc::InputItem> items = {quoted("left over")};
    ASSERT_EQ(pc::splitInputItems(c.line, items), c.ok);
    if (!c.ok) {
      EXPECT_TRUE(items.empty());
      continue;
    }
    ASSERT_EQ(items.size(), c.items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i].text, c.items[i].text) << "item " << i;
      EXPECT_EQ(items[i].quoted, c.items[i].quoted) << "item " << i;
    }
  }
}

}  // namespace

// The line input: editing keys, items, "Redo from start".
#include "platform/line_input.h"

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "platform/snapshot.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

using pc::extendedKey;
namespace scan = pc::scan;
const std::string leftKey = extendedKey(scan::left), rightKey = extendedKey(scan::right),
                  homeKey = extendedKey(scan::home), endKey = extendedKey(scan::end),
                  insertKey = extendedKey(scan::insert), deleteKey = extendedKey(scan::del),
                  f1Key = extendedKey(scan::f1);

class LineInputTest : public ::testing::Test {
 protected:
  // Keys left by an earlier test would be read as the start of the next one's line, so they are
  // dropped before anything is typed.
  void SetUp() override {
    installTestHost();
    dropWaitingKeys();
    pc::setMode();
  }
};

TEST_F(LineInputTest, EditingKeys) {
  struct Case {
    const char* what;
    std::vector<std::string> typed;
    std::string want;
  };
  // The overtype case step by step: Home goes to the "a" of "abc", Insert turns overtyping on and
  // "x" replaces it, giving "xbc"; the second Insert turns it off, so "y" goes in before the "b".
  const Case cases[] = {
      {"plain", {"a", "b", "c"}, "abc"},
      {"backspace", {"a", "b", "\b", "c"}, "ac"},
      {"backspace at the start", {"\b", "a"}, "a"},
      {"insert at the cursor", {"a", "c", leftKey, "b"}, "abc"},
      {"home and end", {"b", homeKey, "a", endKey, "c"}, "abc"},
      {"delete under the cursor", {"a", "x", "b", leftKey, leftKey, deleteKey}, "ab"},
      {"overtype, then insert again",
       {"a", "b", "c", homeKey, insertKey, "x", insertKey, "y"},
       "xybc"},
      {"esc erases", {"a", "b", "\x1b", "c"}, "c"},
      {"other keys ignored", {"a", f1Key, "\t", "b"}, "ab"},
      {"right stops at the end", {"a", rightKey, rightKey, "b"}, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::setMode();
    // The whole line, Enter included, is queued before the input is asked for, so inputText finds
    // every key waiting and returns at the Enter.
    for (const std::string& k : c.typed) pc::pressKey(k);
    pc::pressKey("\r");
    EXPECT_EQ(pc::inputText("T"), c.want);
  }
}

TEST_F(LineInputTest, PromptQuestionMarkAndCursorAfterEnter) {
  pc::locate(5, 10);
  typeLine("12");
  EXPECT_EQ(pc::inputNumber("N:"), 12.0f);
  // Texts count from 0 and columns from 1, so substr(9) starts at column 10, where locate put the
  // prompt. The blank after "12" is compared too, so a stray character there would fail.
  EXPECT_EQ(cells(5, 1, 80).substr(9, 7), "N:? 12 ");
  EXPECT_EQ(pc::cursorRow(), 6);
  EXPECT_EQ(pc::cursorColumn(), 1);
  pc::locate(8, 1);
  typeLine("x");
  // Mark::none leaves out the "? " that otherwise follows the prompt.
  EXPECT_EQ(pc::inputText("Nombre: ", pc::Mark::none), "x");
  EXPECT_EQ(cells(8, 1, 80).substr(0, 10), "Nombre: x ");
}

TEST_F(LineInputTest, WrongItemsRedoFromStart) {
  struct Case {
    const char* what;
    const char* first;
    bool number;
  };
  // 1e39 is a well-formed number but lies above the largest single, about 3.4e38, so it is refused
  // like text that is no number.
  const Case cases[] = {
      {"not a number", "abc", true},       {"two items", "1,2", true},
      {"beyond a single", "1e39", true},   {"a quoted number", "\"1\"", true},
      {"a comma in a text", "a,b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::setMode();
    pc::locate(3, 5);
    typeLine(c.first);
    // The second line answers the repeated prompt. The call returns only this one, so the refused
    // line must leave nothing behind in the result.
    typeLine("7");
    if (c.number) {
      EXPECT_EQ(pc::inputNumber("P"), 7.0f);
    } else {
      EXPECT_EQ(pc::inputText("P"), "7");
    }
    // The prompt began at row 3, column 5. Enter moves to row 4, which takes the message, and the
    // prompt is repeated on row 5 from column 1, not from the column it first had.
    EXPECT_EQ(cells(4, 1, 80).substr(0, 16), "Redo from start ");
    EXPECT_EQ(cells(5, 1, 80).substr(0, 5), "P? 7 ");
  }
}

TEST_F(LineInputTest, ItemsKeepTheirText) {
  typeLine("   ");
  EXPECT_EQ(pc::inputNumber(""), 0.0f);  // empty is 0
  typeLine("  hola mundo  ");
  EXPECT_EQ(pc::inputText(""), "hola mundo");
  // The quotes keep the comma inside one item and are themselves dropped from the text.
  typeLine("\"a, b\"");
  EXPECT_EQ(pc::inputText(""), "a, b");
  typeLine("-.5E1");
  EXPECT_EQ(pc::inputNumber(""), -5.0f);
}

TEST_F(LineInputTest, ALongLineWrapsAndStopsAt255) {
  pc::locate(2, 70);
  // The letters cycle through the alphabet, so a lost or repeated character would show where the
  // line wraps. The last 45 keys find the line full and are ignored, while the Enter after them
  // still ends it.
  for (int i = 0; i < 300; ++i) pc::pressKey(std::string(1, static_cast<char>('a' + i % 26)));
  pc::pressKey("\r");
  const std::string text = pc::inputText("");
  EXPECT_EQ(text.size(), 255u);
  // "? " ends at column 71, so nine characters fit on row 2 and the rest wraps.
  EXPECT_EQ(cells(2, 1, 80).substr(71, 9), text.substr(0, 9));
  // Row 3 goes on with the tenth character, so it starts with "jkl".
  EXPECT_EQ(cells(3, 1, 80).substr(0, 3), text.substr(9, 3));
}

// A line given whole (the batch report's footnote) is taken as typing it would
// take it: the text inputText gives, or why typing it could not give one item.
TEST_F(LineInputTest, ALineGivenWholeIsTakenAsTyped) {
  using pc::TypedLine;
  struct Case {
    std::string line;
    TypedLine want;
  };
  // The lengths 255 and 256 stand on either side of the limit that typing meets. A tab is refused
  // here, although the editing keys above merely ignore it: a line given whole is not quietly
  // altered.
  const Case cases[] = {
      {"", TypedLine::taken},
      {"  hola mundo  ", TypedLine::taken},
      {"\"a, b\"", TypedLine::taken},
      {"Pr\xA0"
       "ctica 3",
       TypedLine::taken},  // CP437 above 127 is typed
      {std::string(255, 'x'), TypedLine::taken},
      {std::string(256, 'x'), TypedLine::tooLong},
      {"uno, dos", TypedLine::notOneItem},
      {"\"uno\" dos", TypedLine::notOneItem},
      {"uno\ndos", TypedLine::untypable},
      {"uno\tdos", TypedLine::untypable},
      {"uno\x7F", TypedLine::untypable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A mark that no case produces, to show that a refused line leaves the caller's text alone.
    std::string text = "untouched";
    ASSERT_EQ(pc::typedLineText(c.line, text), c.want);
    if (c.want != TypedLine::taken) {
      EXPECT_EQ(text, "untouched");
      continue;
    }
    pc::setMode();
    // The same line now goes through the keyboard, and its result is the expected value, so the
    // two ways cannot drift apart unnoticed.
    typeLine(c.line);
    EXPECT_EQ(text, pc::inputText(""));
  }
}

}  // namespace

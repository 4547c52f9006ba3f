/*
 * Edits one typed line on the text grid and turns it into a number or a text. ask prints the
 * prompt, editLine gathers keys from waitKeystroke until Enter, and the line must then split into
 * one item that the caller's test accepts, or the prompt comes again. The start cell, cursor index
 * and insert mode are shared by editLine and its cell helpers, and textCursor reports the state of
 * the edit to the host. typedLineText applies the same rules to a ready-made line, without the
 * screen.
 */
#include "platform/line_input.h"

#include <algorithm>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/input_items.h"
#include "platform/keys.h"
#include "platform/number_text.h"
#include "platform/print.h"

namespace pc {
namespace {

constexpr std::size_t maxLength = longestInputLine;

bool editing = false;
// Not reset by editLine: overtype chosen in one line still holds in the next.
bool insertMode = true;
int startRow = 1, startColumn = 1;  // where the typed text begins
std::size_t cursorIndex = 0;

// The keys that put a character in the line: none of the control characters.
bool isTypable(unsigned char c) { return c >= 32 && c != 127; }

// The cell of the i-th character of the line.
void cellOf(std::size_t i, int& row, int& column) {
  // On a grid of 80 columns, with startColumn 79 and i = 3, linear is 81: one row down, column 2.
  const std::size_t linear = static_cast<std::size_t>(startColumn - 1) + i;
  row = startRow + static_cast<int>(linear / textColumns);
  column = static_cast<int>(linear % textColumns) + 1;
}

// The cell of the i-th character, scrolling the scrolling rows up while a line that
// grows past the last row puts it below them.
void cellOnScreen(std::size_t i, int& row, int& column) {
  cellOf(i, row, column);
  // Each scroll moves the text already typed up one row, so startRow must follow it. The loop ends
  // at startRow 1, the highest row the line can start on.
  while (row > scrollingRows && startRow > 1) {
    locate(scrollingRows, 1);
    screenNewLine();
    --startRow;
    cellOf(i, row, column);
  }
}

// Repaints the line from `from` on, blanking what a shorter line left behind.
void repaint(const std::string& text, std::size_t from, std::size_t shownBefore) {
  // After a deletion the old length is the larger: going from 5 characters to 4 paints index 4 as
  // a blank.
  const std::size_t end = std::max(text.size(), shownBefore);
  for (std::size_t i = from; i < end; ++i) {
    int row, column;
    cellOnScreen(i, row, column);
    if (row > textRows) break;
    locate(row, column);
    putScreenCharacter(i < text.size() ? static_cast<unsigned char>(text[i]) : ' ');
  }
}

void placeCursor(std::size_t index) {
  int row, column;
  cellOnScreen(index, row, column);
  locate(std::min(row, textRows), column);
}

std::string editLine() {
  // The cursor can stand past the last column after earlier output; a new line brings startColumn
  // back within the grid.
  if (cursorColumn() > textColumns) screenNewLine();
  startRow = cursorRow();
  startColumn = cursorColumn();
  std::string text;
  cursorIndex = 0;
  editing = true;
  // Ends the edit also when the host's hook throws EndOfRun through waitKeystroke, so the line
  // cursor does not stay visible.
  struct Done {
    ~Done() { editing = false; }
  } done;
  for (;;) {
    const std::string key = waitKeystroke();
    const std::size_t shown = text.size();
    // Stays at the old length for keys that change no text, so the test below skips the repaint
    // and only the cursor moves.
    std::size_t changedFrom = text.size();
    const unsigned char c = static_cast<unsigned char>(key[0]);
    if (key.size() == 1 && c == '\r') break;
    if (key.size() == 1 && c == 27) {
      text.clear();
      cursorIndex = 0;
      changedFrom = 0;
    } else if (key.size() == 1 && c == 8) {
      if (cursorIndex > 0) {
        text.erase(--cursorIndex, 1);
        changedFrom = cursorIndex;
      }
    } else if (key.size() == 1 && isTypable(c)) {
      if (insertMode || cursorIndex == text.size()) {
        if (text.size() < maxLength) text.insert(cursorIndex++, 1, static_cast<char>(c));
      } else {
        text[cursorIndex++] = static_cast<char>(c);
      }
      // When a full line refuses a key at index 0, this wraps to the largest size_t and nothing is
      // repainted.
      changedFrom = cursorIndex - 1;
    } else if (key.size() == 2 && c == 0) {
      switch (static_cast<unsigned char>(key[1])) {
        case scan::left: cursorIndex = cursorIndex > 0 ? cursorIndex - 1 : 0; break;
        case scan::right: cursorIndex = std::min(cursorIndex + 1, text.size()); break;
        case scan::home: cursorIndex = 0; break;
        case scan::end: cursorIndex = text.size(); break;
        case scan::insert: insertMode = !insertMode; break;
        case scan::del:
          if (cursorIndex < text.size()) {
            text.erase(cursorIndex, 1);
            changedFrom = cursorIndex;
          }
          break;
        default: break;
      }
    }
    if (changedFrom < std::max(text.size(), shown)) repaint(text, changedFrom, shown);
    placeCursor(cursorIndex);
  }
  int row, column;
  // Taken from the last character, not the cursor, so the new line falls below the whole text. The
  // - 1 keeps a line that exactly fills its row from skipping another.
  cellOf(text.empty() ? 0 : text.size() - 1, row, column);
  locate(std::min(row, textRows), 1);
  screenNewLine();
  return text;
}

void prompt(std::string_view text, Mark mark) {
  printText(text, Then::nothing);
  if (mark == Mark::question) printText("? ", Then::nothing);
}

// An empty line counts as one empty item, so Enter alone passes here.
bool oneItem(std::string_view line, InputItem& item) {
  std::vector<InputItem> items;
  if (!splitInputItems(line, items) || items.size() != 1) return false;
  item = std::move(items[0]);
  return true;
}

// Asks until the line holds exactly one item that `accept` takes.
template <typename Accept>
void ask(std::string_view promptText, Mark mark, Accept accept) {
  for (;;) {
    prompt(promptText, mark);
    InputItem item;
    if (oneItem(editLine(), item) && accept(item)) return;
    printText("Redo from start");
  }
}

}  // namespace

float inputNumber(std::string_view promptText, Mark mark) {
  float value = 0;
  // A quoted item is refused even if digits stand between the quotes.
  ask(promptText, mark,
      [&](const InputItem& item) { return !item.quoted && parseNumberItem(item.text, value); });
  return value;
}

std::string inputText(std::string_view promptText, Mark mark) {
  std::string value;
  ask(promptText, mark, [&](const InputItem& item) {
    value = item.text;
    return true;
  });
  return value;
}

// Characters are checked before length, so an overlong line with a control character is untypable.
// `text` changes only when the line is taken.
TypedLine typedLineText(std::string_view line, std::string& text) {
  if (!std::all_of(line.begin(), line.end(),
                   [](char c) { return isTypable(static_cast<unsigned char>(c)); }))
    return TypedLine::untypable;
  if (line.size() > maxLength) return TypedLine::tooLong;
  InputItem item;
  if (!oneItem(line, item)) return TypedLine::notOneItem;
  text = std::move(item.text);
  return TypedLine::taken;
}

TextCursor textCursor() { return {editing, cursorRow(), cursorColumn(), insertMode}; }

}  // namespace pc

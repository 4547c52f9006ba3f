/*
 * One routine, printItem, places every item; a Device tells it the line width, where the column is
 * kept and how to put a character or end a line. The text and number functions only pick the
 * device, numbers being turned into text first. Each device keeps its column between calls, so the
 * next item goes on where the last one ended.
 */
#include "platform/print.h"

#include <string>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/printed_page.h"
#include "platform/printer.h"

namespace pc {
namespace {

constexpr int zoneWidth = 14;

int row = 1;
int column = 1;

// A device that print writes to: the screen grid, the printer or the open file.
struct Device {
  int width;  // 0: no line limit
  // Points at the live counter: put and newLine must update it, since printItem reads it again
  // while it fills a zone.
  int* column;
  void (*put)(unsigned char);
  void (*newLine)();
};

void screenPut(unsigned char c) {
  // The wrap waits for the next character, so filling column 80 of the last row does not scroll by
  // itself.
  if (column > textColumns) screenNewLine();
  paintCell(row, column, c);
  ++column;
}

int printerColumn = 1;
void printerPut(unsigned char c) {
  if (printerColumn > printerColumns) {
    printerWrite("\r\n");
    printerColumn = 1;
  }
  printerWrite(std::string_view(reinterpret_cast<const char*>(&c), 1));
  ++printerColumn;
}
void printerNewLine() {
  printerWrite("\r\n");
  printerColumn = 1;
}

int fileColumn = 1;
void filePut(unsigned char c) {
  fileWrite(std::string_view(reinterpret_cast<const char*>(&c), 1));
  ++fileColumn;
}
void fileNewLine() {
  fileWrite("\r\n");
  fileColumn = 1;
}

const Device screenDevice{textColumns, &column, screenPut, screenNewLine};
const Device printerDevice{printerColumns, &printerColumn, printerPut, printerNewLine};
const Device fileDevice{0, &fileColumn, filePut, fileNewLine};

void printItem(const Device& d, std::string_view text, Then then) {
  int& col = *d.column;
  // At column 71 of 80, 10 characters still fit (70 + 10) and 11 start a new line. At column 1
  // nothing is gained by that, so a longer item is broken by put.
  if (d.width > 0 && col > 1 && col - 1 + static_cast<int>(text.size()) > d.width) d.newLine();
  for (char c : text) d.put(static_cast<unsigned char>(c));
  switch (then) {
    case Then::nothing: break;
    case Then::newLine: d.newLine(); break;
    case Then::zone: {
      // From column 16 the next zone is at 29. From 57 it would be 71, ending at 84, past 80, so
      // the line ends instead.
      const int next = ((col - 1) / zoneWidth + 1) * zoneWidth + 1;
      if (d.width > 0 && next + zoneWidth - 1 > d.width) {
        d.newLine();
      } else {
        while (col < next) d.put(' ');
      }
      break;
    }
  }
}

}  // namespace

void locate(int r, int c) {
  if (r < 1 || r > textRows || c < 1 || c > textColumns) raiseError(err::illegalFunctionCall);
  row = r;
  column = c;
}

int cursorRow() { return row; }
int cursorColumn() { return column; }

void screenNewLine() {
  column = 1;
  // Row 25 comes here too: the cursor goes back up to the last scrolling row.
  if (row >= scrollingRows) {
    scrollTextRows();
    row = scrollingRows;
  } else {
    ++row;
  }
}

void blankRows(int first, int last) {
  for (int r = first; r <= last; ++r) {
    locate(r, 1);
    // Then::nothing leaves the cursor at column 81, so blanking the bottom rows scrolls nothing.
    printText(std::string(textColumns, ' '), Then::nothing);
  }
}

void putScreenCharacter(unsigned char code) { screenPut(code); }

void printText(std::string_view text, Then then) { printItem(screenDevice, text, then); }
void printNumber(float value, Then then) { printItem(screenDevice, printedNumber(value), then); }
void printerText(std::string_view text, Then then) { printItem(printerDevice, text, then); }
void printerNumber(float value, Then then) { printItem(printerDevice, printedNumber(value), then); }
void fileText(std::string_view text, Then then) { printItem(fileDevice, text, then); }
void fileNumber(float value, Then then) { printItem(fileDevice, printedNumber(value), then); }
void resetFileColumn() { fileColumn = 1; }

}  // namespace pc

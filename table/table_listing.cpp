// The table listing (the points in a framed table of four columns, fifteen to a
// page) and the correction dialogue that retypes single points.
#include "table/table_listing.h"

#include <cmath>
#include <string>

#include "platform/display.h"
#include "platform/extended.h"
#include "platform/keys.h"
#include "platform/line_input.h"
#include "platform/number_text.h"
#include "platform/print.h"
#include "screens.h"
#include "table/data_set.h"
#include "table/single.h"

using pc::Extended;
using pc::locate;
using pc::printText;
using pc::Then;

float listingPageNumber = 1;
float listingPageOffset = 0;

namespace {

constexpr int pointsPerPage = 15;
constexpr std::size_t columnHeadLength = 13;

// The frame in CP437 box characters: \xC9 ╔, \xCD ═, \xCB ╦, \xBB ╗, \xBA ║,
// \xCC ╠, \xCE ╬, \xB9 ╣, \xC8 ╚, \xCA ╩, \xBC ╝.
constexpr const char* frameTop =
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCB\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB";
constexpr const char* frameHeads =
    "\xBA              \xBA  Error (X)   \xBA              \xBA   Error (Y)  \xBA";
constexpr const char* frameDivider =
    "\xCC\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCE\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCE\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCE\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB9";
constexpr const char* frameFoot =
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCA\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCA\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCA\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC";

// A screen row or a point number from a value that may not be whole (a
// fractional N): the nearest integer, a half to the even neighbour.
int nearestWhole(Extended value) { return static_cast<int>(pc::nearbyint(value)); }

void printAt(int row, int column, const std::string& cp437) {
  locate(row, column);
  printText(cp437, Then::nothing);
}

void printRow(float i) {
  const int row = nearestWhole(Extended(i) - Extended(listingPageOffset) + 5);
  const int slot = static_cast<int>(i);
  locate(row, 1);
  pc::printNumber(i, Then::nothing);
  for (int column : {10, 25, 40, 55, 70}) printAt(row, column, "\xBA");
  printAt(row, 11, pc::numberString(dataSet.X[slot]));
  printAt(row, 26, pc::numberString(dataSet.eX[slot]));
  printAt(row, 41, pc::numberString(dataSet.Y[slot]));
  printAt(row, 56, pc::numberString(dataSet.eY[slot]));
}

// The label "<name>( index )" at `column` of row 23 over `blanks` blanks, then
// the number typed after "? ".
float askCorrectedValue(int column, int blanks, const char* name) {
  printAt(23, column, std::string(static_cast<std::size_t>(blanks), ' '));
  locate(23, column);
  printText(name, Then::nothing);
  pc::printNumber(dataSet.correctionIndex, Then::nothing);
  printText(")", Then::nothing);
  return pc::inputNumber("");
}

}  // namespace

Screen tableListing() {
  pc::clearScreen();
  printAt(2, 20, dataSet.graphTitle);
  printAt(3, 10, frameTop);
  printAt(4, 10, frameHeads);
  printAt(5, 10, frameDivider);
  printAt(4, 11, dataSet.abscissaTitle.substr(0, columnHeadLength));
  printAt(4, 41, dataSet.ordinateTitle.substr(0, columnHeadLength));

  const float limit = dataSet.N;
  for (float i = 1; walksPoint(i, limit); i = single(Extended(i) + 1)) {
    printRow(i);
    if (Extended(i) == Extended(pointsPerPage) * Extended(listingPageNumber)) {
      listingPageOffset = single(Extended(pointsPerPage) * Extended(listingPageNumber));
      listingPageNumber = single(Extended(listingPageNumber) + 1);
      pc::waitForKey();
      pc::clearScreen();
    }
  }
  printAt(nearestWhole(Extended(dataSet.N) - Extended(listingPageOffset) + 6), 10, frameFoot);
  pc::waitForKey();

  if (isSet(dataSet.listingThenFit)) {
    dataSet.listingThenFit = 0;
    return {fit};
  }
  return {correctionDialogue};
}

Screen correctionDialogue() {
  locate(22, 10);
  const std::string answer = pc::inputText("necesitas arreglar algun dato (s/n):");
  if (answer == "s" || answer == "S") {
    printAt(22, 10, std::string(41, ' '));
    for (;;) {
      locate(22, 10);
      dataSet.correctionIndex = pc::inputNumber("dato numero:");
      if (dataSet.correctionIndex > dataSet.N) {
        printAt(22, 22, std::string(11, ' '));  // the "? " and the number typed
        continue;
      }
      if (dataSet.correctionIndex < 1) return {correctionDialogue};
      const int k = nearestWhole(dataSet.correctionIndex);
      // Only a data set larger than the table could select a point past it.
      if (k > pointCapacity) {
        printAt(22, 22, std::string(11, ' '));
        continue;
      }
      dataSet.X[k] = askCorrectedValue(1, 19, "X(");
      dataSet.pointsUnsaved = 1;
      dataSet.eX[k] = askCorrectedValue(20, 19, "eX(");
      dataSet.Y[k] = askCorrectedValue(40, 18, "Y(");
      dataSet.eY[k] = askCorrectedValue(59, 19, "eY(");
      return {correctionDialogue};
    }
  }
  if (answer == "n" || answer == "N") {
    dataSet.listingThenFit = 1;
    if (dataSet.correctionIndex == 0) return {fit};
    return {tableStep};
  }
  return {correctionDialogue};
}

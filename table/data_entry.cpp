// The data entry: the number of points N, then the four values of every point,
// fifteen points to a screen page.
#include "platform/display.h"
#include "platform/extended.h"
#include "platform/keys.h"
#include "platform/line_input.h"
#include "platform/print.h"
#include "screens.h"
#include "table/data_set.h"
#include "table/single.h"

using pc::Extended;
using pc::locate;
using pc::printText;
using pc::Then;

namespace {

constexpr int pointsPerPage = 15;

// One field of a point's row: the label "<name>( i )" at `column`, then the
// number typed after "? ".
float askField(int row, int column, const char* name, float i) {
  locate(row, column);
  printText(name, Then::nothing);
  pc::printNumber(i, Then::nothing);
  printText(")", Then::nothing);
  return pc::inputNumber("");
}

// The message for an N the entry does not take, in light red, then a key.
Screen refuseN(const char* message) {
  pc::colour(12, 0);
  printText(message);
  pc::waitForKey();
  return {dataEntry};
}

}  // namespace

Screen dataEntry() {
  pc::resetViewport();
  pc::clearScreen();
  pc::colour(2, 0);
  locate(5, 10);
  clearDataSet();

  // "\xA3" is ú.
  const float typedN = pc::inputNumber("N\xA3mero de datos (N):");
  if (typedN == 0) return {mainMenu};
  if (typedN <= 1) return refuseN("Para hacer los calculos N tiene que ser > 1");
  // The data set holds 100 points; a larger N is asked again rather than cut.
  if (typedN > pointCapacity) return refuseN("El numero maximo de datos es 100");
  dataSet.N = typedN;

  pc::clearScreen();
  float pageNumber = 1;
  float pageOffset = 0;
  // N is taken as typed: a fractional N walks its whole part.
  for (float i = 1; walksPoint(i, dataSet.N); i = single(Extended(i) + 1)) {
    const int row = static_cast<int>(Extended(i) - Extended(pageOffset) + 6);
    const int slot = static_cast<int>(i);
    dataSet.X[slot] = askField(row, 1, "X(", i);
    dataSet.pointsUnsaved = 1;
    dataSet.eX[slot] = askField(row, 20, "eX(", i);
    dataSet.Y[slot] = askField(row, 40, "Y(", i);
    dataSet.eY[slot] = askField(row, 59, "eY(", i);
    if (Extended(i) == Extended(pointsPerPage) * Extended(pageNumber)) {
      pageOffset = single(Extended(pointsPerPage) * Extended(pageNumber));
      pageNumber = single(Extended(pageNumber) + 1);
      pc::clearScreen();
    }
  }
  return {tableStep};
}

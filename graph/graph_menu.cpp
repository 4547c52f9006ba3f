// After the drawing: the coordinate read-out under the mouse pointer, the graph
// menu and the printer menu.
#include <cmath>
#include <cstdint>
#include <string>

#include "graph/graph_labels.h"
#include "graph/plot_area.h"
#include "platform/display.h"
#include "platform/extended.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/print.h"
#include "screens.h"
#include "table/data_set.h"
#include "table/single.h"

using pc::Extended;
using pc::locate;
using pc::printNumber;
using pc::printText;
using pc::Then;

namespace {

// A working value of the read-out as it is kept: the single it rounds to, or,
// where a single would overflow (the world at pixel 0 when the ranges reach
// near the largest single), the value itself, so that every point of the plot
// area still reads as a number.
Extended kept(Extended value) {
  const float stored = single(value);
  return std::isfinite(stored) ? Extended(stored) : value;
}

}  // namespace

Screen coordinateReadout() {
  pc::setPointerVisible(1);
  pc::setPointerRanges(plotTop, plotLeft, plotBottom, plotRight, 0);
  pc::setPointerPosition(plotTop, plotRight, 0);  // where xMax and yMax lie

  // World units per pixel and the world at pixel 0, each kept as a single.
  const Extended kx =
      kept((Extended(dataSet.xMax) - Extended(dataSet.xMin)) / (plotRight - plotLeft));
  const Extended x0 = kept(Extended(dataSet.xMin) - plotLeft * kx);
  const Extended ky =
      kept((Extended(dataSet.yMax) - Extended(dataSet.yMin)) / (plotBottom - plotTop));
  const Extended y0 = kept(Extended(dataSet.yMax) + plotTop * ky);

  locate(23, 55);
  printText("[S]alir");
  for (;;) {
    if (pc::inkey() == "s") break;
    std::int16_t py, px;
    pc::readPointerPosition(py, px, 0);
    const Extended wx = kept(Extended(px) * kx + x0);
    const Extended wy = kept(y0 - Extended(py) * ky);
    pc::colour(6);
    // The pair last shown, as shown: a value beyond a single is kept as the
    // infinity it rounds to, which is never stored in a data file.
    if (single(wx) != dataSet.lastShownX || single(wy) != dataSet.lastShownY) {
      dataSet.lastShownX = single(wx);
      dataSet.lastShownY = single(wy);
      locate(23, 1);
      printText(std::string(41, ' '));
      locate(23, 1);
      printText("X: ", Then::nothing);
      printExtendedValue(wx);
      locate(23, 25);
      printText("Y: ", Then::nothing);
      printExtendedValue(wy);
    }
    pc::colour(15);
  }
  pc::setPointerRanges(plotTop, plotLeft, plotBottom, plotRight, 0);
  pc::setPointerVisible(0);
  return {graphMenu};
}

Screen graphMenu() {
  pc::viewport(220, 13, 580, 45, 3, 0);  // the shadow
  pc::viewport(210, 3, 570, 35, 2, 0);   // the menu box, in force from here on
  locate(2, 30);
  printText("[I]mprimir  [E]mpezar  [O]tro  [C]aptura");
  for (;;) {
    const std::string key = pc::inkey();
    if (pc::isEsc(key)) {
      dataSet.skipRangeEntry = 1;
      return {fit};
    }
    if (key == "t" || key == "T") return {titlesEntry};
    if (key == "i") return {printerMenu};
    if (key == "o") {
      dataSet.titlesAsked = 1;
      pc::clearScreen();  // the menu box only
      return {showResultsMenu};
    }
    if (key == "e") {
      pc::viewport(0, 0, 300, 180);
      pc::clearScreen();
      return {mainMenu};
    }
    if (key == "c") return {capture};
  }
}

Screen printerMenu() {
  pc::viewport(110, 260, 350, 300, 3, 0);  // the shadow
  pc::viewport(100, 250, 340, 290, 2, 0);  // the box
  locate(20, 20);
  printText("[I]mpresora [D]isco");
  for (;;) {
    const std::string key = pc::inkey();
    if (pc::isEsc(key)) return {graphDrawing};
    if (key == "d") {
      dataSet.saveCaller = saveCallerPrinterMenu;
      return {saveDialogue};
    }
    if (key == "i") break;
  }
  locate(20, 20);
  printText(
      "[G]r\xA0"
      "fico   [T]abla");  // \xA0: á
  for (;;) {
    const std::string key = pc::inkey();
    if (key == "t" || key == "T") return {printedReport};
    if (key == "g" || key == "G") {
      dataSet.printLayout = 1;
      return {screenPrint};
    }
  }
}

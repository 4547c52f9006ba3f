// The print layout: the graph drawn again for paper, white with a light blue
// border, with its own labels, and printed by "prinpant".
#include <string>

#include "files/files_screens.h"
#include "graph/graph_screens.h"
#include "platform/commands.h"
#include "platform/number_text.h"
#include "platform/print.h"
#include "platform/screen.h"
#include "table/data_set.h"

Screen screenPrint() {
  pc::resetViewport();
  pc::clearScreen();
  // The world window of the last drawing stays in force, mapped onto this area.
  pc::viewport(24, 30, 620, 279, 15, 9);
  dataSet.printLayout = 1;
  drawPlotContents();

  pc::locate(2, 1);
  pc::printNumber(dataSet.yMax);
  pc::locate(20, 1);
  pc::printNumber(dataSet.yMin);
  pc::locate(21, 3);  // over the interval line of row 21
  pc::printNumber(dataSet.xMin);
  const int L = static_cast<int>(pc::numberString(dataSet.xMax).size());
  pc::locate(21, 75 - L);
  pc::printNumber(dataSet.xMax);
  pc::locate(1, 5);
  pc::printText(dataSet.ordinateTitle);
  pc::locate(21, 25);
  pc::printText(dataSet.abscissaTitle);
  pc::locate(2, 25);
  pc::printText(dataSet.graphTitle);
  pc::locate(22, 45);
  pc::printText("X=0, Y=", pc::Then::nothing);
  pc::printNumber(dataSet.n);
  pc::locate(23, 45);
  printAxisCrossing("Y=0, X=");  // −n/m; a horizontal line stops the layout here

  pc::runCommand("prinpant");
  dataSet.printLayout = 0;
  pc::resetViewport();
  return {graphDrawing};
}

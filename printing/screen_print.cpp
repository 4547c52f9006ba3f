// The print layout: the graph drawn again for paper, white with a light blue
// border, with its own labels, and printed by "prinpant".
#include <string>

#include "graph/graph_labels.h"
#include "graph/plot_contents.h"
#include "platform/commands.h"
#include "platform/display.h"
#include "platform/print.h"
#include "printing/print_job.h"
#include "printing/print_layout.h"
#include "screens.h"
#include "table/data_set.h"

void drawPrintLayout() {
  pc::resetViewport();
  pc::clearScreen();
  // The world window of the last drawing stays in force, mapped onto this area.
  pc::viewport(24, 30, 620, 279, 15, 9);
  dataSet.printLayout = 1;
  drawPlotContents();

  printLabel(2, 1, dataSet.yMax);
  printLabel(20, 1, dataSet.yMin);
  printLabel(21, 3, dataSet.xMin);  // over the interval line of row 21
  printXMaxLabel(21);
  printLabel(1, 5, dataSet.ordinateTitle);
  printLabel(21, 25, dataSet.abscissaTitle);
  printLabel(2, 25, dataSet.graphTitle);
  pc::locate(22, 45);
  pc::printText("X=0, Y=", pc::Then::nothing);
  pc::printNumber(dataSet.n);
  pc::locate(23, 45);
  printAxisCrossing("Y=0, X=");  // −n/m; a horizontal line stops the layout here
}

Screen screenPrint() {
  drawPrintLayout();
  beginPrinting();
  pc::runCommand("prinpant");
  endPrinting();
  dataSet.printLayout = 0;
  pc::resetViewport();
  return {graphDrawing};
}

// The two dialogues that prepare the graph: the range entry (the four ends of
// the axes) and the titles entry (the three titles).
#include <string>

#include "platform/display.h"
#include "platform/line_input.h"
#include "platform/print.h"
#include "screens.h"
#include "table/data_set.h"

using pc::locate;
using pc::printText;

namespace {

float askNumberAt(int row, const char* prompt) {
  locate(row, 3);
  return pc::inputNumber(prompt);
}

// An answer left empty is kept as ".", so no title is ever empty; so is one of
// blanks only (typed between quotes), which a data file could not hold apart
// from an empty one.
std::string askTitleAt(int row, const char* prompt) {
  locate(row, 3);
  const std::string title = pc::inputText(prompt);
  return title.find_first_not_of(' ') == std::string::npos ? std::string(".") : title;
}

}  // namespace

Screen rangeEntry() {
  if (isSet(dataSet.skipRangeEntry)) {
    dataSet.skipRangeEntry = 0;
    return {graphDrawing};
  }
  // Clears the strip under the results; the results above stay visible.
  pc::viewport(150, 260, 610, 310, 0, 0);
  pc::clearScreen();
  pc::viewport(20, 270, 200, 339, 3, 0);  // the shadow
  pc::viewport(10, 260, 190, 330, 4, 0);  // the red box in front of it

  // Each pair is asked until its lower end is below its upper end; "\xA0" is á,
  // "\xA1" í.
  for (;;) {
    dataSet.yMax = askNumberAt(20, " 'Y' m\xA0xima");
    dataSet.yMin = askNumberAt(21, " 'y' m\xA1nima");
    if (dataSet.yMin < dataSet.yMax) break;
    locate(21, 3);
    printText(" error             ");
  }
  for (;;) {
    dataSet.xMax = askNumberAt(22, " 'X' m\xA0xima");
    dataSet.xMin = askNumberAt(23, " 'x' m\xA1nima");
    if (dataSet.xMin < dataSet.xMax) break;
    locate(23, 3);
    printText(" error              ");
  }

  pc::resetViewport();
  pc::clearScreen();
  if (isSet(dataSet.titlesAsked)) return {graphDrawing};
  return {titlesEntry};
}

Screen titlesEntry() {
  // Only the viewport in force is cleared: coming from the graph menu that is
  // the menu box, and the questions appear over the graph.
  pc::clearScreen();
  const std::string before[] = {dataSet.ordinateTitle, dataSet.abscissaTitle, dataSet.graphTitle};
  dataSet.ordinateTitle = askTitleAt(10, "Titulo de las ordenadas");
  dataSet.abscissaTitle = askTitleAt(12, "Titulo de las abcisas");
  dataSet.graphTitle = askTitleAt(15, "TITULO DEL GRAFICO");
  // New titles are data a closed window must keep, as new points are.
  if (before[0] != dataSet.ordinateTitle || before[1] != dataSet.abscissaTitle ||
      before[2] != dataSet.graphTitle)
    dataSet.pointsUnsaved = 1;
  if (isSet(dataSet.titlesFirst)) {
    dataSet.titlesFirst = 0;
    dataSet.titlesAsked = 1;
    return {tableListing};
  }
  return {graphDrawing};
}

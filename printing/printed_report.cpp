// The printed report: the data table in its frame, the footnote, the five
// sums and the results of the last fit, on the printer.
#include "printing/printed_report.h"

#include <string>

#include "platform/display.h"
#include "platform/line_input.h"
#include "platform/number_text.h"
#include "platform/print.h"
#include "printing/print_job.h"
#include "screens.h"
#include "table/data_set.h"

namespace {

using pc::Then;

// Box-drawing characters of code page 437.
constexpr char frameTop[] =  // ╔═════════════╦ ... ╗
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCB"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCB"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCB"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB";
// Same widths as frameTop: a bar or joint every 14 characters, with 13 between. The three frame
// lines and the rows' cells must change together, or the bars no longer meet the joints.
constexpr char frameMiddle[] =  // ╠═════════════╬ ... ╣
    "\xCC\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCE"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCE"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCE"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB9";
constexpr char frameBottom[] =  // ╚═════════════╩ ... ╝
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCA"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCA"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCA"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC";
constexpr char frameBar[] = "\xBA";        // ║
constexpr char frameBarBlank[] = "\xBA ";  // "║ "

// The first 12 characters of a title, as the header column holds them.
std::string headerTitle(const std::string& title) { return title.substr(0, 12); }

void labelledNumber(const char* label, float value) {
  pc::printerText(label, Then::nothing);
  pc::printerNumber(value);
}

}  // namespace

// Neither begins nor ends the print job; printedReport() does that around the call. It only reads
// the data set.
void printReportLines(const std::string& footnote) {
  pc::printerText(dataSet.graphTitle);
  pc::printerText(frameTop);

  pc::printerText(frameBar, Then::nothing);
  // The bar and at most 12 characters of title take 13 of the column's 14 places, so a long title
  // cannot push the next bar out of line.
  pc::printerText(headerTitle(dataSet.abscissaTitle), Then::zone);
  pc::printerText("\xBA   Error (X)", Then::zone);  // ║
  pc::printerText(frameBar, Then::nothing);
  pc::printerText(headerTitle(dataSet.ordinateTitle), Then::zone);
  pc::printerText("\xBA  Error (Y)", Then::zone);  // ║
  pc::printerText(frameBar);

  pc::printerText(frameMiddle);
  // A fractional N prints its whole part: 12.5 gives points 1 to 12. An N above 100 stops at slot
  // 100, and an N below 1 leaves the frame without rows.
  for (float i = 1; walksPoint(i, dataSet.N); ++i) {
    const int k = static_cast<int>(i);
    pc::printerText(frameBar, Then::nothing);
    pc::printerText(" ", Then::nothing);
    pc::printerText(pc::numberString(dataSet.X[k]), Then::zone);
    // Bar and blank take two of the 14 places, which leaves 12 for the number before it would
    // reach the next bar.
    pc::printerText(frameBarBlank, Then::nothing);
    pc::printerText(pc::numberString(dataSet.eX[k]), Then::zone);
    pc::printerText(frameBarBlank, Then::nothing);
    pc::printerText(pc::numberString(dataSet.Y[k]), Then::zone);
    pc::printerText(frameBarBlank, Then::nothing);
    pc::printerText(pc::numberString(dataSet.eY[k]), Then::zone);
    pc::printerText(frameBar);
  }
  pc::printerText(frameBottom);

  pc::printerText("");
  pc::printerText(footnote);
  pc::printerText("");
  // From here on the numbers are those stored by the last fit; nothing is computed again from the
  // points printed above. After clearDataSet() they are all 0 until a fit stores new ones.
  labelledNumber("P= ", dataSet.P);
  labelledNumber("Q= ", dataSet.Q);
  labelledNumber("R= ", dataSet.R);
  labelledNumber("S= ", dataSet.S);
  labelledNumber("T= ", dataSet.T);
  pc::printerText("");
  pc::printerText("");
  labelledNumber("Pendiente (M): ", dataSet.m);
  labelledNumber("Ordenada en el Origen: ", dataSet.n);
  labelledNumber("Error de la pendiente: ", dataSet.slopeError);
  labelledNumber("Error de la Ordenada en el origen: ", dataSet.interceptError);
  labelledNumber("Coeficiente de correlaci\xA2n: ", dataSet.r);  // ó
}

// Asks for the footnote, prints, and goes back to the graph. A failed job ends at the graph too,
// by way of printFailed().
Screen printedReport() {
  pc::resetViewport();
  pc::clearScreen();
  // A comma would start a second item: the line input refuses it itself.
  const std::string footnote = pc::inputText("Pie de Nota (no utilice las comas)");
  // Comes after the prompt, so that only a failure of the printing itself finds printInProgress()
  // true.
  beginPrinting();
  printReportLines(footnote);
  // Must follow the last line: it ends the job first and clears the printing flag afterwards, so a
  // failure while the job is being ended still counts as the job's.
  endPrinting();
  return {graphDrawing};
}

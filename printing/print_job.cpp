#include "printing/print_job.h"

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "platform/printer.h"
#include "table/data_set.h"

namespace {

bool printing = false;

}  // namespace

void beginPrinting() { printing = true; }

void endPrinting() {
  pc::endPrintJob();
  printing = false;
}

bool printInProgress() { return printing; }

// The job is lost (the platform has removed what it had begun); the error is
// shown until a key is pressed, and the graph is drawn again with the data set
// as it was.
Screen printFailed(int errorNumber) {
  printing = false;
  dataSet.printLayout = 0;
  pc::resetViewport();
  pc::blankRows(15, 16);
  pc::locate(15, 20);
  pc::printText(pc::errorText(errorNumber));
  // Out of paper: the folder holds the last document number already.
  if (errorNumber == pc::err::outOfPaper) {
    pc::locate(16, 20);
    pc::printText("Ya hay impresion-999.pdf: no caben m\xA0s impresiones");  // á
  }
  pc::waitForKey();
  return {graphDrawing};
}

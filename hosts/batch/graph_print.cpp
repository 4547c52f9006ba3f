/*
 * Turns the data set's graph into a one-page PDF in memory, by redrawing it in the print layout
 * and handing its pixels to the print backend.
 */
#include "hosts/batch/graph_picture.h"
#include "platform/display.h"
#include "platform/paper_picture.h"
#include "platform/print_backend.h"
#include "printing/print_layout.h"
#include "table/data_set.h"

bool graphPrintPdf(const std::string& title, std::string& pdf, std::string& why) {
  drawPrintLayout();
  pc::ScreenPicture picture;
  picture.rgb = pc::paperPicture(pc::screenPixels());
  // The pixels are already copied, so layout and viewport are reset before either failure can
  // return.
  dataSet.printLayout = 0;
  pc::resetViewport();
  // The printer's own backend makes the document, as it makes a screen print's.
  const pc::PrintBackend* backend = pc::printBackend();
  if (!backend) {
    why = "the print module cannot be loaded";
    return false;
  }
  if (!backend->pictureDocument({picture}, title, pdf)) {
    why = "the PDF cannot be made";
    return false;
  }
  return true;
}

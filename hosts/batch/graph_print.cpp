#include "hosts/batch/graph_picture.h"
#include "platform/display.h"
#include "platform/paper_picture.h"
#include "platform/pdf_pages.h"
#include "printing/print_layout.h"
#include "table/data_set.h"

bool graphPrintPdf(const std::string& title, std::string& pdf, std::string& why) {
  drawPrintLayout();
  pc::ScreenPicture picture;
  picture.rgb = pc::paperPicture(pc::screenPixels());
  dataSet.printLayout = 0;
  pc::resetViewport();
  if (!pc::pictureJobPdf({picture}, title, pdf)) {
    why = "the PDF cannot be made";
    return false;
  }
  return true;
}

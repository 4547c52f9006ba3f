#include "hosts/batch/graph_picture.h"

bool graphPrintPdf(const std::string&, std::string&, std::string& why) {
  why = "a PDF graph is not made yet";
  return false;
}

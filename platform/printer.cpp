#include "platform/printer.h"

#include <string>

#include "platform/host.h"

namespace pc {
namespace {
std::string job;
}

void printerWrite(std::string_view bytes) {
  if (host().printerBytes) host().printerBytes(bytes);
  job.append(bytes);
}

void endPrintJob() {
  if (job.empty()) return;
  job.clear();
}

}  // namespace pc

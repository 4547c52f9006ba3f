// The page hands its documents to the browser's print dialog (page.js), not
// to a print queue of the machine's: a page can start no process.
#include "platform/print_queue.h"

namespace pc {

bool sendToPrintQueue(const std::string&) { return false; }

}  // namespace pc

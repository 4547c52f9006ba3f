#include "platform/print_queue.h"

namespace pc {

// Windows has no queue the program hands documents to: the document stays in
// the program's folder, where the title says it is, for the user to print.
bool sendToPrintQueue(const std::string&) { return false; }

}  // namespace pc

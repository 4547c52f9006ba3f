// The printer on the first parallel port. Bytes (CP437, CR LF line ends) make a
// print job; a job ends when the program next waits for input, or ends.
#pragma once
#include <string_view>

namespace pc {

// Bytes sent to the printer, in the job now being printed.
void printerWrite(std::string_view bytes);
// The job in progress, if any, is complete. Called by the platform when the
// program waits for input, and by the hosts when the program ends.
void endPrintJob();

}  // namespace pc

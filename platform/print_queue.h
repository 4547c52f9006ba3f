// The machine's print queue, where it has one: a finished document is handed
// to it as well as being left in the program's folder. Each system has its own
// file (print_queue.cpp: CUPS's lpstat and lp; print_queue_windows.cpp).
#pragma once
#include <string>

namespace pc {

// Hands the document at `path` to the machine's default print queue, if it
// has one; true when the queue took it.
bool sendToPrintQueue(const std::string& path);

}  // namespace pc

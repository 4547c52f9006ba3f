#include <csignal>

#include "hosts/common/stop_signals.h"

namespace {

void (*stopHandler)(int) = nullptr;

// Windows's C library puts a signal back to its default before calling the
// handler: the handler is set again, so that a second Ctrl+C is caught too.
void onSignal(int signal) {
  std::signal(signal, onSignal);
  stopHandler(signal);
}

}  // namespace

// SIGTERM, SIGINT (Ctrl+C) and SIGBREAK (Ctrl+Break, or the console closed).
void catchStopSignals(void (*onStop)(int)) {
  stopHandler = onStop;
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  std::signal(SIGBREAK, onSignal);
}

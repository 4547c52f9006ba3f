/*
 * Installs one handler for three signals; without SA_RESTART, a blocking read they interrupt fails
 * with EINTR.
 */
#include "hosts/common/stop_signals.h"

#include <signal.h>

// SIGTERM, SIGHUP (a logout) and SIGINT.
void catchStopSignals(void (*onStop)(int)) {
  struct sigaction action {};
  action.sa_handler = onStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

/*
 * Runs the screens in one loop: each returns the next, so the call stack stays flat, and a null
 * run pointer ends it. A thrown pc::Failure becomes either another screen or exit status 3.
 */
#include "flow/dispatcher.h"

#include <optional>

#include "flow/failure_handler.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "screens.h"

namespace {

bool failureHandlerInstalled = false;
int exitStatus = 0;
int lastUnhandledError = 0;

}  // namespace

void installFailureHandler() { failureHandlerInstalled = true; }

int pendingExitStatus() { return exitStatus; }
int unhandledErrorNumber() { return lastUnhandledError; }

int runProgram() {
  Screen next{startUp};
  while (next.run) {
    // Only the number outlives the catch block; the screen that failed has named no successor, so
    // one is chosen below.
    std::optional<int> failed;
    try {
      next = next.run();
    } catch (const pc::Failure& failure) {
      failed = failure.number;
    }
    if (!failed) continue;
    if (failureHandlerInstalled) {
      next = handleFailure(*failed);
      continue;
    }
    // No handler yet: the run-time reports the error and the program ends.
    exitStatus = 3;
    lastUnhandledError = *failed;
    pc::printText(pc::errorText(*failed));
    pc::waitForKey();
    return exitStatus;
  }
  return exitStatus;
}

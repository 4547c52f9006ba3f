// A host for unit tests: keys come from the queue the test filled beforehand
// (pc::pressKey); when the program asks for input and none is left, the run
// stops with pc::EndOfRun, so a test never hangs.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "flow/failure_handler.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "screens.h"
#include "table/data_set.h"
#include "tests/unit/hooks_host.h"

inline void installTestHost() {
  TestHooks hooks;
  hooks.inputWanted = [](bool) {
    if (!pc::keyWaiting()) throw pc::EndOfRun{};
  };
  installTestHooks(hooks);
}

// Types a whole line into the queue, Enter included.
inline void typeLine(std::string_view text) {
  for (char c : text) pc::pressKey(std::string(1, c));
  pc::pressKey("\r");
}

// Types each line in turn, as typeLine.
inline void typeLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) typeLine(line);
}

// Drops every key waiting, as a machine just started has none.
inline void dropWaitingKeys() {
  while (pc::keyWaiting()) pc::waitKeystroke();
}

// A machine as a test wants it: the test host, no key waiting, the screen just
// set, the data set empty.
inline void freshMachine() {
  installTestHost();
  dropWaitingKeys();
  pc::setMode();
  clearDataSet();
}

// One screen as the dispatcher runs it once the failure handler is installed:
// a failure goes to the handler, which names the next screen.
inline Screen runScreenWithHandler(Screen screen) {
  try {
    return screen.run();
  } catch (const pc::Failure& f) {
    return handleFailure(f.number);
  }
}

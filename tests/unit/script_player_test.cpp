// A script played as input, as the headless runner and the page's step mode
// play it: what each request for input gets, where the snapshots fall, and
// how the run ends when the script is used up.
#include "hosts/common/script_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/test_host.h"

namespace {

// What the program saw, in order; "|" closes each request for input.
std::vector<std::string> trace;

void recordSnapshot(const std::string& name) { trace.push_back("snap " + name); }

// Plays `script` for requests of the kinds in `lineInputs` (true: a line input).
std::vector<std::string> play(const std::string& script, const std::vector<bool>& lineInputs) {
  trace.clear();
  installTestHooks({});
  dropWaitingKeys();
  std::int16_t buttons;
  pc::resetMouse(buttons);
  ScriptPlay run;
  std::string error;
  if (!parseScript(script, run.events, error)) return {"bad script: " + error};
  for (bool lineInput : lineInputs) {
    const pc::PointerView before = pc::pointerView();
    bool stopped = false;
    try {
      playScriptInput(run, lineInput, recordSnapshot);
    } catch (const pc::EndOfRun&) {
      stopped = true;
    }
    const pc::PointerView after = pc::pointerView();
    if (after.x != before.x || after.y != before.y)
      trace.push_back("mouse " + std::to_string(after.x) + " " + std::to_string(after.y));
    while (pc::keyWaiting()) trace.push_back("key " + pc::inkey());
    trace.push_back(stopped ? "end" : "|");
    if (stopped) break;
  }
  return trace;
}

TEST(ScriptPlayerTest, EachRequestGetsItsEvents) {
  struct Case {
    const char* what;
    std::string script;
    std::vector<bool> lineInputs;
    std::vector<std::string> want;
  } cases[] = {
      {"the snapshots due come before the key",
       "snap a\nsnap b\nkey x\nsnap c\n",
       {false},
       {"snap a", "snap b", "key x", "|"}},
      {"a key poll gets a mouse move alone",
       "mouse 100 50\nkey x\n",
       {false, false},
       {"mouse 100 50", "|", "key x", "|"}},
      {"a line input waits on past a mouse move for the key",
       "mouse 100 50\nkey x\n",
       {true},
       {"mouse 100 50", "key x", "|"}},
      {"a named key and a character with Alt",
       "key enter\nkey alt+x\n",
       {true, false},
       {"key \r", "|", "key " + pc::extendedKey(45), "|"}},
      {"used up: the snapshots left, the final one, and the run stops",
       "key x\nsnap last\n",
       {false, false, false},
       {"key x", "|", "snap last", "snap final", "end"}},
      {"a line input at a last mouse move stops the run",
       "mouse 10 20\n",
       {true},
       {"snap final", "mouse 10 20", "end"}},
      {"an empty script stops at the first request", "", {false}, {"snap final", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(play(c.script, c.lineInputs), c.want);
  }
}

}  // namespace

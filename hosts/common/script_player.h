// A script played as the program's input: one event each time the program asks
// for input, as the headless runner and the page's step mode play it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "hosts/common/script.h"

struct ScriptPlay {
  std::vector<ScriptEvent> events;
  std::size_t next = 0;  // the event the program gets next
};

// Writes a snapshot of the screen called `name` ("final" for the last one).
using SnapshotWriter = void (*)(const std::string& name);

// What a host's inputWanted does with a script: the snapshots (and notices) due come first,
// then one key or character goes to the program. A mouse move is all a key
// poll gets, while a waiting line input simply waits on for a key. When the
// script is used up, the "final" snapshot is written and the run stops
// (pc::EndOfRun).
void playScriptInput(ScriptPlay& play, bool lineInput, SnapshotWriter writeSnapshot);

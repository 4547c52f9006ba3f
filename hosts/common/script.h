// A recorded session's script, as the headless runner and the page's step
// mode play it: one event a line.
#pragma once
#include <string>
#include <vector>

#include "platform/host.h"

struct ScriptEvent {
  enum class Kind { key, mouse, snap, notice } kind = Kind::key;
  int lineNumber = 0;
  // key: either a named key or a CP437 character, with modifiers
  bool named = false;
  pc::NamedKey namedKey{};
  unsigned char character = 0;
  pc::Modifiers mods{};
  // mouse
  int x = 0, y = 0;
  // snap
  std::string name;
  // notice: what a paste cut at the limit says, told as its keys begin
  pc::Notice notice;
};

// The longest script line taken, in bytes: a paste of the most keys a paste
// types (platform/paste.h), each a character of up to four bytes or an escape.
constexpr std::size_t longestScriptLine = 4 * 65536;

// Parses a whole script; on a bad line, returns false with `error` naming it
// (a line longer than longestScriptLine is bad, and not echoed).
bool parseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

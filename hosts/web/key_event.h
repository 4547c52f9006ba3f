// What a key press in the page means to the PC: the browser's KeyboardEvent
// (its `key`, `code` and modifier state) as one of the keys a PC keyboard gives.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/host.h"

struct BrowserKey {
  std::string_view key;   // KeyboardEvent.key: "a", "á", "Enter", "Dead", ...
  std::string_view code;  // KeyboardEvent.code: the physical key, "KeyA", "Digit1", ...
  bool shift = false, ctrl = false, alt = false, altGraph = false, meta = false;
};

struct PcKey {
  enum class Kind {
    none,       // nothing for the program: the browser keeps the key
    named,      // pc::pressNamedKey(named, mods)
    character,  // pc::pressCharacter(character, mods)
  } kind = Kind::none;
  pc::NamedKey named{};
  std::uint8_t character = 0;
  pc::Modifiers mods{};
};

// The characters come as the browser composed them (AltGr and dead keys
// included: a dead key itself gives nothing, the key after it the accented
// letter). Ctrl and Alt with a letter or a digit take the physical key, so
// that they work on any layout; a character the key does not give alone is
// typed whatever modifier comes with it (a Mac's Option is reported as Alt). Left to the browser:
// paste (Ctrl+V, Shift+Ins, which reach the program through the page's paste event), F11 (full
// screen), F12 (developer tools), anything with the Meta key, and characters the PC's character set
// does not have.
PcKey pcKeyFor(const BrowserKey& key);

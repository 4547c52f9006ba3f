// The keyboard: a type-ahead queue of PC key codes, filled by the host and
// polled by the program.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// The key poll: the oldest waiting key as a one-character text, two characters
// (code 0 and the scan code) for an extended key, or an empty text at once.
// Each poll first lets the host deliver what happened (host.h).
std::string inkey();

// --- for hosts ---
// clang-format off
enum class NamedKey {
  enter, esc, backspace, tab, space, up, down, left, right, home, end, pageUp, pageDown,
  insert, del, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
};
// clang-format on
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// A key as a PC keyboard gives it: Ctrl+letter is its control code, Alt+letter
// code 0 and the letter's scan code, function and cursor keys their extended
// codes (with the shifted, Ctrl and Alt variants of F1-F12). Alt+Shift+F9 also
// reaches a resident capture tool (commands.h).
void pressNamedKey(NamedKey key, Modifiers mods = {});
// A typed character (CP437), with Ctrl or Alt as above.
void pressCharacter(std::uint8_t cp437, Modifiers mods = {});
// Raw key bytes into the queue.
void pressKey(std::string_view pcBytes);

bool keyWaiting();
// For the line input: the oldest key; waits through the host while none is queued.
std::string waitKeystroke();
void clearKeyQueue();

}  // namespace pc

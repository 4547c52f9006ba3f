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
// Polls until a key is waiting, and discards it: any key counts.
void waitForKey();
// Esc is recognised by the code 27 of the key's first character.
bool isEsc(const std::string& key);

// Scan codes: the second character of an extended key, after code 0.
namespace scan {
constexpr std::uint8_t f1 = 59;
constexpr std::uint8_t home = 71;
constexpr std::uint8_t up = 72;
constexpr std::uint8_t pageUp = 73;
constexpr std::uint8_t left = 75;
constexpr std::uint8_t right = 77;
constexpr std::uint8_t end = 79;
constexpr std::uint8_t down = 80;
constexpr std::uint8_t pageDown = 81;
constexpr std::uint8_t insert = 82;
constexpr std::uint8_t del = 83;
}  // namespace scan

// The extended key with scan code `scan`: code 0, then the scan code.
std::string extendedKey(std::uint8_t scan);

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

}  // namespace pc

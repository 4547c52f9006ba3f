// The keyboard: a type-ahead queue of PC key codes, filled by the host
// (host.h) and polled by the program.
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

// The host fills the queue: pressNamedKey() and friends, and sees whether a
// key waits with keyWaiting() (host.h).
// For the line input: the oldest key; waits through the host while none is queued.
std::string waitKeystroke();

}  // namespace pc

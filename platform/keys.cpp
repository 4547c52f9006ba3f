/*
 * Turns key presses into the byte strings a PC program expects and hands them out in the order
 * they came. pressNamedKey() and pressCharacter() translate a press and its modifiers, and
 * pressKey() puts the result at the back of one shared queue. The program takes from the front,
 * through inkey(), which returns at once, or waitKeystroke(), which loops through the host. Both
 * complete a print job in progress before they look at the queue.
 */
#include "platform/keys.h"

#include <cctype>
#include <deque>

#include "platform/commands.h"
#include "platform/host.h"
#include "platform/printer.h"

namespace pc {
namespace {

std::deque<std::string> queue;

// Scan codes of the letters, for Alt+letter.
constexpr std::uint8_t letterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// The program is about to wait: a print job in progress is complete.
void beforeWaiting() { endPrintJob(); }

}  // namespace

std::string extendedKey(std::uint8_t scan) { return std::string{'\0', static_cast<char>(scan)}; }

// An empty text is dropped because inkey() returns one to say that no key waits.
void pressKey(std::string_view bytes) {
  if (!bytes.empty()) queue.emplace_back(bytes);
}

bool keyWaiting() { return !queue.empty(); }

std::string inkey() {
  beforeWaiting();
  host().inputWanted(false);
  if (queue.empty()) return {};
  std::string key = std::move(queue.front());
  queue.pop_front();
  return key;
}

void waitForKey() {
  while (inkey().empty()) {
  }
}

bool isEsc(const std::string& key) { return !key.empty() && key[0] == 27; }

std::string waitKeystroke() {
  beforeWaiting();
  while (queue.empty()) {
    // Tested only while the queue is empty, so keys already queued are served first; the Enter
    // given here ends a wait that no key could end.
    if (!host().has(HostFeature::typing)) return "\r";  // nobody can type
    host().inputWanted(true);
  }
  std::string key = std::move(queue.front());
  queue.pop_front();
  return key;
}

void pressNamedKey(NamedKey key, Modifiers m) {
  // Everything from f1 upwards in the enumeration counts as a function key, so a named key of
  // another kind must stand before f1.
  const int fn = static_cast<int>(key) - static_cast<int>(NamedKey::f1);
  if (fn >= 0) {
    // The press is queued as well: fn 8 with Alt goes on to code 112.
    if (fn == 8 && m.alt && m.shift) captureHotkey();
    int code;
    if (fn < 10) {
      code = m.alt ? 104 + fn : m.ctrl ? 94 + fn : m.shift ? 84 + fn : scan::f1 + fn;
    } else {
      const int k = fn - 10;
      // Alt is tested before Ctrl and Ctrl before Shift; k is 0 for fn 10, so fn 11 with Ctrl
      // gives 138.
      code = m.alt ? 139 + k : m.ctrl ? 137 + k : m.shift ? 135 + k : 133 + k;
    }
    pressKey(extendedKey(static_cast<std::uint8_t>(code)));
    return;
  }
  switch (key) {
    case NamedKey::enter: pressKey(m.ctrl ? "\n" : "\r"); break;
    case NamedKey::esc: pressKey("\x1b"); break;
    case NamedKey::backspace: pressKey(m.ctrl ? "\x7f" : "\b"); break;
    case NamedKey::tab: pressKey(m.shift ? extendedKey(15) : "\t"); break;
    case NamedKey::space: pressKey(" "); break;
    // With Ctrl, the cursor keys have scan codes of their own.
    case NamedKey::up: pressKey(extendedKey(m.ctrl ? 141 : scan::up)); break;
    case NamedKey::down: pressKey(extendedKey(m.ctrl ? 145 : scan::down)); break;
    case NamedKey::left: pressKey(extendedKey(m.ctrl ? 115 : scan::left)); break;
    case NamedKey::right: pressKey(extendedKey(m.ctrl ? 116 : scan::right)); break;
    case NamedKey::home: pressKey(extendedKey(m.ctrl ? 119 : scan::home)); break;
    case NamedKey::end: pressKey(extendedKey(m.ctrl ? 117 : scan::end)); break;
    case NamedKey::pageUp: pressKey(extendedKey(m.ctrl ? 132 : scan::pageUp)); break;
    case NamedKey::pageDown: pressKey(extendedKey(m.ctrl ? 118 : scan::pageDown)); break;
    case NamedKey::insert: pressKey(extendedKey(scan::insert)); break;
    case NamedKey::del: pressKey(extendedKey(scan::del)); break;
    default: break;
  }
}

void pressCharacter(std::uint8_t c, Modifiers m) {
  // Codes from 128 up count as neither letter nor digit, so they reach the queue unchanged
  // whatever the locale.
  const bool letter = c < 128 && std::isalpha(c) != 0;
  const bool digit = c < 128 && std::isdigit(c) != 0;
  if (letter && m.alt) {
    pressKey(extendedKey(letterScan[std::tolower(c) - 'a']));
  } else if (letter && m.ctrl) {
    // Letters map to 1..26: C gives 2 + 1 = 3.
    pressKey(std::string(1, static_cast<char>(std::tolower(c) - 'a' + 1)));
  } else if (m.alt && (digit || c == '-' || c == '=')) {
    // Alt with the top row: 1..9, 0, -, = give scan codes 120..131.
    pressKey(extendedKey(c == '-' ? 130 : c == '=' ? 131 : c == '0' ? 129 : 120 + (c - '1')));
  } else if (m.ctrl && (c == '[' || c == '\\' || c == ']')) {
    pressKey(std::string(1, static_cast<char>(c == '[' ? 27 : c == '\\' ? 28 : 29)));
  } else if (letter && m.shift) {
    pressKey(std::string(1, static_cast<char>(std::toupper(c))));
  } else {
    pressKey(std::string(1, static_cast<char>(c)));
  }
}

}  // namespace pc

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
constexpr std::uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

std::string extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

// The program is about to wait: a print job in progress is complete.
void beforeWaiting() { endPrintJob(); }

}  // namespace

void pressKey(std::string_view bytes) {
  if (!bytes.empty()) queue.emplace_back(bytes);
}

bool keyWaiting() { return !queue.empty(); }
void clearKeyQueue() { queue.clear(); }

std::string inkey() {
  beforeWaiting();
  if (host().inputWanted) host().inputWanted(false);
  if (queue.empty()) return {};
  std::string key = std::move(queue.front());
  queue.pop_front();
  return key;
}

std::string waitKeystroke() {
  beforeWaiting();
  while (queue.empty()) {
    if (!host().inputWanted) return "\r";  // no host: nobody can type
    host().inputWanted(true);
  }
  std::string key = std::move(queue.front());
  queue.pop_front();
  return key;
}

void pressNamedKey(NamedKey key, Modifiers m) {
  const int fn = static_cast<int>(key) - static_cast<int>(NamedKey::f1);
  if (fn >= 0) {
    if (fn == 8 && m.alt && m.shift) captureHotkey();
    int scan;
    if (fn < 10) {
      scan = m.alt ? 104 + fn : m.ctrl ? 94 + fn : m.shift ? 84 + fn : 59 + fn;
    } else {
      const int k = fn - 10;
      scan = m.alt ? 139 + k : m.ctrl ? 137 + k : m.shift ? 135 + k : 133 + k;
    }
    pressKey(extended(scan));
    return;
  }
  switch (key) {
    case NamedKey::enter: pressKey(m.ctrl ? "\n" : "\r"); break;
    case NamedKey::esc: pressKey("\x1b"); break;
    case NamedKey::backspace: pressKey(m.ctrl ? "\x7f" : "\b"); break;
    case NamedKey::tab: pressKey(m.shift ? extended(15) : "\t"); break;
    case NamedKey::space: pressKey(" "); break;
    case NamedKey::up: pressKey(extended(m.ctrl ? 141 : 72)); break;
    case NamedKey::down: pressKey(extended(m.ctrl ? 145 : 80)); break;
    case NamedKey::left: pressKey(extended(m.ctrl ? 115 : 75)); break;
    case NamedKey::right: pressKey(extended(m.ctrl ? 116 : 77)); break;
    case NamedKey::home: pressKey(extended(m.ctrl ? 119 : 71)); break;
    case NamedKey::end: pressKey(extended(m.ctrl ? 117 : 79)); break;
    case NamedKey::pageUp: pressKey(extended(m.ctrl ? 132 : 73)); break;
    case NamedKey::pageDown: pressKey(extended(m.ctrl ? 118 : 81)); break;
    case NamedKey::insert: pressKey(extended(82)); break;
    case NamedKey::del: pressKey(extended(83)); break;
    default: break;
  }
}

void pressCharacter(std::uint8_t c, Modifiers m) {
  const bool letter = c < 128 && std::isalpha(c) != 0;
  const bool digit = c < 128 && std::isdigit(c) != 0;
  if (letter && m.alt) {
    pressKey(extended(kLetterScan[std::tolower(c) - 'a']));
  } else if (letter && m.ctrl) {
    pressKey(std::string(1, static_cast<char>(std::tolower(c) - 'a' + 1)));
  } else if (m.alt && (digit || c == '-' || c == '=')) {
    // Alt with the top row: 1..9, 0, -, = give scan codes 120..131.
    pressKey(extended(c == '-' ? 130 : c == '=' ? 131 : c == '0' ? 129 : 120 + (c - '1')));
  } else if (m.ctrl && (c == '[' || c == '\\' || c == ']')) {
    pressKey(std::string(1, static_cast<char>(c == '[' ? 27 : c == '\\' ? 28 : 29)));
  } else if (letter && m.shift) {
    pressKey(std::string(1, static_cast<char>(std::toupper(c))));
  } else {
    pressKey(std::string(1, static_cast<char>(c)));
  }
}

}  // namespace pc

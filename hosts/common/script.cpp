/*
 * Turns script text into one flat list of events, a line at a time. The first word of a line picks
 * a branch, which checks the rest and appends its events, each stamped with the line number. Typed
 * and pasted text is converted from UTF-8 to CP437 and then split into one key event per byte, so
 * whoever plays the list handles single keys only. The first bad line ends the parse with the
 * error set, and the events of the lines before it stay in the list.
 */
#include "hosts/common/script.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/paste.h"

namespace {

struct Name {
  const char* text;
  pc::NamedKey key;
};
// Compared with a lowered name, so the entries must be in lower case.
constexpr Name keyNames[] = {
    {"enter", pc::NamedKey::enter},
    {"esc", pc::NamedKey::esc},
    {"backspace", pc::NamedKey::backspace},
    {"tab", pc::NamedKey::tab},
    {"space", pc::NamedKey::space},
    {"up", pc::NamedKey::up},
    {"down", pc::NamedKey::down},
    {"left", pc::NamedKey::left},
    {"right", pc::NamedKey::right},
    {"home", pc::NamedKey::home},
    {"end", pc::NamedKey::end},
    {"pgup", pc::NamedKey::pageUp},
    {"pgdn", pc::NamedKey::pageDown},
    {"ins", pc::NamedKey::insert},
    {"del", pc::NamedKey::del},
    {"f1", pc::NamedKey::f1},
    {"f2", pc::NamedKey::f2},
    {"f3", pc::NamedKey::f3},
    {"f4", pc::NamedKey::f4},
    {"f5", pc::NamedKey::f5},
    {"f6", pc::NamedKey::f6},
    {"f7", pc::NamedKey::f7},
    {"f8", pc::NamedKey::f8},
    {"f9", pc::NamedKey::f9},
    {"f10", pc::NamedKey::f10},
    {"f11", pc::NamedKey::f11},
    {"f12", pc::NamedKey::f12},
};

ScriptEvent makeEvent(ScriptEvent::Kind kind, int lineNumber) {
  ScriptEvent ev;
  ev.kind = kind;
  ev.lineNumber = lineNumber;
  return ev;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// One UTF-8 character with a CP437 code.
bool singleCharacter(const std::string& s, unsigned char& code) {
  std::size_t pos = 0;
  if (s.empty()) return false;
  char32_t ch = pc::decodeUtf8(s, pos);
  // Bytes left over mean a longer word: "f1" stops at 1 of 2 and goes on to be looked up as a
  // name.
  if (pos != s.size()) return false;
  int c = pc::unicodeToCp437(ch);
  if (c < 0) return false;
  code = static_cast<unsigned char>(c);
  return true;
}

// The whole word is tried as one character first, so a lone "+" is a key and not a separator. On
// false, ev may already hold some modifiers, and the caller drops it.
bool parseKey(const std::string& keyName, ScriptEvent& ev) {
  ev.kind = ScriptEvent::Kind::key;
  if (singleCharacter(keyName, ev.character)) return true;
  // Modifiers joined by '+', then a key name or one character ("Alt++" is Alt and '+').
  std::string rest = keyName;
  for (;;) {
    std::size_t plus = rest.find('+');
    // A '+' in last place is the key itself: "Alt++" splits at 3 and leaves "+", where plus + 1
    // equals the size and the loop ends.
    if (plus == std::string::npos || plus + 1 >= rest.size()) break;
    const std::string mod = lower(rest.substr(0, plus));
    if (mod == "alt")
      ev.mods.alt = true;
    else if (mod == "shift")
      ev.mods.shift = true;
    else if (mod == "ctrl")
      ev.mods.ctrl = true;
    else
      return false;
    rest = rest.substr(plus + 1);
  }
  // A single character keeps its case, so "Shift+a" is 'a' with the shift flag; only names are
  // lowered.
  if (singleCharacter(rest, ev.character)) return true;
  const std::string name = lower(rest);
  for (const Name& n : keyNames) {
    if (name == n.text) {
      ev.named = true;
      ev.namedKey = n.key;
      return true;
    }
  }
  return false;
}

bool allInCp437(const std::string& utf8) {
  for (std::size_t pos = 0; pos < utf8.size();)
    if (pc::unicodeToCp437(pc::decodeUtf8(utf8, pos)) < 0) return false;
  return true;
}

// Expects CP437, where one byte is one character; a carriage return becomes the named Enter key.
void addCharacters(const std::string& cp437, int lineNumber, std::vector<ScriptEvent>& events) {
  for (char c : cp437) {
    ScriptEvent ev = makeEvent(ScriptEvent::Kind::key, lineNumber);
    if (c == '\r') {
      ev.named = true;
      ev.namedKey = pc::NamedKey::enter;
    } else {
      ev.character = static_cast<unsigned char>(c);
    }
    events.push_back(ev);
  }
}

bool parseInt(const std::string& s, int& v) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  // Nine characters, sign included, keep the value at 999999999 or below, so std::stoi cannot
  // overflow a 32-bit int.
  if (i == s.size() || s.size() > 9) return false;
  for (std::size_t j = i; j < s.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(s[j]))) return false;
  v = std::stoi(s);
  return true;
}

// The words of `text` between blanks (spaces, tabs and the like).
std::vector<std::string> blankSeparatedWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  for (;;) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) return words;
    const std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    words.emplace_back(text.substr(start, i - start));
  }
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    // The last line may lack its '\n': find then gives npos, min caps it at the text's size, and
    // start = end + 1 ends the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++number;
    // Without end > start, an empty line would look at a byte that is not its own. The '\r' does
    // not count towards the limit.
    const bool crEnded = end > start && text[end - 1] == '\r';
    if (end - start - (crEnded ? 1 : 0) > longestScriptLine) {
      error = fillIn(_("script line {0}: longer than the {1} bytes a script line may have"),
                     {std::to_string(number), std::to_string(longestScriptLine)});
      return false;
    }
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    // Skipped lines have already been counted, so the numbers in errors match the script as
    // written.
    if (first == std::string::npos || line[first] == '#') continue;
    // Only a space ends the verb, and just that one is dropped: "type  a" with two spaces types a
    // space and then 'a'.
    const std::size_t space = line.find(' ', first);
    const std::string verb =
        line.substr(first, space == std::string::npos ? std::string::npos : space - first);
    const std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
    // Returns false so that a branch can fail in one statement; why comes marked with N_ and is
    // translated here.
    const auto bad = [&](const char* why) {
      error = fillIn(_("script line {0}: {1}: {2}"), {std::to_string(number), _(why), line});
      return false;
    };
    if (verb == "key") {
      ScriptEvent ev = makeEvent(ScriptEvent::Kind::key, number);
      std::string keyName = arg;
      // An argument of exactly one space is the space key; otherwise trailing spaces are not part
      // of the name.
      if (keyName != " ") {
        while (!keyName.empty() && keyName.back() == ' ') keyName.pop_back();
      }
      if (!parseKey(keyName, ev)) return bad(N_("unknown key"));
      events.push_back(ev);
    } else if (verb == "type" || verb == "line") {
      // Checked before converting, so a refused line adds no events.
      if (!allInCp437(arg)) return bad(N_("a character the PC's character set does not have"));
      addCharacters(pc::utf8ToCp437(arg), number, events);
      if (verb == "line") addCharacters("\r", number, events);
    } else if (verb == "paste") {
      std::string clip;
      for (std::size_t i = 0; i < arg.size(); ++i) {
        // Only \t and \n are escapes; any other backslash stays, as in "C:\dir".
        if (arg[i] == '\\' && i + 1 < arg.size() && (arg[i + 1] == 't' || arg[i + 1] == 'n')) {
          clip += arg[i + 1] == 't' ? '\t' : '\n';
          ++i;
        } else {
          clip += arg[i];
        }
      }
      if (!allInCp437(clip)) return bad(N_("a character the PC's character set does not have"));
      // Cut and said as every host cuts a paste.
      std::size_t all = 0;
      const std::string keys = pastedKeys(clip, all);
      // Fewer keys than all means the paste was cut. The notice is appended ahead of the keys, so
      // it is given before the first of them is pressed.
      if (keys.size() < all) {
        ScriptEvent ev = makeEvent(ScriptEvent::Kind::notice, number);
        ev.notice = pasteCutNotice(keys.size(), all);
        events.push_back(ev);
      }
      addCharacters(keys, number, events);
    } else if (verb == "mouse") {
      const std::vector<std::string> words = blankSeparatedWords(arg);
      ScriptEvent ev = makeEvent(ScriptEvent::Kind::mouse, number);
      if (words.size() != 2 || !parseInt(words[0], ev.x) || !parseInt(words[1], ev.y))
        return bad(N_("mouse wants X Y"));
      events.push_back(ev);
    } else if (verb == "snap") {
      std::string name = arg;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      // The headless host builds file names from this, and a '/' would lead out of its output
      // folder.
      if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return bad(N_("snap wants a plain name"));
      ScriptEvent ev = makeEvent(ScriptEvent::Kind::snap, number);
      ev.name = name;
      events.push_back(ev);
    } else {
      return bad(N_("unknown event"));
    }
  }
  return true;
}

#include "hosts/web/key_event.h"

#include "platform/cp437.h"

namespace {

struct Named {
  std::string_view name;
  pc::NamedKey key;
};

constexpr Named namedKeys[] = {
    {"Enter", pc::NamedKey::enter},       {"Escape", pc::NamedKey::esc},
    {"Esc", pc::NamedKey::esc},           {"Backspace", pc::NamedKey::backspace},
    {"Tab", pc::NamedKey::tab},           {"ArrowUp", pc::NamedKey::up},
    {"ArrowDown", pc::NamedKey::down},    {"ArrowLeft", pc::NamedKey::left},
    {"ArrowRight", pc::NamedKey::right},  {"Home", pc::NamedKey::home},
    {"End", pc::NamedKey::end},           {"PageUp", pc::NamedKey::pageUp},
    {"PageDown", pc::NamedKey::pageDown}, {"Insert", pc::NamedKey::insert},
    {"Delete", pc::NamedKey::del},
};

// "F1" ... "F12": 1 ... 12; 0 for anything else.
int functionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int n = 0;
  for (char c : key.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 12 ? n : 0;
}

// The character a letter or digit key stands for whatever the layout: "KeyQ"
// gives 'q', "Digit1" '1'; 0 for other keys.
char physicalCharacter(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<char>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return code[5];
  return 0;
}

char32_t lowerAscii(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

}  // namespace

PcKey pcKeyFor(const BrowserKey& k) {
  PcKey out;
  if (k.meta) return out;
  // AltGr arrives as Ctrl+Alt on some systems: with a composed character it is
  // the character, not a shortcut.
  const bool altGraph = k.altGraph || (k.ctrl && k.alt);
  out.mods.shift = k.shift;
  out.mods.ctrl = k.ctrl && !altGraph;
  out.mods.alt = k.alt && !altGraph;

  if (const int f = functionKeyNumber(k.key)) {
    if (f == 11 || f == 12) return out;
    out.kind = PcKey::Kind::named;
    out.named = static_cast<pc::NamedKey>(static_cast<int>(pc::NamedKey::f1) + f - 1);
    return out;
  }
  for (const Named& n : namedKeys) {
    if (k.key != n.name) continue;
    if (n.key == pc::NamedKey::insert && k.shift && !k.ctrl && !k.alt) return out;  // paste
    out.kind = PcKey::Kind::named;
    out.named = n.key;
    return out;
  }

  // A printable key: `key` holds exactly one character.
  std::size_t pos = 0;
  const char32_t ch = pc::decodeUtf8(k.key, pos);
  if (k.key.empty() || pos != k.key.size() || ch == U'\uFFFD') return out;
  if (out.mods.ctrl || out.mods.alt) {
    const char physical = physicalCharacter(k.code);
    if (physical == 'v' && out.mods.ctrl && !out.mods.alt) return out;  // paste
    // A chord is the key's own character with the modifier. A character the
    // key does not give alone was composed by the layout (Option+2 is "@" on
    // a Mac's Spanish layout, reported as Alt without AltGraph): it is typed,
    // as with AltGr. The program takes no Ctrl or Alt chord of a character.
    const bool composed = physical ? lowerAscii(ch) != static_cast<char32_t>(physical) : ch > 126;
    if (!composed) {
      const int code = physical ? physical : pc::unicodeToCp437(ch);
      if (code < 32 || code > 126) return out;
      out.kind = PcKey::Kind::character;
      out.character = static_cast<std::uint8_t>(code);
      return out;
    }
    out.mods.ctrl = out.mods.alt = false;
  }
  const int code = pc::unicodeToCp437(ch);
  if (code < 32) return out;
  out.kind = PcKey::Kind::character;
  out.character = static_cast<std::uint8_t>(code);
  out.mods.shift = false;  // the character already says what Shift did
  return out;
}

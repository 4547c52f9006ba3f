// What the key poll returns for a key, as a PC keyboard gives it.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include "platform/host.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/test_host.h"

namespace {

// Presses one key at a time and reads it straight back, comparing the whole text. A key with a
// character comes as that one character, others as a zero followed by a scan code. Waiting keys
// outlive a test, so each test drops them before its first press.
std::string poll() { return pc::inkey(); }
// The braces keep the leading zero; a C string starting with it would be empty.
std::string ext(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

TEST(KeysTest, CharactersWithModifiers) {
  installTestHooks({});
  dropWaitingKeys();
  struct Case {
    unsigned char c;
    pc::Modifiers mods;
    std::string want;
  };
  // Ctrl keeps the low five bits: 'c' is 0x63 and gives 3, '[' is 0x5B and gives 0x1B, the same as
  // Esc. Shift raises a letter but leaves '5' alone.
  const Case cases[] = {
      {'a', {}, "a"},
      {'a', {.shift = true}, "A"},
      {'c', {.ctrl = true}, "\x03"},
      {'x', {.alt = true}, ext(45)},
      {'1', {.alt = true}, ext(120)},
      {'0', {.alt = true}, ext(129)},
      {'[', {.ctrl = true}, "\x1b"},
      {0xA4, {}, "\xA4"},  // ñ
      {'5', {.shift = true}, "5"},
  };
  for (const Case& c : cases) {
    pc::pressCharacter(c.c, c.mods);
    EXPECT_EQ(poll(), c.want) << int(c.c);
  }
}

TEST(KeysTest, NamedKeys) {
  installTestHooks({});
  dropWaitingKeys();
  struct Case {
    pc::NamedKey key;
    pc::Modifiers mods;
    std::string want;
  };
  // With Shift and Alt together Alt decides: F9 gives 112.
  const Case cases[] = {
      {pc::NamedKey::enter, {}, "\r"},
      {pc::NamedKey::esc, {}, "\x1b"},
      {pc::NamedKey::backspace, {}, "\b"},
      {pc::NamedKey::tab, {.shift = true}, ext(15)},
      {pc::NamedKey::up, {}, ext(72)},
      {pc::NamedKey::del, {}, ext(83)},
      {pc::NamedKey::f1, {}, ext(59)},
      {pc::NamedKey::f10, {.shift = true}, ext(93)},
      {pc::NamedKey::f9, {.ctrl = true}, ext(102)},
      {pc::NamedKey::f9, {.shift = true, .alt = true}, ext(112)},
      {pc::NamedKey::f12, {}, ext(134)},
      {pc::NamedKey::f11, {.alt = true}, ext(139)},
  };
  for (const Case& c : cases) {
    pc::pressNamedKey(c.key, c.mods);
    EXPECT_EQ(poll(), c.want) << static_cast<int>(c.key);
  }
  EXPECT_EQ(poll(), "");  // nothing waiting: an empty text at once
}

}  // namespace

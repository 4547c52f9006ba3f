/*
 * Converts the stem to CP437 one character at a time, so each refused character costs one '_',
 * then trims it and returns UTF-8.
 */
#include "hosts/web/upload_name.h"

#include "platform/cp437.h"

std::string dataFileNameFor(std::string_view utf8Stem) {
  std::string name;  // CP437
  for (std::size_t pos = 0; pos < utf8Stem.size();) {
    const char32_t ch = pc::decodeUtf8(utf8Stem, pos);
    // The -1 for U+FFFD falls under code < 32 below, so it becomes '_'.
    const int code = ch == U'\uFFFD' ? -1 : pc::unicodeToCp437(ch);
    const bool refused =
        code < 32 || code == 127 ||
        (code < 128 &&
         std::string_view("\"*:<>?|\\/,").find(static_cast<char>(code)) != std::string_view::npos);
    name += refused ? '_' : static_cast<char>(code);
  }
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  // Done after the trim to catch a dot behind blanks: "  .a " gives "_a.dmn".
  if (name[0] == '.') name[0] = '_';
  return pc::cp437ToUtf8(name + ".dmn");
}

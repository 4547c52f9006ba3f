/*
 * Converts the text to CP437 first, so that each byte is one key, then maps it byte by byte.
 */
#include "platform/paste.h"

#include <cctype>

#include "platform/cp437.h"

namespace pc {

std::string pasteKeys(std::string_view utf8Text) {
  const std::string text = utf8ToCp437(utf8Text);
  std::string keys;
  const auto digit = [&](std::size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\t' || c == '\r' || c == '\n') {
      keys += '\r';
    } else if (c == ',' && i > 0 && digit(i - 1) && digit(i + 1)) {
      keys += '.';
    } else {
      keys += c;
    }
  }
  return keys;
}

}  // namespace pc

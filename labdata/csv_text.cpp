/*
 * Turns text and stored numbers into single CSV fields, keeping no state. A text cell gets its
 * guarding apostrophe before it is quoted, so the apostrophe lands inside the quotes. The number
 * forms are not quoted here, so a caller who asks for decimal commas needs another separator than
 * the comma.
 */
#include "labdata/csv_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/number_text.h"

std::string csvField(const std::string& text, char separator) {
  if (text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string textCell(const std::string& text, char separator) {
  const bool formula =
      !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
  return csvField(formula ? "'" + text : text, separator);
}

std::string numberField(float value, bool decimalComma) {
  std::string text = pc::numberString(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  if (decimalComma) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// The page's report, the one user of this file in the page, writes no table;
// emscripten's libc++ has no to_chars of a float.
#ifndef __EMSCRIPTEN__
std::string exactField(float value, bool decimalComma) {
  char buffer[64];
  const float magnitude = std::fabs(value);
  const bool plain = value == 0 || (magnitude >= 1e-10f && magnitude < 1e16f);
  // Negative zero goes in as 0.0f and so gives "0", not "-0". Fixed form is kept to magnitudes
  // whose text fits the 64 bytes with room to spare.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0f : value,
                                 plain ? std::chars_format::fixed : std::chars_format::scientific)
                       .ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == 'e') c = 'E';
    if (c == '.' && decimalComma) c = ',';
  }
  return text;
}
#endif

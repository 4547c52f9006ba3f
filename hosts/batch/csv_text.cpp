/*
 * Turns text and stored numbers into CSV fields, adding quotes to text only where its characters
 * would break the row apart.
 */
#include "hosts/batch/csv_text.h"

#include <algorithm>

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

std::string numberField(float value, bool decimalComma) {
  std::string text = pc::numberString(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  // The result is not quoted here: in a file separated by commas, 1,5 would read as two fields.
  if (decimalComma) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// Splitting a typed line into the comma-separated items of a line input.
#include "platform/input_items.h"

namespace pc {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Gives s.size() when nothing but blanks is left, so callers compare with the size before they
// index.
size_t skipBlanks(std::string_view s, size_t pos) {
  while (pos < s.size() && isBlank(s[pos])) ++pos;
  return pos;
}

std::string_view trimBlanks(std::string_view s) {
  size_t begin = skipBlanks(s, 0), end = s.size();
  while (end > begin && isBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

}  // namespace

// For example `12 , "a,b"` gives 12 unquoted and a,b quoted.
bool splitInputItems(std::string_view line, std::vector<InputItem>& items) {
  items.clear();
  size_t pos = 0;
  while (true) {
    pos = skipBlanks(line, pos);
    if (pos < line.size() && line[pos] == '"') {
      const size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) {
        // An unclosed quote takes the rest of the line.
        items.push_back({std::string(line.substr(pos + 1)), true});
        return true;
      }
      items.push_back({std::string(line.substr(pos + 1, close - pos - 1)), true});
      pos = skipBlanks(line, close + 1);
      if (pos == line.size()) return true;
      if (line[pos] != ',') {
        items.clear();
        return false;
      }
      // A comma promises one more item, so the line `"a",` goes round again at its end and adds an
      // empty unquoted item.
      ++pos;
      continue;
    }
    // A quote inside an unquoted item is an ordinary character: `ab"c,d` splits into ab"c and d.
    const size_t comma = line.find(',', pos);
    const size_t stop = comma == std::string_view::npos ? line.size() : comma;
    items.push_back({std::string(trimBlanks(line.substr(pos, stop - pos))), false});
    if (comma == std::string_view::npos) return true;
    pos = comma + 1;
  }
}

}  // namespace pc

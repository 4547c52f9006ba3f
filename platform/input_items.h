// Splitting a typed line into the items of a line input.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct InputItem {
  std::string text;  // outer blanks dropped; for a quoted item, what stands between the quotes
  bool quoted = false;
};

// Splits at commas outside quotes. An item whose first non-blank character is a
// double quote runs to the next double quote (or the end of the line); after the
// closing quote only blanks may stand before the comma or the end. An empty line
// is one empty item. False when the line is malformed (text after a closing
// quote), and items is then empty. Blanks are spaces and tabs.
bool splitInputItems(std::string_view line, std::vector<InputItem>& items);

}  // namespace pc

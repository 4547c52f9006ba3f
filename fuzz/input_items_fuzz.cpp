// Fuzzes the splitting of a typed line into items and the number-item parser:
// any line is split or refused without fault, every item of a split line comes
// back without outer blanks, and a number item that parses gives a finite single.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/input_items.h"
#include "platform/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  std::vector<pc::InputItem> items;
  if (pc::splitInputItems(line, items)) {
    if (items.empty()) std::abort();
    for (const pc::InputItem& item : items) {
      if (!item.quoted && !item.text.empty() &&
          (item.text.front() == ' ' || item.text.back() == ' '))
        std::abort();
      float v = 0;
      if (!item.quoted && pc::parseNumberItem(item.text, v) && !std::isfinite(v)) std::abort();
    }
  }
  float v = 0;
  if (pc::parseNumberItem(line, v) && !std::isfinite(v)) std::abort();
  return 0;
}

/*
 * Cuts the text at its commas, reads each piece as a single and compares the ends once all four
 * are read; the first failure fills `why` and gives nothing.
 */
#include "labdata/axis_ranges.h"

#include "hosts/common/messages.h"
#include "platform/number_text.h"

std::optional<AxisRanges> parseRanges(const std::string& text, std::string& why) {
  float values[4];
  std::size_t from = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t comma = text.find(',', from);
    // A comma must follow the first three items and not the fourth: "1,2,3" fails at i = 2,
    // "1,2,3,4,5" at i = 3.
    if ((comma == std::string::npos) != (i == 3)) {
      why = _("--ranges wants four numbers YMIN,YMAX,XMIN,XMAX");
      return std::nullopt;
    }
    const std::string item =
        text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (item.find_first_not_of(" \t") == std::string::npos ||
        !pc::parseNumberItem(item, values[i])) {
      why = fillIn(_("--ranges: \"{0}\" is not a number of single precision"), {item});
      return std::nullopt;
    }
    from = comma + 1;
  }
  const AxisRanges ranges{values[0], values[1], values[2], values[3]};
  // Written as negated "less than", so equal ends are refused too.
  if (!(ranges.yMin < ranges.yMax) || !(ranges.xMin < ranges.xMax)) {
    why = _("--ranges: each lower end must lie below its upper end (YMIN,YMAX,XMIN,XMAX)");
    return std::nullopt;
  }
  return ranges;
}

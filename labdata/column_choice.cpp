/*
 * Works in two steps, because the choice can be read before the table is known. parseColumnChoice
 * splits the text into four trimmed items and checks only their form; resolveColumnChoice then
 * turns these into indices from 0, against the table's header and column count. Both stop at the
 * first problem and put its message in `why`.
 */
#include "labdata/column_choice.h"

#include <algorithm>

#include "hosts/common/messages.h"
#include "labdata/text_encoding.h"

namespace {

constexpr const char* itemNames[4] = {"X", "EX", "Y", "EY"};

std::string trimmedItem(std::string_view s) {
  const std::size_t from = s.find_first_not_of(" \t"), to = s.find_last_not_of(" \t");
  return from == std::string_view::npos ? "" : std::string(s.substr(from, to - from + 1));
}

bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool parseColumnChoice(std::string_view text, ColumnChoice& choice, std::string& why) {
  // Reset first, so that after a refusal `given` is false and no earlier choice remains.
  choice = ColumnChoice{};
  std::vector<std::string> items;
  // Runs once more after the last comma, so "1,2,3," yields an empty fourth item and is refused
  // below.
  for (std::size_t from = 0;;) {
    const std::size_t comma = text.find(',', from);
    items.push_back(trimmedItem(text.substr(
        from, comma == std::string_view::npos ? std::string_view::npos : comma - from)));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  if (items.size() != 4 || std::any_of(items.begin(), items.end(),
                                       [](const std::string& item) { return item.empty(); })) {
    why =
        _("--columns wants four columns X,EX,Y,EY, each a number from 1, a name of the "
          "header, or - for no error column");
    return false;
  }
  // Items 0 and 2 are X and Y; the error columns between them may be "-".
  for (int i : {0, 2})
    if (items[static_cast<std::size_t>(i)] == "-") {
      why = fillIn(_("--columns: {0} is a column of the table; only EX and EY may be -"),
                   {itemNames[i]});
      return false;
    }
  std::copy(items.begin(), items.end(), choice.columns.begin());
  choice.given = true;
  return true;
}

bool resolveColumnChoice(const ColumnChoice& choice, const std::vector<std::string>& names,
                         std::size_t count, std::array<int, 4>& index, std::string& why) {
  // Entries are filled in order, so after a refusal `index` holds those before the failing item.
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string& item = choice.columns[i];
    index[i] = -1;
    if (item == "-") continue;
    if (allDigits(item)) {
      // More than six digits count as 0, which the range test refuses, so std::stoul never meets a
      // number too large for it. With 4 columns, "4" gives index 3, while "0" and "5" are refused.
      const std::size_t number = item.size() > 6 ? 0 : std::stoul(item);
      if (number < 1 || number > count) {
        why = fillIn(_("--columns: {0} is column {1}, but the table has columns 1 to {2}"),
                     {itemNames[i], item, std::to_string(count)});
        return false;
      }
      index[i] = static_cast<int>(number - 1);
      continue;
    }
    if (names.empty()) {
      why = fillIn(_("--columns: {0} is \"{1}\", but the table has no header of names; give "
                     "its column's number"),
                   {itemNames[i], shownText(item)});
      return false;
    }
    const auto found = std::find(names.begin(), names.end(), item);
    if (found == names.end()) {
      std::string list;
      for (const std::string& name : names)
        list += (list.empty() ? "\"" : ", \"") + shownText(name) + "\"";
      why = fillIn(_("--columns: the header has no column \"{0}\"; its names: {1}"),
                   {shownText(item), list});
      return false;
    }
    // Looks on past the first match: a name found twice would otherwise silently mean the leftmost
    // column.
    if (std::find(found + 1, names.end(), item) != names.end()) {
      why = fillIn(_("--columns: the header names two columns \"{0}\"; give its column's number"),
                   {shownText(item)});
      return false;
    }
    index[i] = static_cast<int>(found - names.begin());
  }
  return true;
}

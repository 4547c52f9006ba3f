/*
 * Reads a unit off the end of each axis title and forms the slope's unit from the two. lineUnits
 * splits both titles with titleParts, passes their units to quotientUnit for m and gives Y's own
 * to n. Units are handled as text, so nothing cancels except two identical strings.
 */
#include "analysis/units.h"

namespace {

const char* const blanks = " \t";

std::string trimmed(const std::string& text) {
  const std::size_t from = text.find_first_not_of(blanks);
  if (from == std::string::npos) return "";
  return text.substr(from, text.find_last_not_of(blanks) - from + 1);
}

// A unit that reads as one factor after a slash: none of / · * or a blank in it.
bool oneFactor(const std::string& unit) {
  return unit.find_first_of("/* ") == std::string::npos && unit.find("·") == std::string::npos;
}

}  // namespace

TitleParts titleParts(const std::string& title) {
  const std::string text = trimmed(title);
  if (text.empty() || text == ".") return {};
  const char close = text.back();
  if (close != ')' && close != ']') return {text, ""};
  const char open = close == ')' ? '(' : '[';
  int depth = 0;
  std::size_t at = text.size();
  // Scans back from the closing mark; when no opening one balances it, the decrement past 0 leaves
  // npos, which the test after the loop catches.
  while (at-- > 0) {
    if (text[at] == close) ++depth;
    if (text[at] == open && --depth == 0) break;
  }
  if (at == std::string::npos || (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\t'))
    return {text, ""};
  // In "Presion (Pa)" the bracket is at 8 of 12 characters, so 12 - 8 - 2 = 2 are taken from 9.
  const std::string unit = trimmed(text.substr(at + 1, text.size() - at - 2));
  if (unit.empty()) return {text, ""};
  return {trimmed(text.substr(0, at)), unit};
}

std::string quotientUnit(const std::string& yUnit, const std::string& xUnit) {
  if (xUnit.empty()) return yUnit;
  if (xUnit == yUnit) return "";
  const std::string below = oneFactor(xUnit) ? xUnit : "(" + xUnit + ")";
  if (yUnit.empty()) return "1/" + below;
  const std::string above = yUnit.find('/') == std::string::npos ? yUnit : "(" + yUnit + ")";
  return above + "/" + below;
}

LineUnits lineUnits(const std::string& yTitle, const std::string& xTitle) {
  const TitleParts y = titleParts(yTitle);
  const TitleParts x = titleParts(xTitle);
  return {y.name.empty() ? "Y" : y.name, x.name.empty() ? "X" : x.name,
          quotientUnit(y.unit, x.unit), y.unit};
}

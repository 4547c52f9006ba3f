// Writing CSV: fields quoted where they must be, and the program's number
// text as a spreadsheet takes it.
#pragma once
#include <string>

// The field as it stands, or in double quotes (a quote doubled) when it holds
// the separator, a quote or a line break.
std::string csvField(const std::string& text, char separator = ',');

// The program's string form of a stored number without its sign column
// (" .5" -> ".5", "-1.5" stays); with decimal commas the point becomes a comma.
std::string numberField(float value, bool decimalComma = false);

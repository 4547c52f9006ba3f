// Writing CSV: fields quoted where they must be, and the program's number
// text as a spreadsheet takes it.
#pragma once
#include <string>

// The field as it stands, or in double quotes (a quote doubled) when it holds
// the separator, a quote or a line break.
std::string csvField(const std::string& text, char separator = ',');

// A text cell (a title, a file's name) as spreadsheets take it as text: one
// that begins with =, +, -, @, a tab or a carriage return would be run as a
// formula ("=1+1" shows 2, "=HYPERLINK(...)" a live link), so it gets a
// leading ' ("'=1+1"), which import drops again (data_file_titles.h); then
// quoted as csvField quotes it.
std::string textCell(const std::string& text, char separator = ',');

// The program's string form of a stored number without its sign column
// (" .5" -> ".5", "-1.5" stays); with decimal commas the point becomes a comma.
std::string numberField(float value, bool decimalComma = false);

// The stored single in plain decimal with the fewest digits that read back as
// the same single ("0.03333334", "1500", "-2.5"), in exponent form only for
// magnitudes below 1E-10 or from 1E+16 on ("1.5E-07"); with decimal commas
// the point becomes a comma. What a spreadsheet keeps as it stands.
std::string exactField(float value, bool decimalComma = false);

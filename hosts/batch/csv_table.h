// A table of measurements as loggers and spreadsheets export it: one point a
// row, the values separated by commas, semicolons or tabs, with decimal points
// or decimal commas, optionally under a header row of column names.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

struct CsvReading {
  char separator = 0;         // ',', ';' or '\t'; 0 finds it from the first row
  bool decimalComma = false;  // true: every value writes a decimal comma
};

struct CsvTable {
  // The header's names (UTF-8, outer blanks dropped), empty when the file
  // begins with a row of values.
  std::vector<std::string> names;
  int columns = 0;  // 2 (X, Y) or 4 (X, eX, Y, eY)
  // X, eX, Y, eY of each row, as singles; the errors are 0 for two columns.
  std::vector<std::array<float, 4>> points;
  char separator = 0;         // the one used
  bool decimalComma = false;  // the one used
};

// The most rows a table may hold: the points of one data set.
constexpr std::size_t csvRowLimit = 100;

// Reads `text`. The separator, when not given, is the first of tab, semicolon
// and comma that the first non-blank row holds outside quotes (a comma when it
// holds none). Decimal commas, when not forced, are the file's when some value
// holds a comma and none a point. Fields may be quoted ("" is a quote inside);
// blanks around a field are dropped; blank rows are skipped; a UTF-8 byte order
// mark is dropped. The first non-blank row is a header when none of its fields
// reads as a number. Values are read as the program reads a typed number (E or
// D exponents), each the single nearest to its text.
//
// False, with `problem` saying what is wrong and on which line (counted from 1
// as an editor counts them), for: more than csvRowLimit rows, a row with other
// than 2 or 4 values or another count than the first, a header whose count of
// names differs from the rows', an empty value, a value that is not a number,
// one that is infinite or not a number by name (inf, nan), one beyond the range
// of a single, an unclosed quote, text after a closing quote, and a file
// without rows of values.
bool readCsvTable(std::string_view text, const CsvReading& how, CsvTable& table,
                  std::string& problem);

// A table of measurements as loggers and spreadsheets export it: one point a
// row, the values separated by commas, semicolons or tabs, with decimal points
// or decimal commas and perhaps thousands separators, optionally under a
// header row of column names, in UTF-8, UTF-16 or Windows-1252.
//
// This is the reading alone: bytes in, a table or a refusal out. It touches no
// file, stream, global or process state (it is compiled into the web page
// too), and its refusals name the line and the cause without echoing the
// file's bytes. Numbers are read in the "C" locale.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "labdata/column_choice.h"
#include "labdata/text_encoding.h"

enum class DecimalSign {
  detect,  // from the values, then from the separator (below)
  point,
  comma,
};

// An error given to every point of a table that has no error columns: a
// constant, or a percentage of each value's magnitude.
struct GivenError {
  bool given = false;
  bool percent = false;
  double amount = 0;  // the constant, or the percentage (2 for "2%")
  float single = 0;   // the constant as the single nearest its text
};

// "0.05", "5E-2", "0,05" or "2%" (blanks around dropped); false with `why`
// for anything else, a negative amount or one beyond a single.
bool parseGivenError(std::string_view text, GivenError& error, std::string& why);

// A value subtracted from every X or every Y (years from 2015, pressures from
// 101300 Pa), so that a data file's seven digits keep what is left.
struct ColumnOffset {
  bool given = false;
  double value = 0;
  std::string text;  // as given, blanks around dropped
};

// "2015", "-0,5", "1E6"; false with `why` for anything else or one that is
// not finite.
bool parseOffset(std::string_view text, ColumnOffset& offset, std::string& why);

// What the first non-blank row is: found from it (a header when none of its
// fields reads as a number), or told, for a header of names that read as
// numbers (channels "1" and "2") or a first row of values that does not.
enum class FirstRow {
  detect,
  header,
  values,
};

struct CsvReading {
  char separator = 0;  // ',', ';' or '\t'; 0 finds it from the first row
  DecimalSign decimal = DecimalSign::detect;
  FirstRow firstRow = FirstRow::detect;
  TextEncoding encoding = TextEncoding::detect;
  GivenError eX, eY;  // only for a table without that error column
  // The columns to read, in a table of any number of them; not given: the
  // table's 2 (X, Y) or 4 (X, eX, Y, eY).
  ColumnChoice columns;
  // A workbook's sheet by its name (labdata/spreadsheet_table.h); empty: the
  // first.
  std::string sheet;
};

struct CsvTable {
  // The header's names (UTF-8, outer blanks dropped), empty when the file
  // begins with a row of values.
  std::vector<std::string> names;
  int headerLine = 0;  // the line of the header, 0 without one
  int columns = 0;     // 2 (X, Y) or 4 (X, eX, Y, eY), as the file or the choice has them
  bool eXColumn = false, eYColumn = false;  // whether eX, eY come from a column
  // The file's own columns before any choice: their count and the header's
  // names (kept on a refusal too, so that a dialog can offer a choice).
  int fileColumns = 0;
  std::vector<std::string> fileNames;
  // X, eX, Y, eY of each row, as singles: each the single nearest to its text
  // (a given error: the single nearest to its exact value). Errors neither
  // the file nor the reading gives are 0.
  std::vector<std::array<float, 4>> points;
  // The same values in double precision, each the double nearest its text.
  std::vector<std::array<double, 4>> exact;
  // The texts of the values as the file writes them (outer blanks dropped);
  // empty for an error the file does not give.
  std::vector<std::array<std::string, 4>> written;
  // A unit of the last digit each value's text writes (0.01 for "101325.35",
  // 100 for "4.1E3"); 0 for an error the file does not give.
  std::vector<std::array<double, 4>> units;
  std::vector<int> lines;  // the line each row begins on
  char separator = 0;      // the one used (0 for a spreadsheet)
  bool decimalComma = false;
  TextEncoding encoding = TextEncoding::detect;  // the one read
};

// The most rows a table may hold: the points of one data set.
constexpr std::size_t csvRowLimit = 100;
// The most bytes a table's file may have; far beyond 100 rows of any export.
// Callers read no more than this and one byte besides.
constexpr std::size_t csvByteLimit = 16 << 20;

// Reads `bytes`. Encoding: see decodeText (UTF-8 or UTF-16 with a byte order
// mark, UTF-8 without, else Windows-1252, unless `how` names one). The
// separator, when not given, is the first of tab, semicolon and comma that
// the first non-blank row holds outside quotes (a comma when it holds none).
// Fields may be quoted ("" is a quote inside); blanks around a field are
// dropped; blank rows and rows of separators only are skipped. The first
// non-blank row is a header when none of its fields reads as a number,
// unless `how.firstRow` says what it is.
//
// Values are read as the program reads a typed number (E or D exponents),
// with the decimal sign found from the values themselves: one with a comma
// that cannot be a thousands separator ("1,5", "0,250", "1.234,5") tells
// decimal commas, one with a point that cannot be ("1.5", ".25") tells
// decimal points. A file whose values could be read either way and that no
// value decides ("1.250;2.375": 1.25 or 1250) is refused, whatever its
// separator, naming both readings and the options that choose one. The other
// sign is a thousands separator, only between groups of three digits and
// never before an exponent ("1.234E3" is 1234).
//
// A comma file whose rows would read differently with decimal commas is
// refused, saying why: a header of two names over rows of four values, or
// rows whose counts of values differ. With DecimalSign::comma such a file's
// unquoted rows of twice the header's count (or of 4 or 8 values without a
// header) are read two fields a value ("1,1,0,22" is 1,1 and 0,22).
//
// False, with `problem` saying what is wrong and on which line (counted from
// 1 as an editor counts them), for: a file beyond csvByteLimit, bytes the
// encoding cannot hold, more than csvRowLimit rows, a row with other than 2
// or 4 values or another count than the first, a header whose count of names
// differs from the rows', an empty value, a value that is not a number, one
// whose thousands separators are not in groups of three, one that is
// infinite or not a number by name (inf, nan), one beyond the range of a
// single, a negative error in an error column, values with decimal points
// and with decimal commas in one file, values either sign could read, an
// unclosed quote, text after a closing quote, a given error for a table that
// has that error column, and a file without rows of values.
//
// With `how.columns` given, rows may hold any number of values: the chosen
// columns are read (labdata/column_choice.h), the others left as they are; a
// column chosen as none ("-") gives errors of 0, or the given error.
bool readCsvTable(std::string_view bytes, const CsvReading& how, CsvTable& table,
                  std::string& problem);

// One field of a table's row: a CSV file's text, or a spreadsheet's cell.
struct TableField {
  enum class Cell {
    csv,     // read by its text, as the file writes it (a sheet's empty cell too)
    number,  // a sheet's number cell, its text in "C" style
    text,    // a sheet's text cell, never a value
    other,   // a sheet's date, time or truth value: `text` says which
  };
  std::string text;  // without its quotes, outer blanks dropped when unquoted
  bool quoted = false;
  Cell cell = Cell::csv;
};

struct TableRow {
  int line;  // where the row begins: the file's line, the sheet's row
  std::vector<TableField> fields;
};

// What readCsvTable does once the text is split into rows, for the rows of a
// CSV file's text or of a spreadsheet's sheet (`sheet`: no separator nor
// decimal sign to find, numbers are the cells'); `table.encoding` and
// `table.separator` are left to the caller.
bool readTableRows(std::vector<TableRow> rows, bool sheet, const CsvReading& how, CsvTable& table,
                   std::string& problem);

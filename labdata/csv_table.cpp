/*
 * Turns the bytes of a text table, or rows already split by a caller, into checked points with
 * their errors, each value kept both as a single and as a double. Bytes are decoded and cut into
 * rows of fields; both ways in then meet in readTableRows, which drops blank rows, finds the
 * header, narrows the columns, settles the decimal sign and last reads the values. That order
 * matters, because each step relies on row widths or columns that the one before has fixed. The
 * first problem met ends the reading with false and a message, which names the line where one line
 * is to blame.
 */
#include "labdata/csv_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "hosts/common/messages.h"
#include "platform/number_text.h"

namespace {

using Field = TableField;
using Row = TableRow;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Gives the text without the blanks at its two ends; text of blanks only comes out empty, which is
// how readTableRows knows a blank line.
std::string trimmed(std::string_view s, char separator) {
  // A tab that separates is no blank to drop.
  auto blank = [&](char c) { return c == ' ' || (c == '\t' && separator != '\t'); };
  std::size_t from = 0, to = s.size();
  while (from < to && blank(s[from])) ++from;
  while (to > from && blank(s[to - 1])) --to;
  return std::string(s.substr(from, to - from));
}

std::string lineText(int line) { return fillIn(_("line {0}"), {std::to_string(line)}); }

// P_ picks the singular or the plural by `count`, so a message can say "1 value" or "3 values".
std::string valuesText(std::size_t count) {
  return fillIn(P_("{0} value", "{0} values", count), {std::to_string(count)});
}

// The separator of the first non-blank row: tab, then semicolon, then comma,
// counted outside quotes.
char findSeparator(std::string_view text) {
  bool quoted = false, tab = false, semicolon = false, comma = false, seen = false;
  for (char c : text) {
    // A doubled quote inside a quoted field flips this twice and leaves it as it was, so
    // separators after it still count as quoted.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') {
      // Only a line end after something non-blank closes the row looked at, so blank lines at the
      // top don't decide the separator.
      if (seen) break;
      continue;
    }
    if (!isBlank(c)) seen = true;
    tab = tab || c == '\t';
    semicolon = semicolon || c == ';';
    comma = comma || c == ',';
  }
  // The order settles rows that hold several signs: "1,5;2,5" gives the semicolon and leaves the
  // commas to be decimal signs. A row with none of the three falls back to the comma.
  if (tab) return '\t';
  if (semicolon) return ';';
  return ',';
}

// Splits the text into rows of fields, each row with the line it begins on.
bool splitRows(std::string_view text, char separator, std::vector<Row>& rows,
               std::string& problem) {
  int line = 1;
  std::size_t i = 0;
  const std::size_t size = text.size();
  auto atLineEnd = [&](std::size_t at) {
    return at < size && (text[at] == '\n' || text[at] == '\r');
  };
  // Steps over one line end, "\r\n" counting as one, and keeps `line` in step. It may only be
  // called with `i` on a line end, since it reads text[i] unchecked.
  auto takeLineEnd = [&] {
    if (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n') ++i;
    ++i;
    ++line;
  };
  // A line end at the very end of the text adds no row, while an empty line in between gives a row
  // of one empty field, which readTableRows drops.
  while (i < size) {
    Row row;
    // Taken before the fields are read, because a quoted field may run over several lines.
    row.line = line;
    for (;;) {  // one field
      Field field;
      // Kept so that a field that turns out to be unquoted can be read again from its first
      // character.
      std::size_t start = i;
      while (i < size && text[i] == ' ') ++i;
      if (i < size && text[i] == '"') {
        field.quoted = true;
        // An unclosed quote swallows the rest of the text, so the message names the line where it
        // opened and not the last one.
        const int opened = line;
        ++i;
        for (;;) {
          if (i >= size) {
            problem = lineText(opened) + ": " + _("a quote is not closed");
            return false;
          }
          // Two quotes in a row stand for one quote in the text; a single one closes the field.
          if (text[i] == '"') {
            if (i + 1 < size && text[i + 1] == '"') {
              field.text += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          // A line end inside quotes belongs to the field, as '\n' whatever its form in the text.
          // It still counts as a line, so the rows after it keep their right numbers.
          if (atLineEnd(i)) {
            field.text += '\n';
            takeLineEnd();
            continue;
          }
          field.text += text[i++];
        }
        while (i < size && text[i] != separator && isBlank(text[i])) ++i;
        // After the closing quote only blanks may come before the separator or the line end: "1"2
        // is refused rather than joined to 12.
        if (i < size && text[i] != separator && !atLineEnd(i)) {
          problem = lineText(line) + ": " + _("text after a closing quote");
          return false;
        }
      } else {
        i = start;
        while (i < size && text[i] != separator && !atLineEnd(i)) ++i;
        field.text = trimmed(text.substr(start, i - start), separator);
      }
      row.fields.push_back(std::move(field));
      // A separator promises another field even when nothing follows it, so "1,2," gives three
      // fields, the last one empty.
      if (i < size && text[i] == separator) {
        ++i;
        continue;
      }
      break;
    }
    // The field loop stops only at a separator, a line end or the end of the text, so whatever is
    // left here is a line end.
    if (i < size) takeLineEnd();
    rows.push_back(std::move(row));
  }
  return true;
}

// Recognises the usual spellings of infinity and not-a-number, in either case and with one sign
// before them, so that they get a message of their own instead of passing for plain words.
bool isNonFiniteName(std::string s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.erase(0, 1);
  // The cast to unsigned char is needed because std::tolower is undefined for the negative values
  // that a char of non-ASCII text may have.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s == "inf" || s == "infinity" || s == "nan" || s == "1.#inf" || s == "1.#ind";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `s` written with the decimal sign `point` and the thousands separator
// `group` (between groups of three digits after a first group of one to
// three that does not begin with 0), as the plain text "-1234.5E3" that the
// number readers take. False when it is not written so.
bool plainNumber(std::string_view s, char point, char group, std::string& plain) {
  // On false, `plain` may hold the part read so far, so it is only of use after true.
  plain.clear();
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
  const std::size_t integerStart = i;
  // Counts the digits on both sides of the decimal sign, so ".5" and "5." are numbers while "."
  // and "-" are not.
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) plain += s[i++], ++digits;
  bool grouped = false;
  if (group && i < s.size() && s[i] == group) {
    // This makes many texts certain: "0.250" and "1234.567" can't be read with '.' as the
    // thousands separator, so findDecimalSign may take them as proof of decimal points. A `group`
    // of 0 turns thousands separators off.
    if (digits < 1 || digits > 3 || s[integerStart] == '0') return false;
    grouped = true;
    // Each turn wants a separator and three digits and copies the digits alone: "1,234,567"
    // becomes "1234567".
    while (i < s.size() && s[i] == group) {
      for (std::size_t k = 1; k <= 3; ++k)
        if (i + k >= s.size() || !isDigit(s[i + k])) return false;
      plain.append(s.substr(i + 1, 3));
      digits += 3;
      i += 4;
    }
    // A fourth digit after a group, as in "1,2345", means that the sign didn't separate thousands.
    if (i < s.size() && isDigit(s[i])) return false;
  }
  if (i < s.size() && s[i] == point) {
    plain += '.';
    ++i;
    while (i < s.size() && isDigit(s[i])) plain += s[i++], ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && std::string_view("eEdD").find(s[i]) != std::string_view::npos) {
    // Thousands separators never come with an exponent: "1.234E3" is 1234.
    if (grouped) return false;
    // Any of the four exponent letters is written as 'E', the one letter that shownNumber and
    // lastDigitUnit look for.
    plain += 'E';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    std::size_t exponentDigits = 0;
    while (i < s.size() && isDigit(s[i])) plain += s[i++], ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  // Anything left over, such as a unit in "12 V", makes the text no number.
  return i == s.size();
}

bool readsWith(const std::string& s, char point, char group) {
  std::string plain;
  return plainNumber(s, point, group, plain);
}

// Whether a field could be a value under either decimal sign.
bool looksNumeric(const std::string& s) {
  // "nan" and "inf" count as well, so a first row holding one is taken for values and refused by
  // readValue, not taken for a header.
  return isNonFiniteName(s) || readsWith(s, '.', ',') || readsWith(s, ',', '.');
}

std::string quotedForMessage(const std::string& s) { return "\"" + shownText(s) + "\""; }

// A plain number's text without the zeros that end its decimals: "1.25" for
// "1.250", "1250" for "1250".
std::string shownNumber(std::string plain) {
  // Without a decimal point the zeros at the end are part of the value and must stay. With one,
  // the loop stops at the point at the latest: "5.000" becomes "5." and then "5".
  if (plain.find('.') == std::string::npos || plain.find('E') != std::string::npos) return plain;
  while (plain.back() == '0') plain.pop_back();
  if (plain.back() == '.') plain.pop_back();
  return plain;
}

// The double nearest to a plain number's text, in the "C" locale.
double exactValue(const std::string& plain) { return std::strtod(plain.c_str(), nullptr); }

// A unit of the last digit a plain number's text writes: 0.01 for "101325.35",
// 1 for "4100", 100 for "4.1E3".
double lastDigitUnit(const std::string& plain) {
  const std::size_t point = plain.find('.'), exponent = plain.find('E');
  const std::size_t mantissaEnd = exponent == std::string::npos ? plain.size() : exponent;
  // For "101325.35" the point is at index 6 of 9 characters, which leaves 2 decimals and 10^-2.
  // For "4.1E3" the mantissa ends at index 3, so there is 1 decimal, and the power 3 - 1 gives
  // 100.
  const long decimals = point == std::string::npos ? 0 : static_cast<long>(mantissaEnd - point - 1);
  const long power =
      exponent == std::string::npos ? 0 : std::strtol(&plain[exponent + 1], nullptr, 10);
  return std::pow(10.0, static_cast<double>(power - decimals));
}

// Reads one field three ways: the nearest double in `exact`, the single in `value` and the size of
// its last written digit in `unit`. The checks run from the most telling cause to the plainest, so
// that the message says as much as it can; `exact` and `unit` are set only on success.
bool readValue(const Field& field, bool decimalComma, int line, float& value, double& exact,
               double& unit, std::string& problem) {
  const std::string& s = field.text;
  const std::string where = lineText(line) + ": ";
  if (s.empty()) {
    problem = where + _("an empty value");
    return false;
  }
  // A text cell is refused even when its text reads as a number, because the cell's kind counts
  // here and not its look.
  if (field.cell == Field::Cell::text) {
    problem = where + fillIn(_("{0} is a text cell, not a number"), {quotedForMessage(s)});
    return false;
  }
  if (field.cell == Field::Cell::other) {
    problem = where + fillIn(_("a cell holds {0}, not a number"), {s});
    return false;
  }
  if (isNonFiniteName(s)) {
    problem = where + fillIn(_("{0} is not a finite number"), {quotedForMessage(s)});
    return false;
  }
  const char point = decimalComma ? ',' : '.', group = decimalComma ? '.' : ',';
  std::string plain;
  if (!plainNumber(s, point, group, plain)) {
    // Works out why the text failed. With decimal points, "1,5" reads under the opposite signs, so
    // the message says which sign the file writes; "12,34,567" reads only once its commas are
    // gone, so the message blames the grouping.
    std::string ungrouped = s;
    std::erase(ungrouped, group);
    if (readsWith(s, group, point)) {
      problem =
          where + fillIn(decimalComma ? _("{0} is not a number (the file writes decimal commas)")
                                      : _("{0} is not a number (the file writes decimal points)"),
                         {quotedForMessage(s)});
    } else if (ungrouped != s && readsWith(ungrouped, point, 0)) {
      problem = where + fillIn(_("{0} is not a number: its thousands separators ({1}) are not "
                                 "between groups of three digits"),
                               {quotedForMessage(s), std::string(1, group)});
    } else {
      problem = where + fillIn(_("{0} is not a number"), {quotedForMessage(s)});
    }
    return false;
  }
  if (!pc::parseNumberItem(plain, value)) {
    problem = where + fillIn(_("{0} is beyond the range of a single"), {quotedForMessage(s)});
    return false;
  }
  exact = exactValue(plain);
  unit = lastDigitUnit(plain);
  return true;
}

// What the values say of the decimal sign: a value that reads only with
// decimal commas, or only with decimal points. False, with the problem, when
// the file has both, or when a tab file's values could be read either way.
bool findDecimalSign(const std::vector<Row>& rows, std::size_t first, char separator,
                     bool& decimalComma, std::string& problem) {
  // The first field that proves each sign is kept with its line, so that a conflict can quote
  // both. The pointers lead into `rows`, which must not change while they are in use.
  const Field* commaField = nullptr;
  const Field* pointField = nullptr;
  int commaLine = 0, pointLine = 0, eitherLine = 0;
  const Field* either = nullptr;
  for (std::size_t r = first; r < rows.size(); ++r)
    for (const Field& f : rows[r].fields) {
      // "1,5" reads only with a decimal comma and "1.5" only with a decimal point, while "1.250"
      // reads both ways. "12" does too, but without a sign in it, so it says nothing.
      const bool withComma = readsWith(f.text, ',', '.'), withPoint = readsWith(f.text, '.', ',');
      const bool marked = f.text.find_first_of(",.") != std::string::npos;
      if (withComma && !withPoint && !commaField) commaField = &f, commaLine = rows[r].line;
      if (withPoint && !withComma && !pointField) pointField = &f, pointLine = rows[r].line;
      if (withComma && withPoint && marked && !either) either = &f, eitherLine = rows[r].line;
    }
  if (commaField && pointField) {
    // The message stands at the later line, where the file departs from what it wrote before, and
    // quotes the earlier value for comparison.
    const bool commaLater = commaLine > pointLine;
    const Field* later = commaLater ? commaField : pointField;
    const Field* earlier = commaLater ? pointField : commaField;
    problem =
        lineText(commaLater ? commaLine : pointLine) + ": " +
        fillIn(commaLater ? _("{0} writes a decimal comma, but {1} ({2}) a decimal point; "
                              "--decimal-comma or --decimal-point says which the file writes")
                          : _("{0} writes a decimal point, but {1} ({2}) a decimal comma; "
                              "--decimal-comma or --decimal-point says which the file writes"),
               {quotedForMessage(later->text), lineText(commaLater ? pointLine : commaLine),
                quotedForMessage(earlier->text)});
    return false;
  }
  // One certain value decides for the whole table: next to "2.5", a "1.250" is 1.25 and no longer
  // in doubt.
  if (commaField || pointField) {
    decimalComma = commaField != nullptr;
    return true;
  }
  if (either) {
    // "1.250" is 1.25 or 1250, and "1,250" 1.25 or 1250: readings to 1 mV or
    // 1 mm have three decimals as often as counts have thousands separators,
    // whatever separates the values.
    std::string withPoint, withComma;
    // Both calls succeed, since `either` was chosen for reading both ways. Such a text holds just
    // one of the two signs, so finding '.' tells which reading takes it as decimal: "1.250" is
    // shown as 1.25 and 1250.
    plainNumber(either->text, '.', ',', withPoint);
    plainNumber(either->text, ',', '.', withComma);
    const std::string& decimal =
        either->text.find('.') != std::string::npos ? withPoint : withComma;
    const std::string& thousands = &decimal == &withPoint ? withComma : withPoint;
    problem =
        lineText(eitherLine) + ": " +
        fillIn(&decimal == &withPoint
                   ? _("{0} is {1} with --decimal-point or {2} with --decimal-comma (a thousands "
                       "separator), and no value of the file tells which it writes")
                   : _("{0} is {1} with --decimal-comma or {2} with --decimal-point (a thousands "
                       "separator), and no value of the file tells which it writes"),
               {quotedForMessage(either->text), shownNumber(decimal), shownNumber(thousands)});
    return false;
  }
  // Spreadsheets that write decimal commas separate values by semicolons.
  decimalComma = separator == ';';
  return true;
}

// With decimal commas between unquoted commas, every value of a row is two
// fields: "1,1,0,22" is 1,1 and 0,22.
void pairFields(Row& row) {
  // The number of fields must be even, as an odd last one would be dropped; readTableRows pairs
  // rows only after checking their width.
  std::vector<Field> paired;
  for (std::size_t i = 0; i + 1 < row.fields.size(); i += 2)
    paired.push_back({row.fields[i].text + "," + row.fields[i + 1].text, false, Field::Cell::csv});
  row.fields = std::move(paired);
}

bool anyQuoted(const Row& row) {
  return std::any_of(row.fields.begin(), row.fields.end(), [](const Field& f) { return f.quoted; });
}

float givenError(const GivenError& error, double value) {
  // A fixed error uses the single parsed from its own text. A percentage is taken of the value's
  // size, so 2% of -50 is 1 and never negative; a result too large for a single is left for the
  // caller to find.
  if (!error.percent) return error.single;
  return static_cast<float>(std::fabs(value) * error.amount / 100);
}

double givenExactError(const GivenError& error, double value) {
  return error.percent ? std::fabs(value) * error.amount / 100 : error.amount;
}

// N_ only marks the text for translation; _ translates it where the message is put together.
constexpr const char* columnsHint = N_("; --columns X,EX,Y,EY chooses the columns to read");

// Keeps of every row (the header's too) the chosen columns, as X, eX, Y, eY
// (X, Y when neither error column is chosen); a column chosen as none gets
// the value 0.
bool chooseColumns(std::vector<Row>& rows, std::size_t first, const ColumnChoice& choice,
                   CsvTable& table, std::string& problem) {
  const std::size_t count = rows[first].fields.size();
  // All widths are checked before any choice is applied, because the same four indexes are then
  // used on every row without a further check.
  for (std::size_t r = first; r < rows.size(); ++r)
    if (rows[r].fields.size() != count) {
      problem = lineText(rows[r].line) + ": " +
                fillIn(_("{0} where the first row has {1}"),
                       {valuesText(rows[r].fields.size()), std::to_string(count)});
      return false;
    }
  if (first == 1 && table.names.size() != count) {
    problem = lineText(rows[0].line) + ": " +
              fillIn(_("the header has {0} names, the rows {1}"),
                     {std::to_string(table.names.size()), valuesText(count)});
    return false;
  }
  // Places of X, eX, Y and eY among the table's columns, with a negative one for a column chosen
  // as none.
  std::array<int, 4> index{};
  if (!resolveColumnChoice(choice, table.names, count, index, problem)) return false;
  table.eXColumn = index[1] >= 0;
  table.eYColumn = index[3] >= 0;
  // When only one error column is chosen the row still gets four fields, so that the places stay
  // X, eX, Y, eY. With indexes 2, -1, 0, 3 the fields a, b, c, d become c, "0", a, d.
  const bool errors = table.eXColumn || table.eYColumn;
  auto chosen = [&](const std::vector<Field>& fields) {
    std::vector<Field> kept;
    for (std::size_t i = 0; i < 4; ++i) {
      if (!errors && (i == 1 || i == 3)) continue;
      kept.push_back(index[i] >= 0 ? fields[static_cast<std::size_t>(index[i])]
                                   : Field{"0", false, Field::Cell::csv});
    }
    return kept;
  };
  for (std::size_t r = first; r < rows.size(); ++r) rows[r].fields = chosen(rows[r].fields);
  if (first == 1) {
    // A copy is needed because the list is emptied and then filled again from its own old names.
    const std::vector<std::string> names = table.names;
    table.names.clear();
    for (std::size_t i = 0; i < 4; ++i)
      if (errors || i == 0 || i == 2)
        table.names.push_back(index[i] >= 0 ? names[static_cast<std::size_t>(index[i])] : "");
  }
  return true;
}

constexpr const char* commaHint =
    N_("; with commas between values a decimal comma splits a value (1,5 reads as 1 and 5): "
       "save the table with semicolons between values");

}  // namespace

// Takes "0.05", "0,05" or "2,5 %". The percent sign and the spaces before it come off first, so
// that plainNumber sees only the number.
bool parseGivenError(std::string_view text, GivenError& error, std::string& why) {
  std::string s(text);
  const std::size_t from = s.find_first_not_of(" \t"), to = s.find_last_not_of(" \t");
  s = from == std::string::npos ? "" : s.substr(from, to - from + 1);
  error = GivenError{};
  error.given = true;
  if (!s.empty() && s.back() == '%') {
    error.percent = true;
    s.pop_back();
    while (!s.empty() && s.back() == ' ') s.pop_back();
  }
  // Either decimal sign is accepted and thousands separators are not, so "1,000" is 1 here.
  std::replace(s.begin(), s.end(), ',', '.');
  std::string plain;
  if (s.empty() || !plainNumber(s, '.', 0, plain) || !pc::parseNumberItem(plain, error.single)) {
    why = fillIn(_("\"{0}\" is not an error: a number such as 0.05, or a percentage such as 2%"),
                 {shownText(text)});
    return false;
  }
  error.amount = exactValue(plain);
  if (error.amount < 0) {
    why = fillIn(_("\"{0}\" is negative; an error is 0 or more"), {shownText(text)});
    return false;
  }
  return true;
}

bool parseOffset(std::string_view text, ColumnOffset& offset, std::string& why) {
  std::string s(text);
  const std::size_t from = s.find_first_not_of(" \t"), to = s.find_last_not_of(" \t");
  s = from == std::string::npos ? "" : s.substr(from, to - from + 1);
  offset = ColumnOffset{};
  // Kept as the user wrote it, with its own decimal sign, before the comma is replaced for
  // reading.
  offset.text = s;
  std::replace(s.begin(), s.end(), ',', '.');
  std::string plain;
  // An offset is held as a double and so need not fit a single; it must only be finite, which
  // rules out "1E400".
  if (s.empty() || !plainNumber(s, '.', 0, plain) || !std::isfinite(exactValue(plain))) {
    why =
        fillIn(_("\"{0}\" is not a number to subtract, such as 2015 or 101300"), {shownText(text)});
    return false;
  }
  offset.given = true;
  offset.value = exactValue(plain);
  return true;
}

bool readCsvTable(std::string_view bytes, const CsvReading& how, CsvTable& table,
                  std::string& problem) {
  table = CsvTable{};
  // Checked before decoding, so that an oversized input costs no further work. The shift by 20
  // turns bytes into MiB.
  if (bytes.size() > csvByteLimit) {
    problem = fillIn(_("more than {0} MiB, far beyond a table of 100 points"),
                     {std::to_string(csvByteLimit >> 20)});
    return false;
  }
  // These four bytes open a zip archive, the container of .ods and .xlsx files. Looking for them
  // before decoding gives a message that names the real cause.
  if (bytes.starts_with("PK\x03\x04")) {
    problem = _("a zip archive, not a text table: a spreadsheet (.ods, .xlsx) is read by import");
    return false;
  }
  std::string text;
  if (!decodeText(bytes, how.encoding, text, table.encoding, problem)) return false;
  // A separator given by the caller wins; otherwise it is found in the decoded text. It must be
  // set before readTableRows, which reads it from `table`.
  table.separator = how.separator ? how.separator : findSeparator(text);
  std::vector<Row> rows;
  if (!splitRows(text, table.separator, rows, problem)) return false;
  return readTableRows(std::move(rows), false, how, table, problem);
}

// Adds to `table` without emptying it, so the caller must hand over an empty one with its
// separator already set. The rows are taken by value because they are dropped, paired and narrowed
// here.
bool readTableRows(std::vector<TableRow> rows, bool sheet, const CsvReading& how, CsvTable& table,
                   std::string& problem) {
  const bool commaFile = table.separator == ',';
  // A row of blanks is a blank line, and so is one of separators only (a
  // spreadsheet's empty row); a pair of quotes is an empty value.
  std::erase_if(rows, [](const Row& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const Field& f) { return f.text.empty() && !f.quoted; });
  });
  if (rows.empty()) {
    problem = _("the file holds no rows of values");
    return false;
  }

  // Index of the first row of values: 1 after a header and 0 without one. The tests for `first ==
  // 1` further down therefore ask whether there is a header.
  std::size_t first = 0;
  const bool header =
      how.firstRow == FirstRow::detect
          ? std::none_of(rows[0].fields.begin(), rows[0].fields.end(),
                         [](const Field& f) {
                           // One number in the first row is enough to make it a row of values, so
                           // "X,2" is not a header. A spreadsheet's text cell doesn't count as a
                           // number even if it holds digits.
                           return f.cell == Field::Cell::number ||
                                  (f.cell == Field::Cell::csv && looksNumeric(f.text));
                         })
          : how.firstRow == FirstRow::header;
  if (header) {
    for (const Field& f : rows[0].fields) table.names.push_back(f.text);
    table.headerLine = rows[0].line;
    first = 1;
  }
  if (first == rows.size()) {
    problem = _("the file holds no rows of values");
    return false;
  }
  if (rows.size() - first > csvRowLimit) {
    // Names the first row beyond the limit, which is where the user has to cut the table.
    problem = lineText(rows[first + csvRowLimit].line) + ": " +
              fillIn(_("more than {0} points (a data set holds at most {0})"),
                     {std::to_string(csvRowLimit)});
    return false;
  }

  if (commaFile && how.decimal == DecimalSign::comma) {
    // Unquoted decimal commas between commas: two fields a value, when every
    // row has twice the values the header names (4 or 8 without one).
    const std::size_t fields = rows[first].fields.size();
    // Under a header "X,Y" the row "1,1,0,22" has 4 fields for 2 names and so is taken as the
    // pairs 1,1 and 0,22.
    const bool twice = first == 1 ? fields == 2 * table.names.size() : fields == 4 || fields == 8;
    const bool pairs = twice && std::all_of(rows.begin() + static_cast<long>(first), rows.end(),
                                            [&](const Row& row) {
                                              // A quoted field already holds a whole value, so one
                                              // of them anywhere, or one row of another width,
                                              // stops the pairing for all rows.
                                              return row.fields.size() == fields && !anyQuoted(row);
                                            });
    if (pairs)
      for (std::size_t r = first; r < rows.size(); ++r) pairFields(rows[r]);
  }

  // The table's own width and names are noted after pairing, so that they count values, and before
  // chooseColumns narrows them.
  table.fileColumns = static_cast<int>(rows[first].fields.size());
  table.fileNames = table.names;
  if (how.columns.given && !chooseColumns(rows, first, how.columns, table, problem)) return false;

  const std::size_t columns = rows[first].fields.size();
  // Comes before the checks below because "1,5,2,5" under "X,Y" has an allowed width of 4 and
  // would only be refused for the count of names, which hides the cause.
  if (first == 1 && commaFile && columns == 2 * table.names.size() &&
      how.decimal != DecimalSign::comma && !how.columns.given) {
    problem = lineText(rows[first].line) + ": " +
              fillIn(_("{0} under a header of {1} names: with commas between values, decimal "
                       "commas split each value in two (1,5 reads as 1 and 5); --decimal-comma "
                       "reads each two as one value"),
                     {valuesText(columns), std::to_string(table.names.size())});
    return false;
  }
  if (columns != 2 && columns != 4) {
    problem = lineText(rows[first].line) + ": " +
              fillIn(_("{0}; a row holds 2 (X, Y) or 4 (X, eX, Y, eY)"), {valuesText(columns)}) +
              (commaFile ? _(commaHint) : "") + (columns > 4 ? _(columnsHint) : "");
    return false;
  }
  table.columns = static_cast<int>(columns);
  // Without a choice of columns, four of them mean that both errors are the table's own; with a
  // choice, chooseColumns has already set the two flags.
  if (!how.columns.given) table.eXColumn = table.eYColumn = columns == 4;
  if (first == 1 && table.names.size() != columns) {
    problem = lineText(rows[0].line) + ": " +
              fillIn(_("the header has {0} names, the rows {1}"),
                     {std::to_string(table.names.size()), valuesText(columns)});
    return false;
  }
  // The value loop below indexes each row up to `columns`, so no shorter row may get past this.
  for (std::size_t r = first; r < rows.size(); ++r)
    if (rows[r].fields.size() != columns) {
      problem = lineText(rows[r].line) + ": " +
                fillIn(_("{0} where the first row has {1}"),
                       {valuesText(rows[r].fields.size()), std::to_string(columns)}) +
                (commaFile ? _(commaHint) : "");
      return false;
    }
  // The flags are asked and not the width: a four-column choice with eX as none has no eX column,
  // so an error given for X may still fill it.
  if ((how.eX.given && table.eXColumn) || (how.eY.given && table.eYColumn)) {
    problem = table.eXColumn && table.eYColumn
                  ? _("the table has its own error columns (X, eX, Y, eY); given errors are for "
                      "a table of X and Y only")
              : table.eXColumn ? _("the table has its own eX column; --ex is for one without")
                               : _("the table has its own eY column; --ey is for one without");
    return false;
  }

  if (sheet) {
    table.decimalComma = false;  // a cell's number is written "C" style
  } else if (how.decimal == DecimalSign::detect) {
    // Looks only at the rows of values and the columns kept, so a header or a column left out has
    // no say in the decimal sign.
    if (!findDecimalSign(rows, first, table.separator, table.decimalComma, problem)) return false;
  } else {
    table.decimalComma = how.decimal == DecimalSign::comma;
  }

  // `points`, `exact`, `units`, `written` and `lines` grow together, one entry a row, so that the
  // same index means the same row in all of them.
  for (std::size_t r = first; r < rows.size(); ++r) {
    const Row& row = rows[r];
    float values[4] = {0, 0, 0, 0};
    double exact[4] = {0, 0, 0, 0}, units[4] = {0, 0, 0, 0};
    for (std::size_t c = 0; c < columns; ++c)
      if (!readValue(row.fields[c], table.decimalComma, row.line, values[c], exact[c], units[c],
                     problem))
        return false;
    if (columns == 2) {
      // Two columns are stored in the four places X, eX, Y, eY as well, with errors of 0 that a
      // given error may replace below.
      table.points.push_back({values[0], 0, values[1], 0});
      table.exact.push_back({exact[0], 0, exact[1], 0});
      table.units.push_back({units[0], 0, units[1], 0});
      table.written.push_back({row.fields[0].text, "", row.fields[1].text, ""});
    } else {
      for (std::size_t c : {1u, 3u})
        if (exact[c] < 0) {
          problem = lineText(row.line) + ": " +
                    fillIn(c == 1 ? _("the error of X, {0}, is negative; an error is 0 or more")
                                  : _("the error of Y, {0}, is negative; an error is 0 or more"),
                           {quotedForMessage(row.fields[c].text)});
          return false;
        }
      table.points.push_back({values[0], values[1], values[2], values[3]});
      table.exact.push_back({exact[0], exact[1], exact[2], exact[3]});
      table.units.push_back({units[0], units[1], units[2], units[3]});
      table.written.push_back(
          {row.fields[0].text, row.fields[1].text, row.fields[2].text, row.fields[3].text});
    }
    table.lines.push_back(row.line);
  }
  // Replaces the errors only after all the rows are read. A percentage is worked out from the
  // double of the value, and `units` and `written` keep 0 and empty text for such an error.
  if (how.eX.given || how.eY.given)
    for (std::size_t i = 0; i < table.points.size(); ++i) {
      auto& p = table.points[i];
      auto& e = table.exact[i];
      if (how.eX.given) p[1] = givenError(how.eX, e[0]), e[1] = givenExactError(how.eX, e[0]);
      if (how.eY.given) p[3] = givenError(how.eY, e[2]), e[3] = givenExactError(how.eY, e[2]);
      // A fixed error was already checked when it was parsed, but a percentage can still outgrow a
      // single: 200% of 3E38 is 6E38, beyond the largest one of about 3.4E38.
      if (!std::isfinite(p[1]) || !std::isfinite(p[3])) {
        problem =
            lineText(table.lines[i]) + ": " + _("the given error is beyond the range of a single");
        return false;
      }
    }
  return true;
}

/*
 * Turns the text of a delimited table into at most 100 points of four singles, or into a message
 * saying what is wrong. readCsvTable drives the work: it settles the separator, has splitRows cut
 * the text into rows, drops blank rows, tells a header from values, settles the decimal sign and
 * converts field by field with readValue. Each step relies on the ones before it; the decimal
 * sign, for one, is judged on fields already split. The first fault ends the reading, and the
 * table may then be partly filled.
 */
#include "hosts/batch/csv_table.h"

#include <algorithm>
#include <cctype>

#include "platform/number_text.h"

namespace {

struct Field {
  std::string text;  // without its quotes, outer blanks dropped when unquoted
  // Tells an empty pair of quotes from an empty field, which matters when blank rows are dropped.
  bool quoted = false;
};

struct Row {
  int line;  // where the row begins
  std::vector<Field> fields;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(std::string_view s, char separator) {
  // A tab that separates is no blank to drop.
  auto blank = [&](char c) { return c == ' ' || (c == '\t' && separator != '\t'); };
  std::size_t from = 0, to = s.size();
  while (from < to && blank(s[from])) ++from;
  while (to > from && blank(s[to - 1])) --to;
  return std::string(s.substr(from, to - from));
}

std::string lineText(int line) { return "line " + std::to_string(line); }

std::string valuesText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " value" : " values");
}

// The separator of the first non-blank row: tab, then semicolon, then comma,
// counted outside quotes.
char findSeparator(std::string_view text) {
  bool quoted = false, tab = false, semicolon = false, comma = false, seen = false;
  for (char c : text) {
    // A doubled quote flips the state twice and so leaves it as it was.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') {
      if (seen) break;
      continue;
    }
    if (!isBlank(c)) seen = true;
    tab = tab || c == '\t';
    semicolon = semicolon || c == ';';
    comma = comma || c == ',';
  }
  // The comma comes last because it may be a decimal sign: "1,5;2,5" holds both and is split at
  // the semicolon.
  if (tab) return '\t';
  if (semicolon) return ';';
  return ',';
}

// Splits the text into rows of fields, each row with the line it begins on.
bool splitRows(std::string_view text, char separator, std::vector<Row>& rows,
               std::string& problem) {
  // `line` moves on in takeLineEnd alone, which counts breaks inside quotes too, so later rows
  // keep the number an editor shows.
  int line = 1;
  std::size_t i = 0;
  const std::size_t size = text.size();
  auto atLineEnd = [&](std::size_t at) {
    return at < size && (text[at] == '\n' || text[at] == '\r');
  };
  auto takeLineEnd = [&] {
    // CR LF is one line end, and so is a lone CR or LF.
    if (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n') ++i;
    ++i;
    ++line;
  };
  while (i < size) {
    Row row;
    row.line = line;
    for (;;) {  // one field
      Field field;
      // Blanks are skipped here just to look for an opening quote; an unquoted field starts over
      // from this position.
      std::size_t start = i;
      while (i < size && text[i] == ' ') ++i;
      if (i < size && text[i] == '"') {
        field.quoted = true;
        // Kept because a missing quote is noticed only at the end of the text, perhaps many lines
        // further on.
        const int opened = line;
        ++i;
        for (;;) {
          if (i >= size) {
            problem = lineText(opened) + ": a quote is not closed";
            return false;
          }
          if (text[i] == '"') {
            if (i + 1 < size && text[i + 1] == '"') {
              field.text += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (atLineEnd(i)) {
            field.text += '\n';
            takeLineEnd();
            continue;
          }
          field.text += text[i++];
        }
        while (i < size && text[i] != separator && isBlank(text[i])) ++i;
        if (i < size && text[i] != separator && !atLineEnd(i)) {
          problem = lineText(line) + ": text after a closing quote";
          return false;
        }
      } else {
        i = start;
        while (i < size && text[i] != separator && !atLineEnd(i)) ++i;
        field.text = trimmed(text.substr(start, i - start), separator);
      }
      row.fields.push_back(std::move(field));
      // A separator promises another field, even at the end of the line: "1,2," split at commas
      // gives three, the last one empty.
      if (i < size && text[i] == separator) {
        ++i;
        continue;
      }
      break;
    }
    if (i < size) takeLineEnd();
    rows.push_back(std::move(row));
  }
  return true;
}

bool isNonFiniteName(std::string s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.erase(0, 1);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s == "inf" || s == "infinity" || s == "nan" || s == "1.#inf" || s == "1.#ind";
}

// Written like a number (sign, digits with at most one point, exponent),
// whatever its size.
bool hasNumberShape(std::string_view s) {
  // `digits` counts both sides of the point, so "5." and ".5" pass while "." does not; "1e" fails
  // for want of exponent digits.
  std::size_t i = 0, digits = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && std::string_view("eEdD").find(s[i]) != std::string_view::npos) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == s.size();
}

// Whether a field could be a value under either decimal sign.
bool looksNumeric(const std::string& s) {
  // Counted as numeric so that a first row holding nan is not taken for a header; readValue then
  // refuses it with its own message.
  if (isNonFiniteName(s)) return true;
  std::string comma = s;
  std::replace(comma.begin(), comma.end(), ',', '.');
  return hasNumberShape(s) || hasNumberShape(comma);
}

std::string quotedForMessage(const std::string& s) {
  std::string shown = s.size() > 40 ? s.substr(0, 40) + "..." : s;
  // A quoted field may hold line breaks; the message stays on one line.
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  return "\"" + shown + "\"";
}

bool readValue(const Field& field, bool decimalComma, int line, float& value,
               std::string& problem) {
  const std::string& s = field.text;
  const std::string where = lineText(line) + ": ";
  if (s.empty()) {
    problem = where + "an empty value";
    return false;
  }
  if (isNonFiniteName(s)) {
    problem = where + quotedForMessage(s) + " is not a finite number";
    return false;
  }
  std::string decimal = s;
  // Looked for before the shape is checked, so that "1,5" in a file with decimal points gets the
  // message about the decimal sign.
  const char wrongSign = decimalComma ? '.' : ',';
  if (decimal.find(wrongSign) != std::string::npos) {
    problem = where + quotedForMessage(s) + " is not a number (the file writes decimal " +
              (decimalComma ? "commas)" : "points)");
    return false;
  }
  if (decimalComma) std::replace(decimal.begin(), decimal.end(), ',', '.');
  if (!hasNumberShape(decimal)) {
    problem = where + quotedForMessage(s) + " is not a number";
    return false;
  }
  if (!pc::parseNumberItem(decimal, value)) {
    problem = where + quotedForMessage(s) + " is beyond the range of a single";
    return false;
  }
  return true;
}

}  // namespace

bool readCsvTable(std::string_view text, const CsvReading& how, CsvTable& table,
                  std::string& problem) {
  table = CsvTable{};
  // Left in place, the mark would become part of the first field and spoil the number or column
  // name there.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  table.separator = how.separator ? how.separator : findSeparator(text);
  std::vector<Row> rows;
  if (!splitRows(text, table.separator, rows, problem)) return false;
  // A row of blanks is a blank line, and so is one of separators only (a
  // spreadsheet's empty row); a pair of quotes is an empty value.
  std::erase_if(rows, [](const Row& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const Field& f) { return f.text.empty() && !f.quoted; });
  });
  if (rows.empty()) {
    problem = "the file holds no rows of values";
    return false;
  }

  // One numeric field is enough to make the first row data: "X,2" is no header, and its X is
  // refused later as not a number.
  std::size_t first = 0;
  if (std::none_of(rows[0].fields.begin(), rows[0].fields.end(),
                   [](const Field& f) { return looksNumeric(f.text); })) {
    for (const Field& f : rows[0].fields) table.names.push_back(f.text);
    first = 1;
  }
  if (first == rows.size()) {
    problem = "the file holds no rows of values";
    return false;
  }
  if (rows.size() - first > csvRowLimit) {
    // Names the first row too many: with a header, rows[1 + 100] is the 101st point.
    problem = lineText(rows[first + csvRowLimit].line) + ": more than " +
              std::to_string(csvRowLimit) + " points (a data set holds at most " +
              std::to_string(csvRowLimit) + ")";
    return false;
  }

  // The first row of values sets the count that the header and the later rows must match.
  const std::size_t columns = rows[first].fields.size();
  if (columns != 2 && columns != 4) {
    problem = lineText(rows[first].line) + ": " + valuesText(columns) +
              "; a row holds 2 (X, Y) or 4 (X, eX, Y, eY)";
    return false;
  }
  table.columns = static_cast<int>(columns);
  if (first == 1 && table.names.size() != columns) {
    problem = lineText(rows[0].line) + ": the header has " + std::to_string(table.names.size()) +
              " names, the rows " + valuesText(columns);
    return false;
  }

  table.decimalComma = how.decimalComma;
  if (!how.decimalComma) {
    // The header is left out of the search, so a point in a column name does not count. Values
    // "1,5" and "2.5" together settle on points, and "1,5" is then refused.
    bool comma = false, point = false;
    for (std::size_t r = first; r < rows.size(); ++r)
      for (const Field& f : rows[r].fields) {
        comma = comma || f.text.find(',') != std::string::npos;
        point = point || f.text.find('.') != std::string::npos;
      }
    table.decimalComma = comma && !point;
  }

  for (std::size_t r = first; r < rows.size(); ++r) {
    const Row& row = rows[r];
    if (row.fields.size() != columns) {
      problem = lineText(row.line) + ": " + valuesText(row.fields.size()) +
                " where the first row has " + std::to_string(columns);
      return false;
    }
    float values[4] = {0, 0, 0, 0};
    for (std::size_t c = 0; c < columns; ++c)
      if (!readValue(row.fields[c], table.decimalComma, row.line, values[c], problem)) return false;
    // Two columns are X and Y, with zero errors filled in: "1.5;2" is stored as {1.5, 0, 2, 0}.
    if (columns == 2)
      table.points.push_back({values[0], 0, values[1], 0});
    else
      table.points.push_back({values[0], values[1], values[2], values[3]});
  }
  return true;
}

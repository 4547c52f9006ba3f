// A sheet read as a CSV table is: its header, its values, its refusals.
#include "labdata/spreadsheet_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/archive_maker.h"

namespace {

// Builds a cell with its value in the office:value attribute alone and no paragraph of text, so a
// reader must take numbers from the attribute. The argument goes into the markup as it stands,
// unescaped.
std::string number(const char* v) {
  return std::string("<table:table-cell office:value-type=\"float\" office:value=\"") + v + "\"/>";
}

// Here the content is the paragraph itself, so text("1") looks like a number but is still a text
// cell.
std::string text(const char* t) {
  return std::string("<table:table-cell office:value-type=\"string\"><text:p>") + t +
         "</text:p></table:table-cell>";
}

std::string row(const std::string& cells) {
  return "<table:table-row>" + cells + "</table:table-row>";
}

// An empty argument gives a table without rows, which the "nothing" case uses.
std::string sheetOf(const std::string& rows) {
  return makeOds("<table:table table:name=\"Hoja1\">" + rows + "</table:table>");
}

TEST(SpreadsheetTable, HeaderValuesAndRefusals) {
  // A row whose one cell holds a single space. Placed between two rows of values it must not stop
  // the read, unlike an empty cell beside a number.
  const std::string blankRow =
      row("<table:table-cell office:value-type=\"string\"><text:p> "
          "</text:p></table:table-cell>");
  const struct {
    const char* what;
    std::string rows;
    const char* problem;  // empty: read, its first point (1, 2)
    // Size of the header expected after a successful read; the refused cases never compare it.
    std::size_t names;
  } cases[] = {
      {"a header of text cells, even of digits",
       row(text("1") + text("2")) + row(number("1") + number("2")) + blankRow +
           row(number("3") + number("4")),
       "", 2},
      {"no header", row(number("1") + number("2")), "", 0},
      {"a text cell where a value is",
       row(number("1") + number("2")) + row(text("1,5") + number("2")),
       "line 2: \"1,5\" is a text cell, not a number", 0},
      {"a date", row(number("1") + "<table:table-cell office:value-type=\"date\"/>"),
       "line 1: a cell holds a date, not a number", 0},
      {"an empty cell among values",
       row(number("1") + number("2")) + row("<table:table-cell/>" + number("4")),
       "line 2: an empty value", 0},
      {"too many columns", row(number("1") + number("2") + number("3")),
       "line 1: 3 values; a row holds 2 (X, Y) or 4", 0},
      {"nothing", "", "the file holds no rows of values", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CsvTable table;
    std::string problem;
    const bool read = readSpreadsheetTable(sheetOf(c.rows), {}, table, problem);
    // An empty expected problem means the read must succeed, so a wrong outcome either way fails
    // here.
    EXPECT_EQ(read, !*c.problem) << problem;
    if (read) {
      EXPECT_EQ(table.names.size(), c.names);
      EXPECT_EQ(table.points[0][0], 1);
      // The second value of a two-column row lands in slot 2, not slot 1.
      EXPECT_EQ(table.points[0][2], 2);
      EXPECT_EQ(table.separator, 0);
      EXPECT_FALSE(table.decimalComma);
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
  }
}

// More rows than a data set holds, far down a sheet with gaps: refused by the
// sheet's row.
TEST(SpreadsheetTable, TooManyRowsByTheSheetsRow) {
  // The repeat counts decide the line in the message: the header is row 1, the gap covers rows 2
  // to 10, and the values start at row 11. A hundred points reach row 110, so the first one too
  // many is at row 111.
  std::string rows = row(text("t") + text("h")) +
                     "<table:table-row table:number-rows-repeated=\"9\"><table:table-cell/>"
                     "</table:table-row>";
  rows += "<table:table-row table:number-rows-repeated=\"500\">" + number("1") + number("2") +
          "</table:table-row>";
  CsvTable table;
  std::string problem;
  EXPECT_FALSE(readSpreadsheetTable(sheetOf(rows), {}, table, problem));
  EXPECT_EQ(problem, "line 111: more than 100 points (a data set holds at most 100)");
}

}  // namespace

// Choosing X, eX, Y and eY among a table's columns.
#include "labdata/column_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "labdata/csv_table.h"

namespace {

// Tests choosing columns in two steps: parseColumnChoice reads the text into a ColumnChoice
// without seeing a table, then resolveColumnChoice matches it against the header names and column
// count. The second test passes the parsed choice to readCsvTable inside a CsvReading.
const std::vector<std::string> phyphox = {"Time (s)", "Acceleration x (m/s^2)",
                                          "Acceleration y (m/s^2)", "Acceleration z (m/s^2)",
                                          "Absolute acceleration (m/s^2)"};

TEST(ColumnChoice, ByNumberOrNameOrNone) {
  const struct {
    const char* text;
    // Zero-based, in the order X, eX, Y, eY, with -1 for "-": "1,-,2,-" gives {0, -1, 1, -1}.
    std::array<int, 4> index;  // {-9}: refused
    const char* why;
  } cases[] = {
      {"1,-,2,-", {0, -1, 1, -1}, ""},
      {" Time (s) , - , Absolute acceleration (m/s^2),5", {0, -1, 4, 4}, ""},
      {"5,4,3,2", {4, 3, 2, 1}, ""},
      {"1,-,6,-", {-9}, "--columns: Y is column 6, but the table has columns 1 to 5"},
      {"0,-,1,-", {-9}, "--columns: X is column 0"},
      {"1,-,Speed,-",
       {-9},
       "--columns: the header has no column \"Speed\"; its names: \"Time (s)\""},
      {"time (s),-,2,-", {-9}, "no column \"time (s)\""},
      {"-,-,2,-", {-9}, "--columns: X is a column of the table; only EX and EY may be -"},
      {"1,2,3", {-9}, "--columns wants four columns X,EX,Y,EY"},
      {"1,,2,-", {-9}, "--columns wants four columns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ColumnChoice choice;
    std::string why;
    std::array<int, 4> index{};
    // The && stops at the first refusal, so why keeps the message of the step that failed.
    const bool chosen = parseColumnChoice(c.text, choice, why) &&
                        resolveColumnChoice(choice, phyphox, phyphox.size(), index, why);
    // {-9} sets only the first element and leaves the others 0, so index[0] alone tells a refusal.
    EXPECT_EQ(chosen, c.index[0] != -9) << why;
    if (chosen) {
      EXPECT_EQ(index, c.index);
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
  }
  ColumnChoice choice;
  std::string why;
  std::array<int, 4> index{};
  ASSERT_TRUE(parseColumnChoice("a,-,2,-", choice, why));
  // Three columns but no names: a number could still be resolved here, a name cannot.
  EXPECT_FALSE(resolveColumnChoice(choice, {}, 3, index, why));
  EXPECT_NE(why.find("the table has no header of names"), std::string::npos);
  // "a" heads columns 1 and 3, so the name does not settle which is meant.
  EXPECT_FALSE(resolveColumnChoice(choice, {"a", "b", "a"}, 3, index, why));
  EXPECT_NE(why.find("the header names two columns \"a\""), std::string::npos);
}

// In a CSV table: the other columns left unread, the names following the
// columns, a column chosen as none given its error.
TEST(ColumnChoice, ReadsTheChosenColumnsOfATable) {
  CsvReading how;
  std::string why;
  ASSERT_TRUE(parseColumnChoice("t,-,a,-", how.columns, why));
  CsvTable table;
  // The note column holds text and an empty cell; the rows still read because it was not chosen.
  ASSERT_TRUE(readCsvTable("t,note,a,b,c\n0,first,9.8,1,2\n0.5,,9.7,1,2\n", how, table, why))
      << why;
  EXPECT_EQ(table.columns, 2);
  EXPECT_EQ(table.fileColumns, 5);
  EXPECT_EQ(table.names, (std::vector<std::string>{"t", "a"}));
  EXPECT_EQ(table.fileNames.size(), 5u);
  ASSERT_EQ(table.points.size(), 2u);
  EXPECT_EQ(table.points[1][0], 0.5f);
  // Y stays in slot 2 of a point even when only two columns are read.
  EXPECT_EQ(table.points[1][2], 9.7f);

  ASSERT_TRUE(parseColumnChoice("1,-,3,4", how.columns, why));
  // The choice leaves eX as "-", so the given 0.01 fills slot 1 of each point, and columns counts
  // 4 with an empty name for eX.
  ASSERT_TRUE(parseGivenError("0.01", how.eX, why));
  ASSERT_TRUE(readCsvTable("t,note,a,ea,c\n0,first,9.8,0.1,2\n0.5,,9.7,0.2,2\n", how, table, why))
      << why;
  EXPECT_EQ(table.columns, 4);
  EXPECT_EQ(table.names, (std::vector<std::string>{"t", "", "a", "ea"}));
  EXPECT_EQ(table.points[1][1], 0.01f);
  EXPECT_EQ(table.points[1][3], 0.2f);
  // Column 4 is still chosen as eY, so a given eY now conflicts with it.
  how.eY = how.eX;
  EXPECT_FALSE(readCsvTable("t,note,a,ea,c\n0,first,9.8,0.1,2\n", how, table, why));
  EXPECT_EQ(why, "the table has its own eY column; --ey is for one without");

  // Drops the choice and both given errors, so the five columns meet the plain rule of 2 or 4.
  how = CsvReading{};
  EXPECT_FALSE(readCsvTable("t;a;b;c;d\n0;1;2;3;4\n", how, table, why));
  EXPECT_EQ(why,
            "line 2: 5 values; a row holds 2 (X, Y) or 4 (X, eX, Y, eY); --columns X,EX,Y,EY "
            "chooses the columns to read");
  EXPECT_EQ(table.fileColumns, 5);  // for a dialog to offer the choice
  EXPECT_EQ(table.fileNames.size(), 5u);
}

}  // namespace

// Reading measurement tables as loggers and spreadsheets export them.
#include "hosts/batch/csv_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Flavour {
  const char* name;
  const char* text;
  char separator;
  bool decimalComma;
  bool header;
};

// The same three points, (0, 0.125), (1.5, 2.75) and (-3, 4100), as different
// programs write them.
const Flavour flavours[] = {
    {"comma and point", "X,Y\n0,0.125\n1.5,2.75\n-3,4.1e3\n", ',', false, true},
    {"semicolon and comma, CR LF, quoted header",
     "\"Tiempo (s)\";\"Tension (V)\"\r\n0,000000000E0;1,25E-1\r\n1,5;2,75\r\n-3;4,1E3\r\n", ';',
     true, true},
    {"tab, no header, blank lines", "\n0\t.125\n\n1.5\t2.75\n  \n-3\t4100\n\n", '\t', false, false},
    {"quoted values with decimal commas among commas",
     "\xEF\xBB\xBF\"0\",\"0,125\"\n\"1,5\",\"2,75\"\n\"-3\",\"4100\"\n", ',', true, false},
    {"semicolons, points, spreadsheet's empty rows", "t;V\n0;.125\n1.5;2.75\n;\n-3;4100\n;\n", ';',
     false, true},
    {"D exponent, blanks around fields, no final line end", " 0 , 1.25D-1\n1.5 ,2.75\n-3, 4.1E+3",
     ',', false, false},
};

TEST(CsvTable, EveryFlavourReadsTheSamePoints) {
  for (const Flavour& f : flavours) {
    SCOPED_TRACE(f.name);
    CsvTable table;
    std::string problem;
    ASSERT_TRUE(readCsvTable(f.text, {}, table, problem)) << problem;
    EXPECT_EQ(table.separator, f.separator);
    EXPECT_EQ(table.decimalComma, f.decimalComma);
    EXPECT_EQ(table.names.empty(), !f.header);
    EXPECT_EQ(table.columns, 2);
    ASSERT_EQ(table.points.size(), 3u);
    const float expected[3][2] = {{0, 0.125f}, {1.5f, 2.75f}, {-3, 4100}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(table.points[i][0], expected[i][0]);
      EXPECT_EQ(table.points[i][1], 0);
      EXPECT_EQ(table.points[i][2], expected[i][1]);
      EXPECT_EQ(table.points[i][3], 0);
    }
  }
}

TEST(CsvTable, HeaderNamesAndFourColumns) {
  CsvTable table;
  std::string problem;
  ASSERT_TRUE(readCsvTable("\"I \"\"A\"\"\";eI;\"U; V\";eU\n1;0,1;2,1;0,2\n3;0,1;6,5;0,3\n", {},
                           table, problem))
      << problem;
  EXPECT_EQ(table.names, (std::vector<std::string>{"I \"A\"", "eI", "U; V", "eU"}));
  ASSERT_EQ(table.columns, 4);
  ASSERT_EQ(table.points.size(), 2u);
  EXPECT_EQ(table.points[1][0], 3);
  EXPECT_EQ(table.points[1][1], 0.1f);
  EXPECT_EQ(table.points[1][2], 6.5f);
  EXPECT_EQ(table.points[1][3], 0.3f);
}

TEST(CsvTable, GivenSeparatorAndDecimalCommaWin) {
  CsvTable table;
  std::string problem;
  // Without being told, "1,5" in a comma file is two values.
  CsvReading how;
  how.separator = ';';
  how.decimalComma = true;
  ASSERT_TRUE(readCsvTable("1,5;2\n3;4,25\n", how, table, problem)) << problem;
  EXPECT_EQ(table.points[0][0], 1.5f);
  EXPECT_EQ(table.points[1][2], 4.25f);
  // A decimal point is then no number.
  EXPECT_FALSE(readCsvTable("1,5;2\n3;4.25\n", how, table, problem));
  EXPECT_EQ(problem, "line 2: \"4.25\" is not a number (the file writes decimal commas)");
}

struct Refusal {
  const char* text;
  const char* problem;
};

std::string hundredAndOneRows() {
  std::string text = "X;Y\n";
  for (int i = 0; i < 101; ++i) text += std::to_string(i) + ";1\n";
  return text;
}

TEST(CsvTable, RefusalsNameTheLine) {
  const std::string tooMany = hundredAndOneRows();
  const Refusal refusals[] = {
      {tooMany.c_str(), "line 102: more than 100 points (a data set holds at most 100)"},
      {"1,2\n3,4,5\n", "line 2: 3 values where the first row has 2"},
      {"1,2,3\n", "line 1: 3 values; a row holds 2 (X, Y) or 4 (X, eX, Y, eY)"},
      {"X,Y,Z\n1,2\n", "line 1: the header has 3 names, the rows 2 values"},
      {"1;2\n\n3;abc\n", "line 3: \"abc\" is not a number"},
      {"1;2\n3;\n", "line 2: an empty value"},
      {"1;2\n3;\"\"\n", "line 2: an empty value"},
      {"1,2\n3,inf\n", "line 2: \"inf\" is not a finite number"},
      {"1,2\n-NaN,3\n", "line 2: \"-NaN\" is not a finite number"},
      {"1,2\n3,1e39\n", "line 2: \"1e39\" is beyond the range of a single"},
      {"1;2\n3;-4,5E+38\n", "line 2: \"-4,5E+38\" is beyond the range of a single"},
      {"1,2\n3.5.1,2\n", "line 2: \"3.5.1\" is not a number"},
      {"1,2\n1.5;3\n", "line 2: 1 value where the first row has 2"},
      {"a,b\n1,\"2\n3,4\n", "line 2: a quote is not closed"},
      {"1,\"2\"x\n", "line 1: text after a closing quote"},
      {"", "the file holds no rows of values"},
      {"X;Y\n\n", "the file holds no rows of values"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.text);
    CsvTable table;
    std::string problem;
    EXPECT_FALSE(readCsvTable(r.text, {}, table, problem));
    EXPECT_EQ(problem, r.problem);
  }
}

TEST(CsvTable, AHundredRowsFit) {
  std::string text = hundredAndOneRows();
  text.erase(text.rfind("100;1\n"));
  CsvTable table;
  std::string problem;
  ASSERT_TRUE(readCsvTable(text, {}, table, problem)) << problem;
  EXPECT_EQ(table.points.size(), 100u);
}

}  // namespace

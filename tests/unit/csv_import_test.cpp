// A CSV table's bytes as the data set, without files or the process.
#include "labdata/csv_import.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/number_text.h"

namespace {

TEST(CsvImport, FillsTheDataSetItIsGiven) {
  CsvImport how;
  std::string why;
  ASSERT_TRUE(parseGivenError("2%", how.reading.eY, why));
  DataSet into{};
  into.titlesAsked = 1;  // emptied first
  ASSERT_TRUE(importCsv("Tiempo (s);Tensi\xF3n (V)\n0;1,5\n2;-4\n", how, into, why)) << why;
  EXPECT_EQ(into.N, 2);
  EXPECT_EQ(into.X[2], 2);
  EXPECT_EQ(into.Y[1], 1.5f);
  EXPECT_EQ(into.eY[2], static_cast<float>(4 * 2.0 / 100));
  EXPECT_EQ(into.eX[1], 0);
  EXPECT_EQ(into.ordinateTitle, "Tensi\xA2n (V)");  // ó in the PC's set
  EXPECT_EQ(into.abscissaTitle, "Tiempo (s)");
  EXPECT_EQ(into.graphTitle, ".");
  EXPECT_EQ(into.titlesAsked, 0);
  // Every point with half its error rectangle, and 0.
  EXPECT_EQ(into.xMin, 0);
  EXPECT_EQ(into.xMax, 2);
  EXPECT_EQ(into.yMin, -5);
  EXPECT_EQ(into.yMax, 2);
}

struct RangeCase {
  const char* what;
  std::string xColumn;  // a value a row, each beside Y = 1, 2, ...
  float xMin, xMax;
};

TEST(CsvImport, RangesTakeIn0UnlessTheValuesLieFarFromIt) {
  const RangeCase cases[] = {
      {"near 0", "0.01\n0.1\n", 0, 0.1f},
      {"negative, near 0", "-3\n-0.5\n", -5, 0},
      {"either side", "-30\n45\n", -50, 50},
      // Spread a sixth or more of the distance from 0: 0 is still taken in.
      {"kelvin", "293\n353\n", 0, 500},
      // Farther: the ends close round the values, in steps of 1, 2 or 5.
      {"years", "2015\n2016\n2024\n", 2015, 2024},
      {"pascals", "101000\n101350\n102000\n", 101000, 102000},
      {"pascals off the step", "101013\n101977\n", 101000, 102000},
      {"below 0", "-102000\n-101000\n", -102000, -101000},
      {"all the same", "2020\n2020\n", 0, 5000},
      // Ends a data file's seven-digit text keeps apart: steps no finer than
      // the sixth figure.
      {"a single's last digits", "16777216\n16777218\n16777220\n", 16777200, 16777300},
  };
  for (const RangeCase& c : cases) {
    CsvImport how;
    std::string rows, why;
    int y = 0;
    for (std::size_t at = 0; at < c.xColumn.size(); at = c.xColumn.find('\n', at) + 1)
      rows +=
          c.xColumn.substr(at, c.xColumn.find('\n', at) - at) + ";" + std::to_string(++y) + "\n";
    DataSet into{};
    ASSERT_TRUE(importCsv(rows, how, into, why)) << c.what << ": " << why;
    EXPECT_EQ(into.xMin, c.xMin) << c.what;
    EXPECT_EQ(into.xMax, c.xMax) << c.what;
    for (const float end : {into.xMin, into.xMax, into.yMin, into.yMax}) {
      float back = 0;
      EXPECT_TRUE(pc::parseNumberItem(pc::numberString(end), back) && back == end)
          << c.what << ": " << end << " as a data file writes it";
    }
  }
  // Half of each error on either side: X 2015..2024 ± 0.5, Y 9.27..29.76 ± 0.5.
  CsvImport how;
  DataSet into{};
  std::string why;
  ASSERT_TRUE(importCsv("2015;1;9.27;1\n2024;1;29.76;1\n", how, into, why)) << why;
  EXPECT_EQ(into.xMin, 2014);
  EXPECT_EQ(into.xMax, 2025);
  EXPECT_EQ(into.yMin, 0);
  EXPECT_EQ(into.yMax, 50);
}

TEST(CsvImport, TitlesFromTheOptionFirst) {
  CsvImport how;
  how.titles = "U (V),,Ohm";
  how.ranges = AxisRanges{-1, 1, -2, 2};
  DataSet into{};
  std::string why;
  ASSERT_TRUE(importCsv("I;U\n1;2\n3;4\n", how, into, why)) << why;
  EXPECT_EQ(into.ordinateTitle, "U (V)");
  EXPECT_EQ(into.abscissaTitle, "I");
  EXPECT_EQ(into.graphTitle, "Ohm");
  EXPECT_EQ(into.yMin, -1);
  EXPECT_EQ(into.xMax, 2);
}

TEST(CsvImport, RefusesWhatADataFileCannotCarry) {
  const std::string longName(256, 'a');
  struct Case {
    std::string bytes, titles, refusal;
  };
  const Case cases[] = {
      {"I;" + longName + "\n1;2\n", "",
       "the Y title (line 1): \"" + std::string(40, 'a') +
           "...\" is longer than the 255 characters a title may have"},
      {"\nI;U (\xE2\x82\xAC)\n1;2\n", "",
       "the Y title (line 2): \"U (\xE2\x82\xAC)\" has a character the PC's character set lacks "
       "(\xE2\x82\xAC)"},
      {"1;2\n", "a,\xFF,c", "the X title of --titles: \"\xEF\xBF\xBD\" is not UTF-8 text"},
      {"1;2\n", "a,b", "--titles wants three titles Y,X,G (any may be empty)"},
      {"1;2\n3;x\n", "", "line 2: \"x\" is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    CsvImport how;
    how.titles = c.titles;
    DataSet into{};
    std::string why;
    EXPECT_FALSE(importCsv(c.bytes, how, into, why));
    EXPECT_EQ(why, c.refusal);
    EXPECT_EQ(into.N, 0);
  }
}

}  // namespace

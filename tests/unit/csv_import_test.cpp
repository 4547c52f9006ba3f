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
      {"a single's last digits", "16777210\n16777220\n16777230\n", 16777200, 16777300},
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

// A data file keeps seven significant digits: every value of the table as
// it is written, moved by an offset named in its title, or refused by its
// line; --round takes seven digits, but never makes two values one.
TEST(CsvImport, KeepsEveryDigitOrRefuses) {
  struct Case {
    const char* what;
    std::string bytes;
    const char *xOffset, *yOffset;
    bool round;
    const char* refusal;  // empty: read, with these
    float X2 = 0, Y1 = 0;
    const char *xTitle = "", *yTitle = "";
  };
  const std::string steps = "X;Y\n1000000.5;1\n1000001.5;2\n1000002.5;3\n";
  const std::string pressures = "T (K);P (Pa)\n300;101325.35\n301;101662.9\n";
  const Case cases[] = {
      {"half steps at 1E6", steps, "", "", false,
       "line 2: X = 1000000.5 would be 1000000 in the data file, which keeps 7 significant digits; "
       "--x-offset 1000000 (subtracted from every X and named in its title) keeps every digit, "
       "--round takes the 7 digits"},
      {"rounded, two rows made one", steps, "", "", true,
       "line 4: X = 1000002.5 and 1000001.5 (line 3) would both be 1000002 in the data file, which "
       "keeps 7 significant digits; --x-offset 1000000 (subtracted from every X and named in its "
       "title) keeps them apart"},
      {"moved by the offset", steps, "1000000", "", false, "", 1.5f, 1, "X - 1000000", "Y"},
      {"a pressure to 0.01 Pa", pressures, "", "", false,
       "line 2: Y = 101325.35 would be 101325.4 in the data file, which keeps 7 significant "
       "digits; --y-offset 101000 (subtracted from every Y and named in its title) keeps every "
       "digit, --round takes the 7 digits"},
      {"the pressure moved", pressures, "", "101000", false, "", 301, 325.35f, "T (K)",
       "P (Pa) - 101000"},
      {"the pressure rounded", pressures, "", "", true, "", 301, 101325.35f, "T (K)", "P (Pa)"},
      {"an offset too small", pressures, "", "100", false,
       "line 2: Y = 101325.35 - 100 would be 101225.4 in the data file, which keeps 7 significant "
       "digits; --round takes the 7 digits"},
      {"a negative offset", "A\xC3\xB1o;T\n-2015;1\n-2016;2\n", "-2000", "", false, "", -16, 1,
       "A\xA4o + 2000", "T"},
      {"eight digits of an error", "1;0.12345678;2;0\n3;0;4;0\n", "", "", false,
       "line 1: eX = 0.12345678 would be .1234568 in the data file, which keeps 7 significant "
       "digits; --round takes the 7 digits"},
      {"digits the single keeps", "0.1;1e-7\n2.5E3;-3.25\n", "", "", false, "", 2500, 1e-7f, ".",
       "."},
      // Zeros a spreadsheet's format adds are digits the data file's text
      // keeps: ".1" is 0.1000000000.
      {"trailing zeros", "0.1000000000;2.50000000\n0.3;4\n", "", "", false, "", 0.3f, 2.5f, ".",
       "."},
      {"ten decimals", "0.1234567890;1\n0.3;4\n", "", "", false,
       "line 1: X = 0.1234567890 would be .1234568 in the data file, which keeps 7 significant "
       "digits; --round takes the 7 digits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvImport how;
    std::string why;
    if (*c.xOffset) {
      ASSERT_TRUE(parseOffset(c.xOffset, how.xOffset, why)) << why;
    }
    if (*c.yOffset) {
      ASSERT_TRUE(parseOffset(c.yOffset, how.yOffset, why)) << why;
    }
    how.round = c.round;
    DataSet into{};
    const bool read = importCsv(c.bytes, how, into, why);
    EXPECT_EQ(read, !*c.refusal) << why;
    if (!read) {
      EXPECT_EQ(why, c.refusal);
      continue;
    }
    EXPECT_EQ(into.X[2], c.X2);
    EXPECT_EQ(into.Y[1], c.Y1);
    EXPECT_EQ(into.abscissaTitle, c.xTitle);
    EXPECT_EQ(into.ordinateTitle, c.yTitle);
  }
  // A fit of the table itself takes its own digits.
  CsvImport fit;
  fit.forDataFile = false;
  DataSet into{};
  std::string why;
  EXPECT_TRUE(importCsv(steps, fit, into, why)) << why;
  ColumnOffset offset;
  EXPECT_FALSE(parseOffset("2015 a", offset, why));
  EXPECT_EQ(why, "\"2015 a\" is not a number to subtract, such as 2015 or 101300");
}

// Errors given as half widths or σ become the data file's full widths.
TEST(CsvImport, ErrorsBecomeFullWidths) {
  for (const auto& [name, factor] :
       {std::pair{"full-width", 1.0f}, {"half-width", 2.0f}, {"sigma", 2.0f}}) {
    SCOPED_TRACE(name);
    CsvImport how;
    std::string why;
    ASSERT_TRUE(errorsAreByName(name, how.errorsAre, why));
    DataSet into{};
    ASSERT_TRUE(importCsv("1;0,1;2;0,25\n3;0,1;4;0,25\n", how, into, why)) << why;
    EXPECT_EQ(into.eX[1], 0.1f * factor);
    EXPECT_EQ(into.eY[2], 0.25f * factor);
    ASSERT_TRUE(parseGivenError("0,05", how.reading.eY, why));
    ASSERT_TRUE(importCsv("1;2\n3;4\n", how, into, why)) << why;
    EXPECT_EQ(into.eY[1], 0.05f * factor);
  }
  ErrorsAre errorsAre;
  std::string why;
  EXPECT_FALSE(errorsAreByName("sd", errorsAre, why));
}

// Names our own tables write with a leading ' to keep spreadsheets from
// running them come back as they were; other names keep theirs.
TEST(CsvImport, TitlesWrittenAsTextComeBack) {
  CsvImport how;
  DataSet into{};
  std::string why;
  ASSERT_TRUE(importCsv("'=1+1;eX;'-5 V;eY\n1;0;2;0\n", how, into, why)) << why;
  EXPECT_EQ(into.abscissaTitle, "=1+1");
  EXPECT_EQ(into.ordinateTitle, "-5 V");
  ASSERT_TRUE(importCsv("'a;'@\n1;2\n", how, into, why)) << why;
  EXPECT_EQ(into.abscissaTitle, "'a");
  EXPECT_EQ(into.ordinateTitle, "@");
}

}  // namespace

// Reading measurement tables as loggers and spreadsheets export them.
#include "labdata/csv_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One set of points in one notation, with what the reader should find out by itself. The text
// alone goes into the read, so separator, decimalComma and header are expected results, not
// settings.
struct Flavour {
  const char* name;
  const char* text;
  char separator;
  bool decimalComma;
  // Whether the first row holds names. It is checked through table.names, which stays empty for a
  // table without a header.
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
    // The empty braces give a default CsvReading, so separator, decimal sign and header have to
    // come from the text.
    ASSERT_TRUE(readCsvTable(f.text, {}, table, problem)) << problem;
    EXPECT_EQ(table.separator, f.separator);
    EXPECT_EQ(table.decimalComma, f.decimalComma);
    EXPECT_EQ(table.names.empty(), !f.header);
    EXPECT_EQ(table.columns, 2);
    // An ASSERT, because the loop below indexes points 0 to 2 and must not run on a shorter table.
    ASSERT_EQ(table.points.size(), 3u);
    // These values are exact in binary, so plain equality holds however the text spells them:
    // 1,25E-1, 1.25D-1 and .125 all give 0.125f.
    const float expected[3][2] = {{0, 0.125f}, {1.5f, 2.75f}, {-3, 4100}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(table.points[i][0], expected[i][0]);
      // A point is laid out X, eX, Y, eY even when the table has two columns. Y therefore lands at
      // index 2, and the errors at 1 and 3 are 0.
      EXPECT_EQ(table.points[i][1], 0);
      EXPECT_EQ(table.points[i][2], expected[i][1]);
      EXPECT_EQ(table.points[i][3], 0);
    }
  }
}

// Quoting in the header and the four-column layout. The semicolon within "U; V" belongs to the
// name; if it split the field, the header would have five names over rows of four values.
TEST(CsvTable, HeaderNamesAndFourColumns) {
  CsvTable table;
  std::string problem;
  ASSERT_TRUE(readCsvTable("\"I \"\"A\"\"\";eI;\"U; V\";eU\n1;0,1;2,1;0,2\n3;0,1;6,5;0,3\n", {},
                           table, problem))
      << problem;
  // Names come out without their enclosing quotes, and a doubled quote inside stands for one, so
  // "I ""A""" with its quotes becomes I "A".
  EXPECT_EQ(table.names, (std::vector<std::string>{"I \"A\"", "eI", "U; V", "eU"}));
  ASSERT_EQ(table.columns, 4);
  ASSERT_EQ(table.points.size(), 2u);
  // The second row, 3;0,1;6,5;0,3, in the order of its columns: X, eX, Y, eY.
  EXPECT_EQ(table.points[1][0], 3);
  EXPECT_EQ(table.points[1][1], 0.1f);
  EXPECT_EQ(table.points[1][2], 6.5f);
  EXPECT_EQ(table.points[1][3], 0.3f);
}

// The first row told apart from the values: found from it, or as told.
TEST(CsvTable, FirstRowFoundOrTold) {
  const struct {
    const char* bytes;
    FirstRow firstRow;
    int headerLine;  // -1: refused
    // Rows left once the header is taken out: with FirstRow::header, the rows 1;2, 3;4 and 5;6
    // give 2 points, as 1;2 becomes the names.
    std::size_t points;
    const char* problem;
  } cases[] = {
      {"canal;canal\n1;2\n3;4\n", FirstRow::detect, 1, 2, ""},
      {"1;2\n3;4\n", FirstRow::detect, 0, 2, ""},
      // Channels named by number: only a header when told.
      {"\n1;2\n3;4\n5;6\n", FirstRow::header, 2, 2, ""},
      {"X;Y\n1;2\n", FirstRow::values, -1, 0, "line 1: \"X\" is not a number"},
      {"1;2\n", FirstRow::header, -1, 0, "the file holds no rows of values"},
  };
  for (const auto& c : cases) {
    CsvReading how;
    how.firstRow = c.firstRow;
    CsvTable table;
    std::string problem;
    const bool read = readCsvTable(c.bytes, how, table, problem);
    // headerLine doubles as the expected outcome: 0 or more means the table is read, -1 that it is
    // refused with the text in problem.
    EXPECT_EQ(read, c.headerLine >= 0) << c.bytes << problem;
    if (!read) {
      EXPECT_EQ(problem, c.problem) << c.bytes;
      continue;
    }
    EXPECT_EQ(table.headerLine, c.headerLine) << c.bytes;
    EXPECT_EQ(table.points.size(), c.points) << c.bytes;
  }
}

TEST(CsvTable, GivenSeparatorAndDecimalCommaWin) {
  CsvTable table;
  std::string problem;
  // Without being told, "1,5" in a comma file is two values.
  CsvReading how;
  // Separator and decimal sign are both told here, so 1,5;2 has to give the two values 1.5 and 2.
  how.separator = ';';
  how.decimal = DecimalSign::comma;
  ASSERT_TRUE(readCsvTable("1,5;2\n3;4,25\n", how, table, problem)) << problem;
  EXPECT_EQ(table.points[0][0], 1.5f);
  EXPECT_EQ(table.points[1][2], 4.25f);
  // A decimal point is then no number.
  EXPECT_FALSE(readCsvTable("1,5;2\n3;4.25\n", how, table, problem));
  // The message adds the convention in force, since 4.25 would look like a perfectly good number
  // to whoever wrote the file.
  EXPECT_EQ(problem, "line 2: \"4.25\" is not a number (the file writes decimal commas)");
}

struct Refusal {
  // A plain C string, which ends at its first NUL. Tables that contain a NUL byte need the
  // std::string of ByteRefusal further down.
  const char* text;
  const char* problem;
};

std::string hundredAndOneRows() {
  std::string text = "X;Y\n";
  for (int i = 0; i < 101; ++i) text += std::to_string(i) + ";1\n";
  return text;
}

// Said of a comma file whose counts of values go wrong.
#define COMMA_HINT                                                                       \
  "; with commas between values a decimal comma splits a value (1,5 reads as 1 and 5): " \
  "save the table with semicolons between values"

TEST(CsvTable, RefusalsNameTheLine) {
  // Kept in a named string because the first refusal stores its c_str(); the buffer has to live as
  // long as the loop that reads it.
  const std::string tooMany = hundredAndOneRows();
  const Refusal refusals[] = {
      {tooMany.c_str(), "line 102: more than 100 points (a data set holds at most 100)"},
      {"1,2\n3,4,5\n", "line 2: 3 values where the first row has 2" COMMA_HINT},
      {"1,2,3\n", "line 1: 3 values; a row holds 2 (X, Y) or 4 (X, eX, Y, eY)" COMMA_HINT},
      {"X,Y,Z\n1,2\n", "line 1: the header has 3 names, the rows 2 values"},
      {"1;2\n\n3;abc\n", "line 3: \"abc\" is not a number"},
      {"1;2\n3;\n", "line 2: an empty value"},
      {"1;2\n3;\"\"\n", "line 2: an empty value"},
      {"1,2\n3,inf\n", "line 2: \"inf\" is not a finite number"},
      {"1,2\n-NaN,3\n", "line 2: \"-NaN\" is not a finite number"},
      {"1,2\n3,1e39\n", "line 2: \"1e39\" is beyond the range of a single"},
      {"1;2\n3;-4,5E+38\n", "line 2: \"-4,5E+38\" is beyond the range of a single"},
      {"1,2\n3.5.1,2\n", "line 2: \"3.5.1\" is not a number"},
      {"1,2\n1.5;3\n", "line 2: 1 value where the first row has 2" COMMA_HINT},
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
    // The whole message is compared, so a change of wording in the reader has to be made here too.
    EXPECT_EQ(problem, r.problem);
  }
}

TEST(CsvTable, AHundredRowsFit) {
  std::string text = hundredAndOneRows();
  // Cuts from the last row to the end of the text. Rows 0 to 99 remain, exactly the 100 points
  // that are allowed.
  text.erase(text.rfind("100;1\n"));
  CsvTable table;
  std::string problem;
  ASSERT_TRUE(readCsvTable(text, {}, table, problem)) << problem;
  EXPECT_EQ(table.points.size(), 100u);
}

}  // namespace

namespace {

// A table in one convention or encoding, with its first two points as doubles. Unlike Flavour it
// carries its own CsvReading, because some conventions can be read only when told.
struct Reading {
  const char* name;
  std::string bytes;
  CsvReading how;
  double X1, Y1, X2, Y2;  // the first two points, exactly as written
  // The sign the reader settles on, expected even when no value has decimals: the Windows-1252
  // table of whole numbers between semicolons gives true, the tabbed UTF-16 one false.
  bool decimalComma;
};

// Sets the decimal sign alone; separator, header and encoding keep their defaults and are still
// found from the bytes.
CsvReading with(DecimalSign decimal) {
  CsvReading how;
  how.decimal = decimal;
  return how;
}

// UTF-16 little-endian with its byte order mark, from ASCII.
std::string utf16(std::string_view ascii) {
  std::string bytes = "\xFF\xFE";
  // Adds the low byte, then a zero high byte: '1' becomes 31 00. The braces build a string of two
  // characters, so the NUL is kept. Characters up to 0xFF work as well, which the header test
  // below uses for \xF3, giving U+00F3.
  for (char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

// A value that can be read just one way decides for the others. 1.234.567 has two points, so the
// point separates thousands and 1.000 is 1000; 1,25 has two decimals, so the comma is the decimal
// sign and 2,375 is 2.375. With decimal commas told in a comma file, 2,5,10,0 is joined in pairs
// to 2.5 and 10.0.
const Reading readings[] = {
    // Thousands separators: the locale's own, told by the other values or by
    // the separator when no value tells.
    {"Spanish #,##0: two groups tell",
     "1.000;1.200\n2.500;1.234.567\n",
     {},
     1000,
     1200,
     2500,
     1234567,
     true},
    {"English #,##0: quoted commas, two groups tell",
     "\"1,000\",\"1,200\"\n\"2,500\",\"1,234,567\"\n",
     {},
     1000,
     1200,
     2500,
     1234567,
     false},
    {"three decimals, told by a decimal comma",
     "1,25;2,375\n3,5;4,125\n",
     {},
     1.25,
     2.375,
     3.5,
     4.125,
     true},
    {"no thousands separator before an exponent",
     "X;Y\n1.234E3;2\n3;4\n",
     {},
     1234,
     2,
     3,
     4,
     false},
    {"Spanish decimals and groups",
     "1,23;1.500\n2,5;12.345.678\n",
     {},
     1.23,
     1500,
     2.5,
     12345678,
     true},
    {"English decimals and groups",
     "1.23,\"1,500\"\n2.5,\"12,345,678\"\n",
     {},
     1.23,
     1500,
     2.5,
     12345678,
     false},
    {"a leading 0 is no group: decimal comma", "0,250;1,000\n1;2\n", {}, 0.25, 1, 1, 2, true},
    {"told: decimal point in a semicolon file", "1.000;2\n3;4\n", with(DecimalSign::point), 1, 2, 3,
     4, false},
    {"told: decimal commas between commas, read in pairs", "X,Y\n1,1,0,22\n2,5,10,0\n",
     with(DecimalSign::comma), 1.1, 0.22, 2.5, 10.0, true},
    // Encodings.
    {"Windows-1252 header", "Tensi\xF3n (V);I (\x80)\n1;2\n3;4\n", {}, 1, 2, 3, 4, true},
    {"UTF-16 with its byte order mark",
     utf16("X\tY\r\n1.5\t2\r\n3\t4\r\n"),
     {},
     1.5,
     2,
     3,
     4,
     false},
    {"UTF-8 with its byte order mark",
     "\xEF\xBB\xBFTensi\xC3\xB3n;I\n1;2\n3;4\n",
     {},
     1,
     2,
     3,
     4,
     true},
    // Doubles beyond a single's digits.
    {"17 digits",
     "X,Y\n0.1234567890123456,2015\n2024,1e-300\n",
     {},
     0.1234567890123456,
     2015,
     2024,
     1e-300,
     false},
};

TEST(CsvTable, ReadsEachConventionAndEncoding) {
  for (const Reading& r : readings) {
    SCOPED_TRACE(r.name);
    CsvTable table;
    std::string problem;
    ASSERT_TRUE(readCsvTable(r.bytes, r.how, table, problem)) << problem;
    // The checks below index the first two rows; some tables could hold more, so this asks for at
    // least two.
    ASSERT_GE(table.exact.size(), 2u);
    EXPECT_EQ(table.decimalComma, r.decimalComma);
    // exact keeps the doubles in the same column order as points. Equality with the compiler's own
    // literals means the text has to be converted to the nearest double, down to the last of 17
    // digits.
    EXPECT_EQ(table.exact[0][0], r.X1);
    EXPECT_EQ(table.exact[0][2], r.Y1);
    EXPECT_EQ(table.exact[1][0], r.X2);
    EXPECT_EQ(table.exact[1][2], r.Y2);
    EXPECT_EQ(table.points[0][0], static_cast<float>(r.X1));
    // points holds the same value rounded to a single. A value too small for one is not refused:
    // 1e-300 becomes 0 here, while 1e39 is an error in the refusals above.
    EXPECT_EQ(table.points[1][2], static_cast<float>(r.Y2));
  }
}

TEST(CsvTable, HeaderNamesComeOutAsUtf8) {
  CsvTable table;
  std::string problem;
  // Byte 0x80 tells Windows-1252 from Latin-1: it is the euro sign in the first and a control
  // character in the second. In UTF-8 it comes out as E2 82 AC, and 0xF3 as C3 B3.
  ASSERT_TRUE(readCsvTable("Tensi\xF3n (V);I (\x80)\n1;2\n", {}, table, problem)) << problem;
  EXPECT_EQ(table.encoding, TextEncoding::windows1252);
  EXPECT_EQ(table.names, (std::vector<std::string>{"Tensi\xC3\xB3n (V)", "I (\xE2\x82\xAC)"}));
  ASSERT_TRUE(readCsvTable(utf16("Tensi\xF3n;I\n1;2\n"), {}, table, problem)) << problem;
  EXPECT_EQ(table.encoding, TextEncoding::utf16);
}

// Errors given apart from the table fill eX and eY of a two-column one. A plain number is the same
// for each row; a percentage is taken of the size of that row's value.
TEST(CsvTable, GivenErrorsForTwoColumns) {
  CsvReading how;
  std::string why;
  ASSERT_TRUE(parseGivenError("0,05", how.eX, why)) << why;
  ASSERT_TRUE(parseGivenError(" 2 %", how.eY, why)) << why;
  CsvTable table;
  std::string problem;
  ASSERT_TRUE(readCsvTable("1;-50\n3;0,1\n", how, table, problem)) << problem;
  EXPECT_EQ(table.points[0][1], 0.05f);
  EXPECT_EQ(table.points[0][3], 1.0f);  // 2 % of |-50|
  // Written as a product and then a division because exact is compared to the last bit; 0.1 * 0.02
  // may round to a different double.
  EXPECT_EQ(table.exact[1][3], 0.1 * 2 / 100);
  EXPECT_EQ(table.points[1][3], static_cast<float>(0.1 * 2 / 100));
  // The same given errors meet a table with four columns, which is refused instead of one set of
  // errors silently replacing the other.
  EXPECT_FALSE(readCsvTable("1;0,1;2;0,2\n", how, table, problem));
  EXPECT_EQ(problem,
            "the table has its own error columns (X, eX, Y, eY); given errors are for a table of X "
            "and Y only");
  // 200 % of 3e38 is 6e38, past the largest single of about 3.4e38, although 3e38 itself still
  // fits. The refusal therefore speaks of the error, not of the value.
  ASSERT_TRUE(parseGivenError("200%", how.eY, why)) << why;
  EXPECT_FALSE(readCsvTable("1;1\n2;3e38\n", how, table, problem));
  EXPECT_EQ(problem, "line 2: the given error is beyond the range of a single");
  // Negative, not a number, a percent sign with no number, too large for a single, and empty.
  for (const char* bad : {"-1", "abc", "%", "1e39", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseGivenError(bad, how.eX, why));
  }
}

TEST(CsvTable, RefusalsOfConventionsAndEncodings) {
  struct ByteRefusal {
    // A std::string so that a NUL can be part of the table. That case passes the length 9, which
    // counts the NUL and the line end after it; without a length the text would stop at 7 bytes.
    std::string bytes;
    const char* problem;
  };
  // In 1.250;2.375 and 3.500;4.125 each value has three digits after its sign, so each reads both
  // as a decimal and as thousands. The reader asks for an option instead of choosing, since a
  // wrong guess would be off by a factor of 1000.
  const ByteRefusal refusals[] = {
      {"X,Y\n1,1,0,22\n",
       "line 2: 4 values under a header of 2 names: with commas between values, decimal commas "
       "split each value in two (1,5 reads as 1 and 5); --decimal-comma reads each two as one "
       "value"},
      {"1;2,5\n0.5;3\n",
       "line 2: \"0.5\" writes a decimal point, but line 1 (\"2,5\") a decimal comma; "
       "--decimal-comma or --decimal-point says which the file writes"},
      // Three decimals or a thousands separator, whatever the separator, with a
      // header or without, unless a value tells.
      {"1.000\t2\n3\t4\n",
       "line 1: \"1.000\" is 1 with --decimal-point or 1000 with --decimal-comma (a thousands "
       "separator), and no value of the file tells which it writes"},
      {"X;Y\n1.250;2.375\n3.500;4.125\n",
       "line 2: \"1.250\" is 1.25 with --decimal-point or 1250 with --decimal-comma (a thousands "
       "separator), and no value of the file tells which it writes"},
      {"1.250;2.375\n3.500;4.125\n",
       "line 1: \"1.250\" is 1.25 with --decimal-point or 1250 with --decimal-comma (a thousands "
       "separator), and no value of the file tells which it writes"},
      {"\"1,250\",\"2,375\"\n\"3,500\",\"4,125\"\n",
       "line 1: \"1,250\" is 1.25 with --decimal-comma or 1250 with --decimal-point (a thousands "
       "separator), and no value of the file tells which it writes"},
      {"1.000,2\n3,4\n",
       "line 1: \"1.000\" is 1 with --decimal-point or 1000 with --decimal-comma (a thousands "
       "separator), and no value of the file tells which it writes"},
      {"X;eX;Y;eY\n1;0,1;2;-0,2\n",
       "line 2: the error of Y, \"-0,2\", is negative; an error is 0 or more"},
      {"1;-1;2;0\n", "line 1: the error of X, \"-1\", is negative; an error is 0 or more"},
      {"1;2,5\n12.34,5;3\n",
       "line 2: \"12.34,5\" is not a number: its thousands separators (.) are not between groups "
       "of "
       "three digits"},
      {std::string("1;2\n3;4\0\n", 9),
       "line 2: a NUL byte: the file is not text, or is UTF-16 without a byte order mark "
       "(--encoding utf-16 reads that)"},
      {"1;2\n3;\x81\n",
       "line 2: byte 0x81 has no character in Windows-1252 (--encoding latin-1 "
       "reads it as Latin-1)"},
      {"1;2\n3;\x01x\n", "line 2: \"\\x01x\" is not a number"},
  };
  for (const ByteRefusal& r : refusals) {
    SCOPED_TRACE(r.bytes);
    CsvTable table;
    std::string problem;
    EXPECT_FALSE(readCsvTable(r.bytes, {}, table, problem));
    EXPECT_EQ(problem, r.problem);
  }
  // Told UTF-8, the reader must not fall back to Windows-1252, as it does by default for the same
  // byte 0xF3 in the header test above.
  CsvReading utf8;
  utf8.encoding = TextEncoding::utf8;
  CsvTable table;
  std::string problem;
  EXPECT_FALSE(readCsvTable("X;Y\n1;2\nTensi\xF3n;4\n", utf8, table, problem));
  EXPECT_EQ(problem,
            "line 3: a byte that is not UTF-8 (--encoding windows-1252 reads a file saved "
            "as Windows-1252 or Latin-1)");
  // A byte order mark says the file is UTF-8, whatever --encoding says.
  for (const auto& [told, name] : {std::pair{TextEncoding::windows1252, "Windows-1252"},
                                   {TextEncoding::latin1, "Latin-1"},
                                   {TextEncoding::utf16, "UTF-16"}}) {
    CsvReading how;
    how.encoding = told;
    EXPECT_FALSE(readCsvTable("\xEF\xBB\xBFTensi\xC3\xB3n;I\n1;2\n", how, table, problem));
    EXPECT_EQ(problem,
              std::string("line 1: the file begins with the byte order mark of UTF-8, not ") +
                  name + " (--encoding utf-8 reads it)");
  }
  // The mark takes 2 bytes and the four characters 8. Dropping the last of the 10 leaves half a
  // character at the end.
  std::string odd = utf16("1;2\n");
  odd.pop_back();
  EXPECT_FALSE(readCsvTable(odd, {}, table, problem));
  // No encoding is told here; the byte order mark is enough for the file to be taken as UTF-16.
  EXPECT_EQ(problem, "the file ends in the middle of a UTF-16 character");
}

}  // namespace

// Data files: the lines the writer makes, byte for byte, and what the reader
// makes of files good and bad.
#include "files/data_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "table/data_set.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"
#include "tests/unit/two_point_file.h"

namespace {

// A line as the writer makes it: the value field and its blank, blanks up to the
// next multiple of 14, the text.
std::string line(const std::string& value, const std::string& text) {
  std::string out = value + " ";
  do out += ' ';
  while (out.size() % 14 != 0);
  return out + text + "\r\n";
}

std::string header() {
  return line(" 10", "Tension") + line(" 0", "Resistencia") + line(" 5", "Intensidad") +
         line(" 0", "-");
}

// A file of n points, point i being (i, .1, 2 i, .2).
std::string pointsFile(int n) {
  std::string out = header();
  for (int i = 1; i <= n; ++i) {
    out += line(" " + std::to_string(i), "x") + line(" .1", "ex") +
           line(" " + std::to_string(2 * i), "y") + line(" .2", "ey");
  }
  return out + line(" 0", "*");
}

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override { pc::closeFiles(); }
  void TearDown() override { pc::closeFiles(); }

  static std::string written(const DataSet& d) {
    pc::openForWriting("datos.dmn");
    writeDataFile(d);
    EXPECT_FALSE(pc::fileIsOpen());
    return fileContents("datos.dmn");
  }

  // Reads `bytes` as a data file into `d`; the error number raised, or 0.
  static int read(const std::string& bytes, DataSet& d) {
    std::ofstream("in.dmn", std::ios::binary) << bytes;
    pc::openForReading("in.dmn");
    const int number = failureNumber([&] { readDataFile(d); });
    if (number == 0) {
      EXPECT_FALSE(pc::fileIsOpen());
    }
    return number;
  }

  TempFolder folder_{"data-file"};
};

TEST_F(DataFileTest, TheTwoPointFileByteForByte) {
  const std::string bytes = written(twoPointSet());
  EXPECT_EQ(bytes, twoPointFile);
  EXPECT_EQ(bytes.size(), 250u);
}

// The file as written, and the same file with bare LF line ends (as an editor
// on Linux saves it), read the same.
TEST_F(DataFileTest, TheTwoPointFileReadsBack) {
  std::string lfOnly = twoPointFile;
  for (std::size_t at; (at = lfOnly.find('\r')) != std::string::npos;) lfOnly.erase(at, 1);
  for (const std::string& bytes : {std::string(twoPointFile), lfOnly}) {
    SCOPED_TRACE(bytes == lfOnly ? "LF" : "CR LF");
    DataSet d{};
    ASSERT_EQ(read(bytes, d), 0);
    const DataSet want = twoPointSet();
    EXPECT_EQ(d.N, 2);
    EXPECT_EQ(d.ordinateTitle, "Tension");
    EXPECT_EQ(d.graphTitle, "Resistencia");
    EXPECT_EQ(d.abscissaTitle, "Intensidad");
    EXPECT_EQ(d.yMax, 10);
    EXPECT_EQ(d.yMin, 0);
    EXPECT_EQ(d.xMax, 5);
    EXPECT_EQ(d.xMin, 0);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(d.X[i], want.X[i]);
      EXPECT_EQ(d.eX[i], want.eX[i]);
      EXPECT_EQ(d.Y[i], want.Y[i]);
      EXPECT_EQ(d.eY[i], want.eY[i]);
    }
    EXPECT_EQ(d.X[3], 0);  // nothing beyond the end record
  }
}

// Where the text starts depends on the length of the value field: column 15,
// or 29 when the field and its blank fill 14 positions. The reader takes every
// such line alike.
TEST_F(DataFileTest, TextFieldStartsAtTheNextZone) {
  struct Case {
    float value;
    std::string field;
    std::size_t textColumn;
  };
  const Case cases[] = {
      {-1.5f, "-1.5", 15},
      {.5f, " .5", 15},
      {1234567, " 1234567", 15},
      {1.234e-5f, " 1.234E-05", 15},
      {-1.234568e12f, "-1.234568E+12", 29},
      {1.234568e7f, " 1.234568E+07", 29},
      {3.402823e38f, " 3.402823E+38", 29},
      {-1.175494e-38f, "-1.175494E-38", 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    DataSet d = twoPointSet();
    d.yMax = c.value;
    const std::string bytes = written(d);
    const std::string want = c.field + std::string(c.textColumn - 1 - c.field.size(), ' ') +
                             "Tension\r\n" + std::string(twoPointFile).substr(23);
    EXPECT_EQ(bytes, want);
    DataSet back{};
    ASSERT_EQ(read(bytes, back), 0);
    EXPECT_EQ(back.yMax, c.value);
    EXPECT_EQ(back.ordinateTitle, "Tension");
    EXPECT_EQ(back.graphTitle, "Resistencia");
    EXPECT_EQ(back.N, 2);
  }
}

// Files that the writer does not make, and what the reader makes of them.
TEST_F(DataFileTest, OddFiles) {
  struct Case {
    const char* what;
    std::string bytes;
    int error;
    float N;                    // when there is no error
    std::vector<float> points;  // X, eX, Y, eY of points 1 and 2; 0 where left out
  };
  const std::string h = header();
  const std::string p1 =
      line(" 1", "x") + line(" .1", "ex") + line(" 2.1", "y") + line(" .2", "ey");
  const std::vector<float> point1 = {1, .1f, 2.1f, .2f};
  const std::string end = line(" 0", "*");
  const Case cases[] = {
      {"a point tagged X: dropped, but counted",
       h + p1 + line(" 3", "X") + line(" .1", "ex") + line(" 6.5", "y") + line(" .3", "ey") + end,
       0,
       2,
       {1, .1f, 2.1f, .2f, 0, .1f, 6.5f, .3f}},
      {"one point record missing",
       h + p1 + line(" 3", "x") + line(" .1", "ex") + line(" .3", "ey") + end,
       0,
       1.75f,
       {1, .1f, 2.1f, .2f, 3, .1f, 0, .3f}},
      {"the records of a point in any order",
       h + line(" .2", "ey") + line(" 9", "y") + line(" 8", "x") + line(" 7", "ex") +
           line(" 6", "ey") + end,
       0,
       1.25f,
       {0, 0, 0, .2f, 8, 7, 9, 6}},
      {"an unknown tag still counts", h + p1 + line(" 5", "note") + end, 0, 1.25f, point1},
      {"no point at all", h + end, 0, 0, {}},
      {"lines after the end record are not read", h + p1 + end + "garbage, \"\r\n", 0, 1, point1},
      {"the last line without its CR LF", h + p1 + " 0            *", 0, 1, point1},
      {"trailing blanks lost, upper case differs",
       h + line(" 1", "x ") + line(" 2", "Y") + line(" 3", "ey") + end,
       0,
       .75f,
       {1, 0, 0, 3}},
      {"no end record", h + p1, pc::err::inputPastEnd, 0, point1},
      {"ends inside the header", line(" 10", "Tension") + " 0", pc::err::inputPastEnd, 0, {}},
      {"an empty file", "", pc::err::inputPastEnd, 0, {}},
      {"ends after a value", h + " 1  ", pc::err::inputPastEnd, 0, {}},
      {"a quoted text not closed", h + " 1 \"x\r\n", pc::err::inputPastEnd, 0, {}},
      {"a value that is no number reads as 0", h + line(" abc", "x") + end, 0, .25f, {}},
      {"a bare LF ends a line too (files written on Linux)",
       h + " 7 x\n 8 ey\r\n" + end,
       0,
       .5f,
       {7, 0, 0, 8}},
      {"a tab is no blank: it stays on the tag", h + " 7 x\t\r\n" + end, 0, .25f, {}},
      {"a comma ends a value", h + " 4,x\r\n" + end, 0, .25f, {4}},
      {"commas between the items",
       " 10,Tension, 0,R, 5,I, 0,-, 1,x, 2,ey, 0,*",
       0,
       .5f,
       {1, 0, 0, 2}},
      {"a quoted tag", h + " 1 \"x\"\r\n" + end, 0, .25f, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataSet d{};
    EXPECT_EQ(read(c.bytes, d), c.error);
    pc::closeFiles();
    if (c.error == 0) {
      EXPECT_EQ(d.N, c.N);
    }
    std::vector<float> want = c.points;
    want.resize(8, 0);
    const std::vector<float> got = {d.X[1], d.eX[1], d.Y[1], d.eY[1],
                                    d.X[2], d.eX[2], d.Y[2], d.eY[2]};
    EXPECT_EQ(got, want);
  }
}

TEST_F(DataFileTest, QuotedTitleKeepsItsComma) {
  DataSet d{};
  ASSERT_EQ(read(" 10 \"Tension, V\"\r\n" + std::string(twoPointFile).substr(23), d), 0);
  EXPECT_EQ(d.ordinateTitle, "Tension, V");
  EXPECT_EQ(d.graphTitle, "Resistencia");
  EXPECT_EQ(d.N, 2);
}

// Every title the titles entry accepts reads back as it was written: one with a
// comma is written between quotes, every other one as it stands.
TEST_F(DataFileTest, TitlesWithCommasReadBack) {
  struct Case {
    std::string title;
    std::string text;  // the text field as written
  };
  const Case cases[] = {
      {"Ten,sion", "\"Ten,sion\""},
      {"Tension, V", "\"Tension, V\""},
      {",", "\",\""},
      {"  a, b  ", "\"  a, b  \""},
      {"Ten\"sion", "Ten\"sion"},
      {"Tension (V)", "Tension (V)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    DataSet d = twoPointSet();
    d.ordinateTitle = c.title;
    d.graphTitle = c.title;
    const std::string bytes = written(d);
    EXPECT_EQ(bytes.substr(0, 14 + c.text.size() + 2), line(" 10", c.text));
    DataSet back{};
    ASSERT_EQ(read(bytes, back), 0);
    EXPECT_EQ(back.ordinateTitle, c.title);
    EXPECT_EQ(back.graphTitle, c.title);
    EXPECT_EQ(back.abscissaTitle, "Intensidad");
    EXPECT_EQ(back.yMin, 0);
    EXPECT_EQ(back.N, 2);
  }
}

// The reader fills the points it is given and leaves the others as they were.
TEST_F(DataFileTest, PointsNotInTheFileStayAsTheyWere) {
  DataSet d{};
  d.X[1] = 7;
  d.X[5] = 9;
  d.N = 5;
  ASSERT_EQ(read(header() + line(" 4", "X") + line(" 0", "*"), d), 0);
  EXPECT_EQ(d.X[1], 7);
  EXPECT_EQ(d.X[5], 9);
  EXPECT_EQ(d.N, .25f);
}

TEST_F(DataFileTest, AHundredPoints) {
  DataSet d{};
  ASSERT_EQ(read(pointsFile(100), d), 0);
  EXPECT_EQ(d.N, 100);
  for (int i = 1; i <= 100; ++i) {
    ASSERT_EQ(d.X[i], i) << i;
    ASSERT_EQ(d.eX[i], .1f) << i;
    ASSERT_EQ(d.Y[i], 2 * i) << i;
    ASSERT_EQ(d.eY[i], .2f) << i;
  }
  // And the writer makes the same file of it.
  EXPECT_EQ(written(d), pointsFile(100));
}

// 120 points are 481 tagged records. The first record of point 101 is refused,
// and the reader stops there: the next item of the file is that point's eX.
TEST_F(DataFileTest, AHundredAndTwentyPointsAreRefused) {
  DataSet d{};
  EXPECT_EQ(read(pointsFile(120), d), badDataFileError);
  ASSERT_TRUE(pc::fileIsOpen());
  EXPECT_EQ(pc::fileInputNumber(), .1f);
  EXPECT_EQ(pc::fileInputText(), "ex");
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(d.X[i], i) << i;
  EXPECT_EQ(d.X[0], 0);
  EXPECT_EQ(d.eX[0], 0);
  EXPECT_EQ(d.Y[0], 0);
  EXPECT_EQ(d.eY[0], 0);
  EXPECT_EQ(d.N, 0);
}

// Nothing longer than the writer makes is taken in: a title is one typed line,
// a number field a few dozen characters, a line a value, its blanks and a
// quoted title. A longer one is refused as a bad file at once, whatever the
// size of the file.
TEST_F(DataFileTest, NothingLongerThanTheWriterMakesIsRead) {
  const std::string title(longestTitle, 't');
  const std::string digits = std::string(longestNumberField - 1, '0') + "1";
  struct Case {
    const char* what;
    std::string firstLine;
    int error;
  };
  const Case cases[] = {
      {"the longest title", line(" 10", title), 0},
      {"the longest title, quoted", line(" 10", '"' + title + '"'), 0},
      {"the longest number field", line(digits, "Tension"), 0},
      {"a title one longer", line(" 10", title + "t"), badDataFileError},
      {"a quoted title one longer", line(" 10", "\"t" + title + '"'), badDataFileError},
      {"a number field one longer", line("0" + digits, "Tension"), badDataFileError},
      {"a megabyte of title", line(" 10", std::string(1 << 20, 't')), badDataFileError},
      {"blanks without end", " 10" + std::string(1 << 20, ' ') + "Tension\r\n", badDataFileError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::closeFiles();
    DataSet d{};
    const std::string rest = header().substr(header().find('\n') + 1) + line(" 0", "*");
    EXPECT_EQ(read(c.firstLine + rest, d), c.error);
    if (c.error == 0) {
      EXPECT_EQ(d.graphTitle, "Resistencia");
      EXPECT_EQ(d.N, 0);
    }
  }

  // A gibibyte of NUL bytes (a sparse file) is one number field that never
  // ends: refused after its first few dozen bytes.
  pc::closeFiles();
  { std::ofstream("huge.dmn"); }
  ASSERT_EQ(truncate("huge.dmn", 1l << 30), 0);
  pc::openForReading("huge.dmn");
  DataSet d{};
  EXPECT_EQ(failureNumber([&] { readDataFile(d); }), badDataFileError);
}

// Records with tags of no meaning fill no point, but the table still holds no
// more than 401: the 402nd is not read.
TEST_F(DataFileTest, MoreRecordsThanTheTableHoldsAreRefused) {
  std::string bytes = header();
  for (int k = 1; k <= 410; ++k) bytes += line(" " + std::to_string(k), "note");
  bytes += line(" 0", "*");
  DataSet d{};
  EXPECT_EQ(read(bytes, d), badDataFileError);
  EXPECT_EQ(pc::fileInputNumber(), 402);
  EXPECT_EQ(d.N, 0);
  // Exactly 401, the end record included, is still a file.
  bytes = header();
  for (int k = 1; k <= 400; ++k) bytes += line(" " + std::to_string(k), "note");
  bytes += line(" 0", "*");
  pc::closeFiles();
  EXPECT_EQ(read(bytes, d), 0);
  EXPECT_EQ(d.N, 100);
}

// 102 tagged records fit the table, but 101 "ey" records would fill a point
// beyond the last slot.
TEST_F(DataFileTest, NoPointBeyondSlot100) {
  std::string bytes = header();
  for (int i = 1; i <= 101; ++i) bytes += line(" " + std::to_string(i), "ey");
  bytes += line(" 0", "*");
  DataSet d{};
  EXPECT_EQ(read(bytes, d), badDataFileError);
  EXPECT_EQ(d.eY[100], 100);
  EXPECT_EQ(d.X[0], 0);
  EXPECT_EQ(d.eX[0], 0);
  EXPECT_EQ(pc::fileInputNumber(), 0);  // the end record is still to come
}

// The five lines of an empty data set; its empty texts make the reader take
// the next line as the text, so it does not read back.
TEST_F(DataFileTest, EmptyDataSet) {
  const std::string bytes = written(DataSet{});
  EXPECT_EQ(bytes,
            line(" 0", "") + line(" 0", "") + line(" 0", "") + line(" 0", "-") + line(" 0", "*"));
  DataSet d{};
  EXPECT_EQ(read(bytes, d), pc::err::inputPastEnd);
  EXPECT_EQ(d.ordinateTitle, "0");
}

// A fractional N, as a file can give, writes the points its loop reaches.
TEST_F(DataFileTest, FractionalNWritesWholePoints) {
  DataSet d = twoPointSet();
  d.N = 1.75f;
  const std::string full = twoPointFile;
  std::size_t eightLines = 0;
  for (int i = 0; i < 8; ++i) eightLines = full.find('\n', eightLines) + 1;
  EXPECT_EQ(written(d), full.substr(0, eightLines) + line(" 0", "*"));
}

// Every kind of value and title the entries accept comes back as it went.
TEST_F(DataFileTest, RoundTrip) {
  struct Value {
    const char* typed;  // as typed at an entry
    float back;         // what a file written from it gives back
  };
  const Value values[] = {
      {"0", 0},
      {"1", 1},
      {"-1.5", -1.5f},
      {".5", .5f},
      {"-.001", -.001f},
      {"2.1", 2.1f},
      {"1234567", 1234567},
      {"-9999999", -9999999},
      {"12345678", 12345680},  // 7 digits are kept
      {"1E+07", 1e7f},
      {"1.234568E+07", 1.234568e7f},
      {"-1.2345E-04", -1.2345e-4f},
      {"6.02D23", 6.02e23f},
      {"3.402823E+38", 3.402823e38f},
      {"-3.402823E+38", -3.402823e38f},
      {"1.175494E-38", 1.175494e-38f},
      {"1E-45", 1e-45f},  // the smallest denormal
      {"3.14159265", 3.141593f},
      {"-0", 0},
      {"  +42  ", 42},
  };
  const std::string titles[] = {
      "Tension (V)",
      "\xA0ngulo",  // \xA0 á
      "Se\xA4"
      "al en \xE6s",  // \xA4 ñ, \xE6 µ
      ".",            // an answer left empty
      "a   b",
      "Valor \"bruto\"",
      "123",
      "-",
      "*",
      "x",
      std::string(70, 'W'),
      "\xC9\xCD\xBB \xB3 \xFB\xE4",  // box corners, a bar, the root and sigma
  };
  const int n = sizeof values / sizeof values[0];
  auto value = [&](int k) {
    float v = -1;
    EXPECT_TRUE(pc::parseNumberItem(values[k % n].typed, v)) << values[k % n].typed;
    return v;
  };
  const int nTitles = sizeof titles / sizeof titles[0];
  for (int t = 0; t < nTitles; ++t) {
    SCOPED_TRACE(t);
    DataSet d{};
    d.N = n;
    for (int i = 1; i <= n; ++i) {
      d.X[i] = value(i - 1);
      d.eX[i] = value(i);
      d.Y[i] = value(i + 1);
      d.eY[i] = value(i + 2);
    }
    d.yMax = value(t);
    d.yMin = value(t + 1);
    d.xMax = value(t + 2);
    d.xMin = value(t + 3);
    d.ordinateTitle = titles[t];
    d.graphTitle = titles[(t + 1) % nTitles];
    d.abscissaTitle = titles[(t + 2) % nTitles];
    DataSet back{};
    ASSERT_EQ(read(written(d), back), 0);
    EXPECT_EQ(back.N, n);
    EXPECT_EQ(back.ordinateTitle, d.ordinateTitle);
    EXPECT_EQ(back.graphTitle, d.graphTitle);
    EXPECT_EQ(back.abscissaTitle, d.abscissaTitle);
    EXPECT_EQ(back.yMax, values[t % n].back);
    EXPECT_EQ(back.yMin, values[(t + 1) % n].back);
    EXPECT_EQ(back.xMax, values[(t + 2) % n].back);
    EXPECT_EQ(back.xMin, values[(t + 3) % n].back);
    for (int i = 1; i <= n; ++i) {
      SCOPED_TRACE(values[(i - 1) % n].typed);
      EXPECT_EQ(back.X[i], values[(i - 1) % n].back);
      EXPECT_EQ(back.eX[i], values[i % n].back);
      EXPECT_EQ(back.Y[i], values[(i + 1) % n].back);
      EXPECT_EQ(back.eY[i], values[(i + 2) % n].back);
    }
  }
}

}  // namespace

// What makes a file no data file, said with its line.
#include "labdata/data_file_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/two_point_file.h"

namespace {

// Passes a file's whole bytes to dataFileProblem and compares the answer, a message naming the
// first bad line or an empty text for an accepted file. The cases spoil a good two-point file or
// supply bytes of another kind.
TEST(DataFileCheck, TheFirstLineNoDataFileHas) {
  const std::string good = twoPointFile;
  std::string manyRecords = std::string(good, 0, good.find(" 1            x"));
  for (int i = 0; i < 402; ++i) manyRecords += " 1            x\r\n";
  struct Case {
    std::string bytes, problem;
  };
  const Case cases[] = {
      {good, ""},
      {good.substr(0, good.size() - 17), "line 13: the file ends before its end record (\"0 *\")"},
      {"X;Y\n1;2\n", "line 1: \"X;Y\" where a data file's line begins with a number"},
      {" 10           Tension\r\n 0\r\n",
       "line 2: no text after the number, as a data file's line has"},
      {"\x89PNG\r\n\x1A\n",
       "line 1: \"\xEF\xBF\xBDPNG\" where a data file's line begins with a number"},
      {" 1 " + std::string(400, 'a') + "\r\n",
       "line 1: longer than any line of a data file (312 characters)"},
      {manyRecords, "line 406: more records than a data set of 100 points has"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    EXPECT_EQ(dataFileProblem(c.bytes), c.problem);
  }
}

}  // namespace

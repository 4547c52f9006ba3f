// The printed page: how the printer lays the bytes of a text job out on its
// pages.
#include "platform/printed_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PrintedPage, TextLayoutOfThePrinter) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::vector<std::u32string>> pages;
  };
  const Case cases[] = {
      {"CR LF lines, CP437 shown as Unicode",
       "\xC9\xCD\xBB\r\nma\xA4"
       "ana\r\n",
       {{U"╔═╗", U"mañana"}}},
      {"a carriage return alone overprints", "abc\rX\r\n", {{U"Xbc"}}},
      {"a line feed starts the next line at its start", "ab\ncd", {{U"ab", U"cd"}}},
      {"a page feed starts a page; none is left empty at the end",
       "uno\f\r\ndos\f",
       {{U"uno"}, {U"", U"dos"}}},
      {"other control codes print nothing",
       std::string("a\x01\x1B"
                   "b\x00"
                   "c",
                   7),
       {{U"abc"}}},
      {"tabs to the next multiple of 8, backspace steps back", "a\tb\bc", {{U"a       c"}}},
      {"column 81 goes on on the next line",
       std::string(81, 'x'),
       {{std::u32string(80, U'x'), U"x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pc::layOutTextJob(c.bytes), c.pages);
  }
  // A page holds printerLinesPerPage lines; the line feed that fills the last
  // page adds no empty page.
  std::string full;
  for (int i = 0; i < pc::printerLinesPerPage; ++i) full += "l\r\n";
  EXPECT_EQ(pc::layOutTextJob(full).size(), 1u);
  EXPECT_EQ(pc::layOutTextJob(full + "m").size(), 2u);
  EXPECT_EQ(pc::layOutTextJob(full + "m").back(), (std::vector<std::u32string>{U"m"}));
}

}  // namespace

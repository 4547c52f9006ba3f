// The class's table on paper: a row whose flags pass the paper's edge goes on
// under the flags' column, every flag whole.
#include "report/class_pages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The lines come padded to the paper's 80 columns.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(ClassTable, LongFlagsGoOnUnderTheirColumnWhole) {
  ClassEntry e;
  e.file = "ines_incompleto.dmn";
  e.N = 3;
  e.fit = ReportedFit{FitKind::york, FitKind::york, LineFit{}, 1.6, 0.04};
  e.fit->line.m = 47.5;
  e.zM = 14.1;
  e.flags.rounding = e.flags.fractionalN = e.flags.lowP = e.flags.farFromReference =
      e.flags.outlier = true;
  const std::vector<std::string> lines = linesOf(classTable({e}, 25.0, std::nullopt));
  std::size_t header = 0;
  while (header < lines.size() && lines[header].rfind("Archivo", 0) != 0) ++header;
  ASSERT_LT(header + 1, lines.size());
  const std::size_t column = lines[header].find("Marcas");
  std::string flags;
  for (std::size_t i = header + 1; i < lines.size() && lines[i].size() > column; ++i) {
    EXPECT_LE(lines[i].size(), 80u) << lines[i];
    if (i > header + 1) {
      EXPECT_EQ(lines[i].find_first_not_of(' '), column) << lines[i];
    }
    flags += (flags.empty() ? "" : " ") + lines[i].substr(column);
  }
  // CP437's "í" of "atípico" is one byte.
  EXPECT_EQ(flags, "redondeo, N no entero, p < 0.01, |z| > 3, at\xa1pico");
}

}  // namespace

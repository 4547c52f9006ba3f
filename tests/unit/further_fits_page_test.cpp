// The page of further fits goes to the printer as it is: a line longer than
// the paper's columns is broken by the printer wherever the column falls,
// often in the middle of a word.
#include "report/further_fits_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/fit_status.h"
#include "fit/compute_fit.h"
#include "hosts/batch/batch_files.h"
#include "platform/printed_page.h"
#include "table/data_set.h"
#include "tests/unit/report_points.h"

namespace {

struct PageCase {
  const char* what;
  std::vector<float> X, eX, Y, eY;
};

const PageCase cases[] = {
    {"errors given",
     {0.01f, 0.02f, 0.04f, 0.06f},
     {0.001f, 0.001f, 0.001f, 0.002f},
     {0.48f, 0.93f, 1.9f, 2.79f},
     {0.05f, 0.05f, 0.05f, 0.1f}},
    // No weighted fit, no weighted line through the origin: each says why.
    {"every error 0", {1000, 1200, 2500}, {0, 0, 0}, {1500, 1790, 3760}, {0, 0, 0}},
    {"one eY of 0", {1, 2, 3}, {0.1f, 0.1f, 0.1f}, {2.1f, 3.9f, 6.2f}, {0.2f, 0, 0.2f}},
    // The program's figures lose digits: the double fit beside them.
    {"years",
     {2015, 2016, 2017, 2018, 2019},
     {1, 1, 1, 1, 1},
     {9.27f, 12.99f, 15.13f, 16.41f, 19.19f},
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {"large and small values",
     {-3.4e30f, 1e-30f, 2.5e30f},
     {1e29f, 1e-31f, 1e29f},
     {-1.7e-20f, 3e-25f, 1.1e-20f},
     {1e-21f, 1e-26f, 1e-21f}},
};

void useCase(const PageCase& c) {
  putPoints(c.X, c.eX, c.Y, c.eY);
  dataSet.graphTitle = "Ley de Ohm";
}

TEST(FurtherFitsPage, EveryLineFitsThePaper) {
  for (const PageCase& c : cases) {
    useCase(c);
    const FitFigures faithful = shownFigures(computeFit());
    for (const FittedValues values : {FittedValues::stored, FittedValues::table}) {
      const std::string page = furtherFitsPage(faithful, dataSetMeasurements(), values);
      std::size_t from = 0;
      for (std::size_t end; (end = page.find("\r\n", from)) != std::string::npos; from = end + 2) {
        const std::string line = page.substr(from, end - from);  // CP437: a byte a column
        EXPECT_LE(line.size(), static_cast<std::size_t>(pc::printerColumns))
            << c.what << ": " << line;
      }
      EXPECT_EQ(from, page.size()) << c.what << ": every line ends in CR LF";
      // It says what it fits.
      EXPECT_NE(page.find(values == FittedValues::stored ? "de los valores guardados (7 cifras)"
                                                         : "de los valores de la tabla"),
                std::string::npos)
          << c.what;
    }
  }
}

// The page is one sheet of paper: a page longer than the printer's lines goes
// on onto a sheet of its own (and a fit added to the table without room for
// it shows here). Every data file of the tests, and the cases above.
TEST(FurtherFitsPage, EveryFixtureFitsOnePage) {
  const auto fitsOnePage = [](const std::string& what) {
    const std::string page =
        furtherFitsPage(shownFigures(computeFit()), dataSetMeasurements(), FittedValues::stored);
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = page.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_LE(lines, static_cast<std::size_t>(pc::printerLinesPerPage)) << what;
    EXPECT_EQ(pc::layOutTextJob(page).size(), 1u) << what;
  };
  for (const PageCase& c : cases) {
    useCase(c);
    fitsOnePage(c.what);
  }
  const std::filesystem::path tests = std::filesystem::path(AJUSTE_SOURCE_DIR) / "tests";
  if (!std::filesystem::is_directory(tests))
    GTEST_SKIP() << tests << " cannot be reached from here (an emulator's file system)";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tests))
    if (entry.path().extension() == ".dmn") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 10u) << "the tests' data files are found";
  for (const std::filesystem::path& file : files) {
    std::string why;
    if (loadDataFile(file.string(), why)) fitsOnePage(file.string());  // else one the tests refuse
  }
}

}  // namespace

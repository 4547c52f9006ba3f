// The page of further fits goes to the printer as it is: a line longer than
// the paper's columns is broken by the printer wherever the column falls,
// often in the middle of a word.
#include "report/further_fits_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fit/compute_fit.h"
#include "platform/printed_page.h"
#include "table/data_set.h"

namespace {

struct PageCase {
  const char* what;
  std::vector<float> X, eX, Y, eY;
};

TEST(FurtherFitsPage, EveryLineFitsThePaper) {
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
  for (const PageCase& c : cases) {
    clearDataSet();
    dataSet.graphTitle = "Ley de Ohm";
    dataSet.N = static_cast<float>(c.X.size());
    for (std::size_t i = 0; i < c.X.size(); ++i) {
      dataSet.X[i + 1] = c.X[i];
      dataSet.eX[i + 1] = c.eX[i];
      dataSet.Y[i + 1] = c.Y[i];
      dataSet.eY[i + 1] = c.eY[i];
    }
    const std::string page = furtherFitsPage(shownFigures(computeFit()));
    std::size_t from = 0;
    for (std::size_t end; (end = page.find("\r\n", from)) != std::string::npos; from = end + 2) {
      const std::string line = page.substr(from, end - from);  // CP437: a byte a column
      EXPECT_LE(line.size(), static_cast<std::size_t>(pc::printerColumns))
          << c.what << ": " << line;
    }
    EXPECT_EQ(from, page.size()) << c.what << ": every line ends in CR LF";
  }
}

}  // namespace

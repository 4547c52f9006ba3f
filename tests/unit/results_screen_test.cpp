// The results screen, run directly on a data set filled by the test: the rows
// it writes for each outcome of the fit, the menu box and its keys, and the
// screens they lead to.
#include "fit/results_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/snapshot.h"
#include "screens.h"
#include "table/data_set.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

struct Point {
  float X, eX, Y, eY;
};

void loadPoints(const std::vector<Point>& points) {
  dataSet.N = static_cast<float>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    dataSet.X[i + 1] = points[i].X;
    dataSet.eX[i + 1] = points[i].eX;
    dataSet.Y[i + 1] = points[i].Y;
    dataSet.eY[i + 1] = points[i].eY;
  }
}

const std::vector<Point> threePoints = {
    {1, 0.1f, 2, 0.2f}, {2, 0.1f, 4.5f, 0.2f}, {3, 0.1f, 5.5f, 0.2f}};

// The rows from row 1 on as the fit screen leaves them, before the menu draws its box.
void expectRows(const std::vector<std::string>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(screenRow(static_cast<int>(i) + 1), rows[i]) << "row " << i + 1;
}

class ResultsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { freshMachine(); }
  void TearDown() override { dropWaitingKeys(); }
};

TEST_F(ResultsScreenTest, ThreePointsShowSumsResultsAndR) {
  loadPoints(threePoints);
  EXPECT_EQ(fit().run, showResultsMenu);
  expectRows({
      "",         " P= 6",
      " Q= 12",   " R= 14",
      " S= 27.5", " T= 54.5",
      "",         "",
      "",         "         pendiente (M)= 1.75",
      "",         "ordenada en el origen (N)= .5",
      "",         "error de la pendiente= .3107143",
      "",         "error de la ordenada en el origen= .1875",
      "",         "coeficiente de correlacion (r)= .9707254",
      "",         "",
  });
}

TEST_F(ResultsScreenTest, NegativeValuesPutTheirSignRightAfterTheLabel) {
  loadPoints({{1, 0, -1, 0}, {2, 0, 1, 0}, {3, 0, 3, 0}});  // Y = 2X - 3
  EXPECT_EQ(fit().run, showResultsMenu);
  EXPECT_EQ(screenRow(3), " Q= 3");
  EXPECT_EQ(screenRow(12), "ordenada en el origen (N)=-3");
  EXPECT_EQ(screenRow(16), "error de la ordenada en el origen= .75");
}

TEST_F(ResultsScreenTest, NoLineShowsTheSumsWaitsForAKeyAndGoesToTheMainMenu) {
  loadPoints({{2, 0, 1, 0}, {2, 0, 5, 0}, {2, 0, 7, 0}});
  EXPECT_THROW(fit(), pc::EndOfRun);    // waits for a key
  pc::pressNamedKey(pc::NamedKey::up);  // any key will do, an arrow too
  EXPECT_EQ(fit().run, mainMenu);
  EXPECT_FALSE(pc::keyWaiting());
  expectRows({
      "",
      " P= 6",
      " Q= 13",
      " R= 12",
      " S= 26",
      " T= 75",
      "",
      "",
      "El valor RN-P² es igual a 0 por lo tanto el calculo da como resultado",
      "",
      "M=∞  N=∞  r=∞",
      "",
      "En estas condiciones NO será posible dibujar el gráfico.",
      "Posiblemente exista un error, repase la TABLA",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
  });
  EXPECT_EQ(pc::cellCode(13, 57), ' ');  // the line ends in a blank
  EXPECT_EQ(dataSet.N, 3);               // the main menu, not this screen, clears it
}

TEST_F(ResultsScreenTest, NoCorrelationShowsRAsInfinite) {
  loadPoints({{1, 0, 5, 0}, {2, 0, 5, 0}, {3, 0, 5, 0}});
  EXPECT_EQ(fit().run, showResultsMenu);
  EXPECT_EQ(screenRow(10), "         pendiente (M)= 0");
  EXPECT_EQ(screenRow(12), "ordenada en el origen (N)= 5");
  EXPECT_EQ(screenRow(18),
            "El termino NT-Q²es igual a 0 por lo tanto el coeficiente de correlacion es");
  EXPECT_EQ(screenRow(19), " r=∞");
}

// Rounding left N.R - P.P (or N.T - Q.Q) below 0: the results stand, and row 18
// says in light red why there is no r.
TEST_F(ResultsScreenTest, NegativeUnderTheRootSaysWhichTermAndShowsNoR) {
  struct Case {
    std::vector<Point> points;
    const char* row18;
  };
  const Case cases[] = {
      {{{0.1f, 0, 1, 0}, {0.1f, 0, 5, 0}, {0.1f, 0, 2, 0}},
       "El valor RN-P² es negativo por redondeo, por lo tanto r no se puede calcular"},
      {{{1, 0, 0.1f, 0}, {2, 0, 0.1f, 0}, {3, 0, 0.1f, 0}},
       "El termino NT-Q² es negativo por redondeo, por lo tanto r no se puede calcular"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row18);
    clearDataSet();
    loadPoints(c.points);
    EXPECT_EQ(fit().run, showResultsMenu);
    EXPECT_EQ(screenRow(18), c.row18);
    EXPECT_EQ(cellColour(18, 1), 12);
    EXPECT_EQ(screenRow(19), "");
    EXPECT_EQ(screenRow(10).substr(0, 23), "         pendiente (M)=");
    EXPECT_EQ(dataSet.r, 0);
  }
}

// Points whose squares are beyond the range of a single: no number is shown,
// the message says why, and the menu offers the table (and leaving) only.
TEST_F(ResultsScreenTest, BeyondSingleShowsNoNumberAndOffersOnlyTheTable) {
  loadPoints({{2e19f, 0, 1, 0}, {1, 0, 2, 0}});
  EXPECT_EQ(fit().run, showTableOnlyMenu);
  expectRows({
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "Los datos exceden el rango de la precision simple; repase la TABLA",
      "",
      "En estas condiciones NO será posible dibujar el gráfico.",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
  });
  EXPECT_EQ(cellColour(9, 1), 12);
  const std::string text = pc::screenText();
  EXPECT_EQ(text.find("Inf"), std::string::npos);
  EXPECT_EQ(text.find("NaN"), std::string::npos);

  // "C" is not offered here: it and other keys are dropped; "t" goes back to
  // the table with the points kept.
  dataSet.listingThenFit = 1;
  for (const char* key : {"c", "C", "x"}) pc::pressKey(key);
  pc::pressNamedKey(pc::NamedKey::down);
  pc::pressKey("t");
  EXPECT_EQ(showTableOnlyMenu().run, tableStep);
  EXPECT_EQ(cells(21, 30, 24), "Teclee [S]alir, [T]abla ");
  EXPECT_EQ(dataSet.skipRangeEntry, 1);
  EXPECT_EQ(dataSet.listingThenFit, 0);
  EXPECT_EQ(dataSet.N, 2);
  EXPECT_EQ(dataSet.X[1], 2e19f);

  pc::pressKey("S");
  EXPECT_EQ(showTableOnlyMenu().run, leaving);
  pc::pressKey("\x1b");
  EXPECT_EQ(showTableOnlyMenu().run, mainMenu);
}

TEST_F(ResultsScreenTest, MenuDrawsItsBoxAndPromptAndLeavesTheBoxViewportSet) {
  loadPoints(threePoints);
  fit();
  pc::pressKey("c");
  EXPECT_EQ(showResultsMenu().run, rangeEntry);
  // The prompt stands on the green box, at column 30.
  EXPECT_EQ(cells(21, 29, 39), "\xDBTeclee [C]ontinuar, [S]alir, [T]abla \xDB");
  EXPECT_EQ(cellColour(21, 30), 15);
  EXPECT_EQ(pixelAt(150, 260), 2);  // the green box
  EXPECT_EQ(pixelAt(600, 300), 2);
  EXPECT_EQ(pixelAt(605, 305), 3);  // its cyan shadow, 10 pixels right and below
  EXPECT_EQ(pixelAt(155, 301), 0);  // the box's black border
  int left, top, right, bottom;
  pc::viewportRect(left, top, right, bottom);
  EXPECT_EQ(left, 150);
  EXPECT_EQ(top, 260);
  EXPECT_EQ(right, 600);
  EXPECT_EQ(bottom, 300);
  // The sums and results above the box stay as they were.
  EXPECT_EQ(screenRow(2), " P= 6");
  EXPECT_EQ(screenRow(18), "coeficiente de correlacion (r)= .9707254");
}

TEST_F(ResultsScreenTest, MenuEmptiesTheStripAtTheTopRight) {
  pc::clearScreen();
  pc::viewport(0, 0, 639, 60, 14);
  pc::resetViewport();
  pc::pressKey("c");
  showResultsMenu();
  EXPECT_EQ(pixelAt(290, 3), 0);
  EXPECT_EQ(pixelAt(580, 45), 0);
  EXPECT_EQ(pixelAt(289, 3), 0);  // its black border
  EXPECT_EQ(pixelAt(288, 3), 14);
  EXPECT_EQ(pixelAt(600, 20), 14);
}

// Back from the graph menu: only the box and prompt are drawn, the text of the
// last fit is not written again.
TEST_F(ResultsScreenTest, MenuAloneDoesNotWriteTheResultsAgain) {
  loadPoints(threePoints);
  fit();
  pc::resetViewport();
  pc::clearScreen();
  pc::pressKey("C");
  EXPECT_EQ(showResultsMenu().run, rangeEntry);
  for (int row = 1; row <= 18; ++row) EXPECT_EQ(screenRow(row), "") << "row " << row;
  EXPECT_EQ(cells(21, 30, 37), "Teclee [C]ontinuar, [S]alir, [T]abla ");
}

TEST_F(ResultsScreenTest, MenuKeys) {
  struct Case {
    const char* key;
    Screen (*next)();
    bool backToTable;
  };
  const Case cases[] = {
      {"\x1b", mainMenu, false}, {"s", leaving, false},    {"S", leaving, false},
      {"c", rangeEntry, false},  {"C", rangeEntry, false}, {"t", tableStep, true},
      {"T", tableStep, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    clearDataSet();
    dataSet.listingThenFit = 1;
    // Keys without meaning here, extended keys included, are dropped first.
    for (const char* ignored : {"x", "\r", " ", "o"}) pc::pressKey(ignored);
    pc::pressNamedKey(pc::NamedKey::up);
    pc::pressNamedKey(pc::NamedKey::f1);
    pc::pressKey(c.key);
    EXPECT_EQ(showResultsMenu().run, c.next);
    EXPECT_FALSE(pc::keyWaiting());
    EXPECT_EQ(dataSet.skipRangeEntry, c.backToTable ? 1 : 0);
    EXPECT_EQ(dataSet.listingThenFit, c.backToTable ? 0 : 1);
    EXPECT_EQ(dataSet.saveCaller, saveCallerNone);  // set by leaving, not here
  }
}

TEST_F(ResultsScreenTest, HandleResultsKeyTakesTheKeyItIsGiven) {
  EXPECT_EQ(handleResultsKey("S").run, leaving);
  pc::pressKey("T");
  EXPECT_EQ(handleResultsKey("q").run, tableStep);   // q is dropped, T taken
  EXPECT_THROW(handleResultsKey(""), pc::EndOfRun);  // nothing given: polls
}

}  // namespace

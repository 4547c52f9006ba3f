// The coordinate read-out and the two menus of the graph, over a drawn graph:
// the coordinates row 23 shows, the keys and where they lead, the boxes.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "graph/graph_labels.h"
#include "graph/plot_area.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/print.h"
#include "platform/snapshot.h"
#include "screens.h"
#include "table/data_set.h"
#include "table/single.h"
#include "tests/unit/graph_fixture.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_files.h"
#include "tests/unit/test_host.h"

namespace {

// --- the read-out ---

// The read-out's events, one per key poll: a key, a pointer move, or nothing.
struct Event {
  std::string key;
  int x = -1, y = -1;
};
std::vector<Event> events;
std::size_t nextEvent;
std::vector<std::string> row23;  // row 23 as it stood at each poll
std::vector<bool> pointerShown;
bool scribble;  // paint a mark into row 23, column 41, at every poll

void readoutPoll(bool) {
  row23.push_back(cells(23, 1, 80));
  pointerShown.push_back(pc::pointerView().shown);
  if (scribble) pc::paintCell(23, 41, '#');
  if (nextEvent == events.size()) throw pc::EndOfRun{};
  const Event& e = events[nextEvent++];
  if (!e.key.empty()) pc::pressKey(e.key);
  if (e.x >= 0) pc::movePointer(e.x, e.y);
}

class ReadoutTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    TestHooks hooks;
    hooks.inputWanted = readoutPoll;
    installTestHooks(hooks);
    events.clear();
    nextEvent = 0;
    row23.clear();
    pointerShown.clear();
    scribble = false;
    setRanges(0, 520, 0, 180);  // one world unit per pixel
    graphDrawing();
  }
  void TearDown() override { installTestHost(); }
};

std::string coordinates(const std::string& x, const std::string& y) {
  std::string line = "X: " + x;
  line.resize(24, ' ');
  line += "Y: " + y;
  line.resize(41, ' ');
  return line;
}

TEST_F(ReadoutTest, ShowsWorldCoordinatesUnderThePointer) {
  events = {{}, {"", 100, 200}, {"S"}, {"", 700, 10}, {"", 330, 120}, {"", 0, 349}, {"s"}};
  EXPECT_EQ(coordinateReadout().run, &graphMenu);
  ASSERT_EQ(row23.size(), 7u);
  EXPECT_EQ(row23[0].substr(0, 41), std::string(41, ' '));
  EXPECT_EQ(row23[0].substr(54, 8), "[S]alir ");
  EXPECT_EQ(row23[1].substr(0, 41), coordinates(" 520", " 180"));  // starts at (600, 50)
  EXPECT_EQ(row23[2].substr(0, 41), coordinates(" 20", " 30"));    // X = px - 80, Y = 230 - py
  EXPECT_EQ(row23[3].substr(0, 41), coordinates(" 20", " 30"));    // "S" did nothing
  EXPECT_EQ(row23[4].substr(0, 41), coordinates(" 520", " 180"));  // kept inside the plot
  EXPECT_EQ(row23[5].substr(0, 41), coordinates(" 250", " 110"));
  EXPECT_EQ(row23[6].substr(0, 41), coordinates(" 0", " 0"));
  EXPECT_EQ(dataSet.lastShownX, 0);
  for (bool shown : pointerShown) EXPECT_TRUE(shown);
  EXPECT_FALSE(pc::pointerView().shown);
  EXPECT_EQ(pc::textForeground(), 15);
  // The pair is printed in colour 6.
  int lit = 0;
  for (int y = 22 * 14; y < 23 * 14; ++y)
    lit += pixelAt(1, y) == 6 || pixelAt(2, y) == 6 || pixelAt(3, y) == 6;
  EXPECT_GT(lit, 0);
  // The pointer is still confined to the plot area after the read-out.
  pc::movePointer(0, 0);
  EXPECT_EQ(pc::pointerView().x, 80);
  EXPECT_EQ(pc::pointerView().y, 50);
}

TEST_F(ReadoutTest, WaitingSLeavesBeforeAnythingIsShown) {
  events = {{"s"}};
  EXPECT_EQ(coordinateReadout().run, &graphMenu);
  EXPECT_EQ(cells(23, 1, 41), std::string(41, ' '));
  EXPECT_EQ(cells(23, 55, 7), "[S]alir");
}

TEST_F(ReadoutTest, RowIsRewrittenOnlyWhenThePositionChanges) {
  // The pair last shown is the corner the pointer starts at: nothing is printed.
  dataSet.lastShownX = 520;
  dataSet.lastShownY = 180;
  events = {{}, {}, {"", 590, 60}, {}, {}, {"s"}};
  scribble = true;
  coordinateReadout();
  EXPECT_EQ(row23[2].substr(0, 40), std::string(40, ' '));
  EXPECT_EQ(row23[2][40], '#');
  // Moved: printed once, and then left alone while the pointer rests.
  EXPECT_EQ(row23[3].substr(0, 41), coordinates(" 510", " 170"));
  EXPECT_EQ(row23[4][40], '#');
  EXPECT_EQ(row23[5][40], '#');
}

// The pair under the pointer, worked out from singles kx, x0, ky, y0 and
// rounded to singles, at ordinary ranges and at ranges near the largest single
// (a loaded file can carry them), where the world at pixel 0 lies beyond a
// single but every point of the plot area reads as a number, never as Inf.
// The texts come from tools/readout-expectations, which works them out apart
// from the program.
TEST_F(ReadoutTest, ShowsTheSinglesOfThePair) {
  struct Case {
    float ranges[4];  // xMin, xMax, yMin, yMax
    int px, py;
    const char* x;
    const char* y;
  };
  const Case cases[] = {
      {{-5.0f, 10.0f, -2.0f, 8.0f}, 81, 229, "-4.971154", "-1.944445"},
      {{-5.0f, 10.0f, -2.0f, 8.0f}, 80, 230, "-5", "-2"},
      {{-5.0f, 10.0f, -2.0f, 8.0f}, 600, 50, " 10", " 8"},
      {{-5.0f, 10.0f, -2.0f, 8.0f}, 213, 171, "-1.163462", " 1.277778"},
      {{-5.0f, 10.0f, -2.0f, 8.0f}, 427, 64, " 5.009615", " 7.222222"},
      {{0.0f, 1.0f, 0.0f, 1.0f}, 333, 111, " .4865385", " .6611111"},
      {{0.0f, 1.0f, 0.0f, 1.0f}, 81, 229, " 1.923071E-03", " 5.555538E-03"},
      {{0.0f, 1.0f, 0.0f, 1.0f}, 599, 51, " .9980769", " .9944444"},
      {{1.5f, 2.5f, -.001f, .001f}, 140, 140, " 1.615385", " 4.365575E-11"},
      {{1.5f, 2.5f, -.001f, .001f}, 555, 77, " 2.413461", " .0007"},
      {{-1E-3f, 3E+05f, 12.5f, -7.25f}, 96, 203, " 9230.77", " 9.537499"},
      {{-1E-3f, 3E+05f, 12.5f, -7.25f}, 512, 66, " 249230.8", "-5.494444"},
      {{-3E+38f, 3E+38f, -3E+38f, 3E+38f}, 80, 230, "-3E+38", "-3E+38"},
      {{-3E+38f, 3E+38f, -3E+38f, 3E+38f}, 600, 50, " 3E+38", " 3E+38"},
      {{-3E+38f, 3E+38f, -3E+38f, 3E+38f}, 340, 140, " 6.338253E+29", " 1.204268E+31"},
      {{-3E+38f, 3E+38f, -3E+38f, 3E+38f}, 81, 229, "-2.988462E+38", "-2.966666E+38"},
      {{-3.4E+38f, 0.0f, 0.0f, 3.4E+38f}, 80, 230, "-3.4E+38", "-1.077503E+31"},
      {{-3.4E+38f, 0.0f, 0.0f, 3.4E+38f}, 600, 50, "-3.486039E+30", " 3.4E+38"},
      {{-3.4E+38f, 0.0f, 0.0f, 3.4E+38f}, 599, 51, "-6.538496E+35", " 3.381111E+38"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ranges[0]) + " " + std::to_string(c.ranges[1]) + " " +
                 std::to_string(c.ranges[2]) + " " + std::to_string(c.ranges[3]) + " at " +
                 std::to_string(c.px) + ", " + std::to_string(c.py));
    setRanges(c.ranges[0], c.ranges[1], c.ranges[2], c.ranges[3]);
    graphDrawing();
    dataSet.lastShownX = dataSet.lastShownY = NAN;  // whatever was shown before
    row23.clear();
    nextEvent = 0;
    events = {{"", c.px, c.py}, {"s"}};
    coordinateReadout();
    ASSERT_EQ(row23.size(), 2u);
    EXPECT_EQ(row23[1].substr(0, 41), coordinates(c.x, c.y));
  }
}

// A value still beyond a single shows the infinity sign in the number's
// columns, with its sign.
TEST_F(ReadoutTest, BeyondASingleIsTheInfinitySign) {
  for (const auto& [value, shown] :
       {std::pair{1e39L, " \xEC "}, std::pair{-1e39L, "-\xEC "}, std::pair{1.5L, " 1.5 "}}) {
    pc::locate(5, 1);
    printExtendedValue(value);
    EXPECT_EQ(cells(5, 1, 5).substr(0, std::strlen(shown)), shown);
  }
}

// --- the menus ---

class MenuTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    setRanges(0, 10, 0, 10);
    graphDrawing();
  }
};

TEST_F(MenuTest, GraphMenuKeys) {
  struct Case {
    std::vector<std::string> keys;
    Screen (*want)();
  };
  const Case cases[] = {
      {{"\x1b"}, fit},
      {{"t"}, titlesEntry},
      {{"T"}, titlesEntry},
      {{"I", "O", "E", "C", "D", "s", pc::extendedKey(pc::scan::f1), "\r", "i"}, printerMenu},
      {{"o"}, showResultsMenu},
      {{"e"}, mainMenu},
      {{"c"}, capture},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.back());
    dataSet.skipRangeEntry = 0;
    for (const std::string& k : c.keys) pc::pressKey(k);
    EXPECT_EQ(graphMenu().run, c.want);
    EXPECT_FALSE(pc::keyWaiting());
    EXPECT_EQ(dataSet.skipRangeEntry, c.want == fit ? 1 : 0);
  }
  EXPECT_EQ(cells(2, 30, 40), "[I]mprimir  [E]mpezar  [O]tro  [C]aptura");
}

TEST_F(MenuTest, GraphMenuBoxes) {
  pc::pressKey("t");
  graphMenu();
  EXPECT_EQ(pixelAt(212, 5), 2);   // the box
  EXPECT_EQ(pixelAt(209, 5), 0);   // its border
  EXPECT_EQ(pixelAt(575, 40), 3);  // the shadow
  EXPECT_EQ(pixelAt(571, 20), 0);  // the box's border over the shadow
  EXPECT_EQ(pixelAt(585, 40), 0);
  int l, t, r, b;
  pc::viewportRect(l, t, r, b);
  EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({210, 3, 570, 35}));
}

TEST_F(MenuTest, OtherClearsTheMenuBoxOnly) {
  pc::pressKey("o");
  EXPECT_EQ(graphMenu().run, &showResultsMenu);
  EXPECT_EQ(dataSet.titlesAsked, 1);
  EXPECT_EQ(pixelAt(212, 5), 0);
  EXPECT_EQ(pixelAt(400, 20), 0);  // the menu text is gone
  EXPECT_EQ(pixelAt(575, 40), 3);  // the shadow stays
  EXPECT_EQ(pixelAt(300, 120), 1);
}

TEST_F(MenuTest, StartAgainClearsTheTopLeft) {
  pc::pressKey("e");
  EXPECT_EQ(graphMenu().run, &mainMenu);
  EXPECT_EQ(pixelAt(250, 100), 0);
  EXPECT_EQ(pixelAt(300, 180), 0);
  EXPECT_EQ(pixelAt(301, 100), 1);  // beyond x 300 the plot stays
  EXPECT_EQ(pixelAt(250, 181), 1);
  EXPECT_EQ(pixelAt(400, 10), 2);  // and so does the menu box
}

TEST_F(MenuTest, PrinterMenuKeys) {
  struct Case {
    std::vector<std::string> keys;
    Screen (*want)();
    float saveCaller, printLayout;
  };
  const Case cases[] = {
      {{"\x1b"}, graphDrawing, saveCallerNone, 0},
      {{"D", "I", "x", "d"}, saveDialogue, saveCallerPrinterMenu, 0},
      {{"i", "\x1b", "x", "i", "d", "t"}, printedReport, saveCallerNone, 0},
      {{"i", "T"}, printedReport, saveCallerNone, 0},
      {{"i", "\x1b", "g"}, screenPrint, saveCallerNone, 1},
      {{"i", "G"}, screenPrint, saveCallerNone, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.back());
    dataSet.saveCaller = saveCallerNone;
    dataSet.printLayout = 0;
    for (const std::string& k : c.keys) pc::pressKey(k);
    EXPECT_EQ(printerMenu().run, c.want);
    EXPECT_FALSE(pc::keyWaiting());
    EXPECT_EQ(dataSet.saveCaller, c.saveCaller);
    EXPECT_EQ(dataSet.printLayout, c.printLayout);
  }
}

TEST_F(MenuTest, PrinterMenuLines) {
  pc::pressKey("d");
  printerMenu();
  EXPECT_EQ(cells(20, 20, 19), "[I]mpresora [D]isco");
  EXPECT_EQ(pixelAt(105, 255), 2);
  EXPECT_EQ(pixelAt(345, 295), 3);
  pc::pressKey("i");
  pc::pressKey("t");
  printerMenu();
  EXPECT_EQ(cells(20, 20, 19),
            "[G]r\xA0"
            "fico   [T]abla");
}

}  // namespace

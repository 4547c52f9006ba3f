// Points not yet saved when the run is stopped from outside: which roads leave
// points unsaved, and the recovery file that keeps them.
#include "files/recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "screens.h"
#include "table/data_set.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"
#include "tests/unit/test_host.h"
#include "tests/unit/two_point_file.h"

namespace {

class RecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override { freshMachine(); }
  void TearDown() override {
    clearDataSet();
    dropWaitingKeys();
  }
  // Runs screens until the keys run out (as a closed window stops the run).
  static void runUntilStopped(Screen next) {
    try {
      while (next.run) next = runScreenWithHandler(next);
    } catch (const pc::EndOfRun&) {
    }
  }
  static DataSet readBack(const std::string& name) {
    DataSet read{};
    pc::openForReading(name);
    readDataFile(read);
    return read;
  }
  TempFolder folder_{"recovery"};
};

TEST_F(RecoveryTest, WhichRoadsLeavePointsUnsaved) {
  std::ofstream("datos.dmn", std::ios::binary) << twoPointFile;
  struct Case {
    const char* road;
    Screen first;
    std::vector<std::string> lines;
    float unsaved;
  };
  const Case cases[] = {
      {"points being typed", {dataEntry}, {"3", "1", ".1"}, 1},
      {"the number of points only", {dataEntry}, {"3"}, 0},
      {"a file just loaded", {loadDialogue}, {"datos"}, 0},
      {"a loaded file, a point corrected", {loadDialogue}, {"datos", "", "s", "1", "7"}, 1},
  };
  for (const Case& c : cases) {
    freshMachine();
    typeLines(c.lines);
    runUntilStopped(c.first);
    EXPECT_EQ(dataSet.pointsUnsaved, c.unsaved) << c.road;
  }
  // Saved from the graph menu's disk choice: nothing is left unsaved.
  freshMachine();
  dataSet = twoPointSet();
  dataSet.pointsUnsaved = 1;
  dataSet.saveCaller = saveCallerPrinterMenu;
  typeLines({"s", "guardado"});
  runUntilStopped({saveDialogue});
  EXPECT_TRUE(std::filesystem::exists("guardado.dmn"));
  EXPECT_EQ(dataSet.pointsUnsaved, 0);
}

TEST_F(RecoveryTest, NothingUnsavedWritesNothing) {
  dataSet = twoPointSet();
  int error = -1;
  EXPECT_EQ(saveUnsavedPoints(error), "");
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(RecoveryTest, UnsavedPointsGoToANewFileThatLoadsBack) {
  // Files of the user's that have the first names: none is touched.
  std::ofstream("recuperado.dmn", std::ios::binary) << "mio";
  std::ofstream("recuperado-2.dmn", std::ios::binary) << "mio";
  chmod("recuperado-2.dmn", 0444);
  dataSet = twoPointSet();
  dataSet.pointsUnsaved = 1;
  int error = -1;
  EXPECT_EQ(saveUnsavedPoints(error), "recuperado-3.dmn");
  EXPECT_EQ(error, 0);
  EXPECT_EQ(dataSet.pointsUnsaved, 0);
  EXPECT_EQ(fileContents("recuperado.dmn"), "mio");
  EXPECT_EQ(fileContents("recuperado-2.dmn"), "mio");
  EXPECT_EQ(fileContents("recuperado-3.dmn"), twoPointFile);  // the writer's own form
  const DataSet back = readBack("recuperado-3.dmn");
  EXPECT_EQ(back.N, 2);
  EXPECT_EQ(back.X[2], 3);
  EXPECT_EQ(back.eY[2], .3f);
  // Saved once, the same points are not saved again.
  EXPECT_EQ(saveUnsavedPoints(error), "");
  EXPECT_FALSE(std::filesystem::exists("recuperado-4.dmn"));
}

// The page keeps the points as they change: its own recovery file is
// replaced each time, another file never, and the points stay unsaved.
TEST_F(RecoveryTest, KeptPointsReplaceOnlyTheRunsOwnFile) {
  std::ofstream("recuperado.dmn", std::ios::binary) << "mio";
  dataSet = twoPointSet();
  dataSet.pointsUnsaved = 1;
  int error = -1;
  const std::string name = writeRecoveryFile({}, error);
  EXPECT_EQ(name, "recuperado-2.dmn");
  EXPECT_EQ(dataSet.pointsUnsaved, 1);
  dataSet.X[2] = 4;
  EXPECT_EQ(writeRecoveryFile(name, error), name);
  EXPECT_EQ(readBack(name).X[2], 4);
  EXPECT_EQ(fileContents("recuperado.dmn"), "mio");
  EXPECT_FALSE(std::filesystem::exists("recuperado-3.dmn"));
}

// Stopped in the titles entry: the titles not yet typed are written as answers
// left empty, and the points read back as they were typed.
TEST_F(RecoveryTest, PointsTypedBeforeTheTitlesReadBack) {
  dataSet = twoPointSet();
  dataSet.ordinateTitle = dataSet.abscissaTitle = dataSet.graphTitle = "";
  dataSet.yMax = dataSet.xMax = 0;
  dataSet.pointsUnsaved = 1;
  int error = -1;
  ASSERT_EQ(saveUnsavedPoints(error), "recuperado.dmn");
  const DataSet back = readBack("recuperado.dmn");
  EXPECT_EQ(back.N, 2);
  EXPECT_EQ(back.ordinateTitle, ".");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(back.X[i], dataSet.X[i]);
    EXPECT_EQ(back.eX[i], dataSet.eX[i]);
    EXPECT_EQ(back.Y[i], dataSet.Y[i]);
    EXPECT_EQ(back.eY[i], dataSet.eY[i]);
  }
  EXPECT_EQ(dataSet.ordinateTitle, "");  // the data set itself is as it was
}

// A file that takes the name while the new one is written is not replaced.
TEST_F(RecoveryTest, ANewFileNeverReplacesOneThatAppearedMeanwhile) {
  pc::openNewForWriting("nuevo.dmn");
  pc::fileWrite("del programa");
  std::ofstream("nuevo.dmn", std::ios::binary) << "de otro";
  try {
    pc::closeFile();
    ADD_FAILURE() << "closeFile replaced the other file";
  } catch (const pc::Failure& f) {
    EXPECT_EQ(f.number, pc::err::fileAlreadyExists);
  }
  EXPECT_EQ(fileContents("nuevo.dmn"), "de otro");
  EXPECT_FALSE(pc::fileIsOpen());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);  // no temporary
}

TEST_F(RecoveryTest, AFolderThatCannotTakeTheFileIsReported) {
  POSIX_ONLY("removing of the folder a process works in");
  // The current folder is removed under the program: no file can be made in it.
  std::filesystem::create_directory("gone");
  ASSERT_TRUE(enterFolder("gone"));
  std::filesystem::remove("../gone");
  dataSet = twoPointSet();
  dataSet.pointsUnsaved = 1;
  int error = 0;
  EXPECT_EQ(saveUnsavedPoints(error), "");
  EXPECT_NE(error, 0);
  EXPECT_EQ(dataSet.pointsUnsaved, 1);
  EXPECT_FALSE(pc::fileIsOpen());
}

}  // namespace

namespace {

TEST_F(RecoveryTest, ChangedTitlesCountAsUnsaved) {
  const struct {
    const char* what;
    std::vector<std::string> titles;
    float unsaved;
  } cases[] = {
      {"the same titles again", {"Tension", "Intensidad", "Resistencia"}, 0},
      {"a title changed", {"Tension", "Intensidad", "Otra"}, 1},
  };
  for (const auto& c : cases) {
    freshMachine();
    dataSet = twoPointSet();  // as loaded: its titles Tension, Intensidad, Resistencia
    dataSet.pointsUnsaved = 0;
    typeLines(c.titles);
    runUntilStopped({titlesEntry});
    EXPECT_EQ(dataSet.pointsUnsaved, c.unsaved) << c.what;
  }
}

}  // namespace

// The load and save dialogues, run as the dispatcher runs them: a failure goes
// to handleFailure, which names the next screen.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "flow/failure_handler.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/snapshot.h"
#include "screens.h"
#include "table/data_set.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"
#include "tests/unit/test_host.h"
#include "tests/unit/two_point_file.h"

namespace {

const char oldFile[] =
    " 1            Viejo\r\n"
    " 0            Viejo\r\n"
    " 1            Viejo\r\n"
    " 0            -\r\n"
    " 0            *\r\n";

// The screens of the dialogues, as the dispatcher runs them with the failure
// handler in force, up to a screen of the rest of the program (not run).
Screen runDialogues(Screen next) {
  while (next.run && next.run != mainMenu && next.run != tableStep && next.run != graphDrawing)
    next = runScreenWithHandler(next);
  return next;
}

// As runDialogues, until the keys run out; true when they did.
bool runUntilKeysRunOut(Screen first) {
  try {
    runDialogues(first);
  } catch (const pc::EndOfRun&) {
    return true;
  }
  return false;
}

class DialoguesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    freshMachine();
    std::ofstream("datos.dmn", std::ios::binary) << twoPointFile;
    std::ofstream("viejo.dmn", std::ios::binary) << oldFile;
  }
  void TearDown() override {
    clearDataSet();
    dropWaitingKeys();
  }

  // Names in the folder that the program left behind (temporary files).
  static std::string leftBehind() {
    std::string names;
    if (DIR* d = opendir(".")) {
      while (const dirent* e = readdir(d))
        if (e->d_name[0] == '.' && std::string(e->d_name) != "." && std::string(e->d_name) != "..")
          names += std::string(e->d_name) + " ";
      closedir(d);
    }
    return names;
  }

  TempFolder folder_{"dialogues"};
};

TEST_F(DialoguesTest, LoadWithAnEmptyNameGoesBackToTheMenu) {
  typeLines({""});
  EXPECT_EQ(runDialogues({loadDialogue}).run, mainMenu);
  EXPECT_FALSE(pc::fileIsOpen());
  EXPECT_EQ(dataSet.N, 0);
  // The listing, then the prompt at row 22, column 10.
  EXPECT_EQ(cells(2, 1, 32), "datos.dmn       viejo.dmn       ");
  EXPECT_EQ(cells(3, 1, 39), "        2 file(s)            347 bytes ");
  EXPECT_EQ(cells(22, 1, 30), "         Nombre Fichero: ?    ");
}

TEST_F(DialoguesTest, LoadOfAGoodFile) {
  typeLines({"datos"});
  EXPECT_EQ(runDialogues({loadDialogue}).run, tableStep);
  EXPECT_FALSE(pc::fileIsOpen());
  EXPECT_EQ(dataSet.dataFileName, "datos");
  EXPECT_EQ(dataSet.skipRangeEntry, 1);
  EXPECT_EQ(dataSet.N, 2);
  EXPECT_EQ(dataSet.ordinateTitle, "Tension");
  EXPECT_EQ(dataSet.graphTitle, "Resistencia");
  EXPECT_EQ(dataSet.abscissaTitle, "Intensidad");
  EXPECT_EQ(dataSet.yMax, 10);
  EXPECT_EQ(dataSet.xMax, 5);
  EXPECT_EQ(dataSet.Y[2], 6.5f);
  EXPECT_EQ(cells(23, 1, 3), "oK ");
}

// Fields that are no number (beyond a single, not a number at all) read as 0,
// and the load says how many before the table comes.
TEST_F(DialoguesTest, ValuesThatAreNoNumberAreTold) {
  std::string bytes = twoPointFile;
  for (const auto& [from, to] : {std::pair{" 2.1          y", " 1e39         y"},
                                 std::pair{" .1           ex", " nan          ex"},
                                 std::pair{" 6.5          y", " 1.2.3        y"}}) {
    bytes.replace(bytes.find(from), std::strlen(from), to);
  }
  std::ofstream("raros.dmn", std::ios::binary) << bytes;
  typeLines({"raros"});
  pc::pressKey("x");
  EXPECT_EQ(runDialogues({loadDialogue}).run, tableStep);
  EXPECT_FALSE(pc::keyWaiting());  // the message waited for it
  EXPECT_EQ(cells(23, 1, 3), "oK ");
  EXPECT_EQ(cells(24, 1, 65),
            "Hay 3 valores que no son n\xA3meros; se leen como 0. Pulse una tecla");
  EXPECT_EQ(dataSet.Y[1], 0);
  EXPECT_EQ(dataSet.eX[1], 0);
  EXPECT_EQ(dataSet.Y[2], 0);
  EXPECT_EQ(dataSet.X[2], 3);
  EXPECT_EQ(dataSet.N, 2);
}

// After error 53 the name prompt reads into the data set as it stands.
TEST_F(DialoguesTest, LoadFromTheNamePromptDoesNotClear) {
  dataSet.N = 5;
  dataSet.X[5] = 9;
  dataSet.titlesAsked = 1;
  typeLines({"datos"});
  EXPECT_EQ(runDialogues({loadNamePrompt}).run, tableStep);
  EXPECT_EQ(dataSet.N, 2);
  EXPECT_EQ(dataSet.X[5], 9);
  EXPECT_EQ(dataSet.titlesAsked, 1);
}

TEST_F(DialoguesTest, AMissingNameTwiceInARow) {
  typeLines({"nada"});
  ASSERT_TRUE(runUntilKeysRunOut({loadDialogue}));  // waiting for the key
  EXPECT_EQ(cells(15, 20, 22), " Esta ficha no existe ");
  EXPECT_EQ(cells(22, 10, 24), "Nombre Fichero: ? nada  ");
  EXPECT_EQ(cells(2, 1, 9), "datos.dmn");  // the listing stays

  typeLines({"otra"});
  ASSERT_TRUE(runUntilKeysRunOut({loadNamePrompt}));
  EXPECT_EQ(cells(15, 20, 22), " Esta ficha no existe ");
  EXPECT_EQ(cells(22, 10, 24), "Nombre Fichero: ? otra  ");
  EXPECT_FALSE(pc::fileIsOpen());

  pc::pressKey("\x1b");  // any key, for the message
  typeLines({""});
  EXPECT_EQ(handleFailure(pc::err::fileNotFound).run, loadNamePrompt);
  EXPECT_EQ(runDialogues({loadNamePrompt}).run, mainMenu);
}

TEST_F(DialoguesTest, ANameWithTheExtensionGetsASecondOne) {
  typeLines({"datos.dmn"});
  ASSERT_TRUE(runUntilKeysRunOut({loadDialogue}));
  EXPECT_EQ(dataSet.dataFileName, "datos.dmn");
  EXPECT_EQ(cells(15, 20, 21), " Esta ficha no existe");
  EXPECT_EQ(dataSet.N, 0);
}

TEST_F(DialoguesTest, BadFilesGoToTheMainMenu) {
  const std::string twoPoints = twoPointFile;
  std::ofstream("sinfin.dmn", std::ios::binary)
      << twoPoints.substr(0, twoPoints.rfind(" 0            *"));
  std::string many = twoPoints.substr(0, twoPoints.find(" 1            x"));
  for (int i = 0; i < 101; ++i) many += " 1            ey\r\n";
  many += " 0            *\r\n";
  std::ofstream("muchos.dmn", std::ios::binary) << many;
  std::ofstream("vacio.dmn", std::ios::binary) << "";
  for (const char* name : {"sinfin", "muchos", "vacio"}) {
    SCOPED_TRACE(name);
    clearDataSet();
    typeLines({name});
    EXPECT_EQ(runDialogues({loadNamePrompt}).run, mainMenu);
  }
}

TEST_F(DialoguesTest, SaveQuestionAnswers) {
  struct Case {
    float caller;
    std::vector<std::string> lines;
    Screen (*want)();
    float callerAfter;
    const char* written;  // the file that must now hold the data set
  };
  // Who opened the dialogue, and who is said to have opened it after.
  constexpr float byNobody = saveCallerNone, whenLeaving = saveCallerLeaving,
                  fromPrinterMenu = saveCallerPrinterMenu;
  const Case cases[] = {
      {whenLeaving, {"n"}, nullptr, whenLeaving, nullptr},
      {fromPrinterMenu, {"N"}, nullptr, fromPrinterMenu, nullptr},
      {whenLeaving, {"si"}, nullptr, whenLeaving, nullptr},
      {fromPrinterMenu, {"si"}, graphDrawing, byNobody, nullptr},
      {fromPrinterMenu, {""}, graphDrawing, byNobody, nullptr},
      {whenLeaving, {""}, nullptr, whenLeaving, nullptr},
      {whenLeaving, {"s", ""}, graphDrawing, whenLeaving, nullptr},
      {fromPrinterMenu, {"S", ""}, graphDrawing, fromPrinterMenu, nullptr},
      {whenLeaving, {"s", "viejo"}, nullptr, whenLeaving, "viejo.dmn"},
      {fromPrinterMenu, {"S", "nuevo"}, graphDrawing, byNobody, "nuevo.dmn"},
      {fromPrinterMenu, {" s ", " viejo "}, graphDrawing, byNobody, "viejo.dmn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0] + "," + std::to_string(c.caller));
    std::ofstream("viejo.dmn", std::ios::binary) << oldFile;
    std::remove("nuevo.dmn");
    clearDataSet();
    dataSet = twoPointSet();
    dataSet.saveCaller = c.caller;
    typeLines(c.lines);
    EXPECT_EQ(runDialogues({saveDialogue}).run, c.want);
    EXPECT_FALSE(pc::keyWaiting());
    EXPECT_EQ(dataSet.saveOffered, 1);
    EXPECT_EQ(dataSet.saveCaller, c.callerAfter);
    if (c.written) {
      EXPECT_EQ(fileContents(c.written), twoPointFile);
      EXPECT_EQ(cells(15, 20, 10), " GUARDADO ");
    } else {
      EXPECT_EQ(fileContents("viejo.dmn"), oldFile);
      EXPECT_EQ(fileContents("nuevo.dmn"), "");
      EXPECT_EQ(cells(15, 20, 10), "          ");
    }
    EXPECT_EQ(leftBehind(), "");
  }
}

TEST_F(DialoguesTest, SaveBoxAndPrompts) {
  dataSet.saveCaller = saveCallerLeaving;
  typeLines({"s"});
  ASSERT_TRUE(runUntilKeysRunOut({saveDialogue}));  // at the name prompt
  EXPECT_EQ(pixelAt(276, 20), 2);                   // the box, (1, 1)-(280, 40), beside the text
  EXPECT_EQ(pixelAt(140, 35), 2);
  EXPECT_EQ(pixelAt(1, 1), 2);
  EXPECT_EQ(pixelAt(280, 40), 2);
  EXPECT_EQ(pixelAt(0, 0), 15);  // its border, one pixel outside
  EXPECT_EQ(pixelAt(281, 20), 15);
  EXPECT_EQ(pixelAt(140, 41), 15);
  EXPECT_EQ(pixelAt(282, 20), 0);
  EXPECT_EQ(pixelAt(140, 42), 0);
  EXPECT_EQ(cells(2, 2, 33), "Desea Guardar el Archivo (s/n)? s");
  EXPECT_EQ(cells(20, 20, 18), "NOMBRE ARCHIVO:?  ");

  // "n" clears the box, which is the viewport; its border stays.
  clearDataSet();
  typeLines({"n"});
  EXPECT_EQ(runDialogues({saveDialogue}).run, nullptr);
  EXPECT_EQ(pixelAt(276, 20), 0);
  EXPECT_EQ(pixelAt(140, 35), 0);
  EXPECT_EQ(cells(2, 2, 5), "     ");
  EXPECT_EQ(pixelAt(281, 20), 15);
}

// A save that fails shows the error, keeps the data set, and asks for the name
// again; the old file of that name is never touched.
TEST_F(DialoguesTest, ASaveThatFailsKeepsTheData) {
  ASSERT_EQ(mkdir("carpeta.dmn", 0755), 0);
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"sin/carpeta/viejo", "Path not found"},
      {"a*b", "Bad file name"},
      {"viejo?", "Bad file name"},
      {"carpeta", "Path/File access error"},
      {"viejo.dmn/x", "Path not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearDataSet();
    dataSet = twoPointSet();
    dataSet.saveCaller = saveCallerPrinterMenu;
    typeLines({"s", c.name});
    ASSERT_TRUE(runUntilKeysRunOut({saveDialogue}));  // waiting with the message
    EXPECT_EQ(cells(15, 20, std::string(c.message).size() + 1), c.message + std::string(" "));
    EXPECT_EQ(cells(20, 1, pc::textColumns),
              std::string(pc::textColumns, ' '));  // the name typed is gone
    EXPECT_FALSE(pc::fileIsOpen());
    EXPECT_EQ(dataSet.N, 2);
    EXPECT_EQ(dataSet.Y[2], 6.5f);
    EXPECT_EQ(dataSet.ordinateTitle, "Tension");
    EXPECT_EQ(fileContents("viejo.dmn"), oldFile);
    EXPECT_EQ(leftBehind(), "");
    // The failure handler is ready for what comes next: not a save any more.
    EXPECT_EQ(handleFailure(pc::err::inputPastEnd).run, mainMenu);
  }
}

TEST_F(DialoguesTest, AfterAFailedSaveTheNameIsAskedAgain) {
  dataSet = twoPointSet();
  dataSet.saveCaller = saveCallerLeaving;
  typeLines({"s", "sin/carpeta/x"});
  pc::pressKey(" ");
  typeLines({"a*b"});
  pc::pressKey(" ");
  typeLines({"viejo"});
  EXPECT_EQ(runDialogues({saveDialogue}).run, nullptr);  // saved, and out of the program
  EXPECT_EQ(fileContents("viejo.dmn"), twoPointFile);
  EXPECT_EQ(cells(15, 1, 80), std::string(19, ' ') + " GUARDADO" + std::string(52, ' '));
  EXPECT_EQ(cells(20, 20, 23), "NOMBRE ARCHIVO:? viejo ");
  EXPECT_EQ(dataSet.dataFileName, "viejo");

  // An empty name after a failure goes on to the graph, as it always does.
  clearDataSet();
  dataSet = twoPointSet();
  dataSet.saveCaller = saveCallerPrinterMenu;
  typeLines({"s", "a|b"});
  pc::pressKey(" ");
  typeLines({""});
  EXPECT_EQ(runDialogues({saveDialogue}).run, graphDrawing);
  EXPECT_EQ(dataSet.saveCaller, saveCallerPrinterMenu);
  EXPECT_EQ(dataSet.N, 2);
}

// A write that fails half-way, in a child process whose file-size limit stops
// it: the save dialogue shows "Disk full", the data set is kept, and the old
// file of that name is as it was.
TEST_F(DialoguesTest, ASaveThatFailsHalfWay) {
  POSIX_ONLY("limit on the size of files (setrlimit)");
  const int status = exitStatusUnderFileSizeLimit(1000, [] {
    clearDataSet();
    dataSet.N = 100;
    for (int i = 1; i <= 100; ++i) dataSet.X[i] = dataSet.Y[i] = static_cast<float>(i) + .5f;
    dataSet.ordinateTitle = dataSet.graphTitle = dataSet.abscissaTitle = "T";
    dataSet.saveCaller = saveCallerPrinterMenu;
    typeLines({"s", "viejo"});
    if (!runUntilKeysRunOut({saveDialogue})) return 11;
    if (cells(15, 20, 10) != "Disk full ") return 12;
    if (dataSet.N != 100 || dataSet.X[100] != 100.5f || pc::fileIsOpen()) return 13;
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fileContents("viejo.dmn"), oldFile);
  EXPECT_EQ(leftBehind(), "");
}

}  // namespace

// Names the PC's way: without case, so that the capitals of files written on
// the PC still name them.
#include "platform/name_case.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/dir_listing.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/print.h"
#include "platform/snapshot.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesHere() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename().string());
  return names;
}

TEST(NameCase, TheEntryANameStandsFor) {
  POSIX_ONLY("file system that tells the case of names apart: the system finds the entry itself");
  TempFolder folder("name-case");
  fs::create_directory("Datos");
  for (const char* name :
       {"DATOS.DMN", "Otro.Dmn", "otro.dmn", "Datos/CAIDA.DMN", "B.DMN", "b.Dmn"})
    std::ofstream(name) << name;
  struct Case {
    const char* asked;
    const char* stored;
  };
  const Case cases[] = {
      {"datos.dmn", "DATOS.DMN"},              // the PC's capitals
      {"DATOS.DMN", "DATOS.DMN"},              // exactly
      {"otro.dmn", "otro.dmn"},                // an exact name wins
      {"OTRO.DMN", "Otro.Dmn"},                // the first of two in byte order
      {"b.dmn", "B.DMN"},                      // likewise
      {"Datos/caida.dmn", "Datos/CAIDA.DMN"},  // in a folder inside
      {"nuevo.dmn", "nuevo.dmn"},              // none yet
      {"datos.dm", "datos.dm"},                // another name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(pc::nameAsStored(c.asked), c.stored);
  }
  EXPECT_TRUE(pc::samePcName("Tensión.DMN", "tensión.dmn"));
  EXPECT_FALSE(pc::samePcName("a.dmn", "a.dmn "));
}

TEST(NameCase, FilesOfThePcAreReadListedAndReplacedUnderTheirName) {
  TempFolder folder("name-case");
  std::ofstream("DATOS.DMN") << "viejo\r\n";
  std::ofstream("Medidas.Dmn") << "x\r\n";
  pc::openForReading("datos.dmn");
  EXPECT_EQ(pc::fileInputText(), "viejo");
  pc::closeFiles();

  // A save under the typed name replaces the PC's file and keeps its name.
  pc::openForWriting("Datos.dmn");
  pc::fileWrite("nuevo\r\n");
  pc::closeFile();
  EXPECT_EQ(namesHere(), (std::set<std::string>{"DATOS.DMN", "Medidas.Dmn"}));
  EXPECT_EQ(fileContents("DATOS.DMN"), "nuevo\r\n");

  EXPECT_EQ(failureNumber([] { pc::openNewForWriting("medidas.dmn"); }),
            pc::err::fileAlreadyExists);
  pc::closeFiles();
  std::ofstream("grab.wpg") << "picture";
  std::ofstream("FOTO.WPG") << "older";
  EXPECT_EQ(failureNumber([] { pc::renameFile("grab.wpg", "foto.wpg"); }),
            pc::err::fileAlreadyExists);
  EXPECT_EQ(fileContents("FOTO.WPG"), "older");

  pc::setMode();
  pc::locate(1, 1);
  pc::listDataFiles();
  const std::string listing = pc::screenText();
  EXPECT_NE(listing.find("DATOS.DMN"), std::string::npos);
  EXPECT_NE(listing.find("Medidas.Dmn"), std::string::npos);
  EXPECT_NE(listing.find("2 file(s)"), std::string::npos);
}

}  // namespace

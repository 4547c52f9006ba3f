// The program's folder is the one the host names, whatever the process's
// current directory is: every file the program reads, writes, lists, renames,
// prints or captures is found there, and nothing reaches the current directory.
#include "platform/folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/commands.h"
#include "platform/dir_listing.h"
#include "platform/files.h"
#include "platform/print.h"
#include "platform/printer.h"
#include "platform/snapshot.h"
#include "tests/unit/printing_fixture.h"

namespace fs = std::filesystem;

namespace {

// Goes one level deep and leaves out "." and "..". A set makes the comparison independent of the
// order in which the directory is read.
std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST_F(PrintingTest, EveryFileGoesToTheProgramsFolderNotTheCurrentDirectory) {
  const std::string elsewhere = base + "/elsewhere";
  fs::create_directories(elsewhere);
  ASSERT_TRUE(pc::useFolder(work));
  // From here a relative path resolves against the empty elsewhere, so a call that missed the
  // program's folder would show up there. work must be absolute for the canonical() calls below.
  ASSERT_EQ(chdir(elsewhere.c_str()), 0);
  EXPECT_EQ(pc::folderPath(), fs::canonical(work).string());

  struct Step {
    const char* what;
    std::function<void()> run;
    const char* made;       // the file it leaves in the program's folder
    const char* gone = "";  // and the one it takes away
  };
  // The steps build on each other: the rename needs the nuevo.dmn of the step before it, so their
  // order matters.
  const Step steps[] = {
      {"a save",
       [] {
         pc::openForWriting("datos.dmn");
         pc::fileText("uno");
         pc::closeFile();
       },
       "datos.dmn"},
      {"a save of a new file",
       [] {
         pc::openNewForWriting("nuevo.dmn");
         pc::fileText("dos");
         pc::closeFile();
       },
       "nuevo.dmn"},
      {"a rename", [] { pc::renameFile("nuevo.dmn", "otro.dmn"); }, "otro.dmn", "nuevo.dmn"},
      {"a print job",
       [] {
         pc::printerText("tres");
         pc::endPrintJob();
       },
       "impresion-001.pdf"},
      {"a capture",
       [] {
         pc::runCommand("grab");
         pc::captureHotkey();
         pc::leaveCapturePicture();
       },
       "grab.wpg"},
  };
  std::set<std::string> expected;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.run();
    expected.insert(step.made);
    expected.erase(step.gone);
    // The whole set is compared, so a stray temporary fails as well as a missing file. After the
    // rename it is datos.dmn and otro.dmn.
    EXPECT_EQ(namesIn(work), expected);
    EXPECT_TRUE(namesIn(elsewhere).empty());
  }
  EXPECT_EQ(pc::lastPrintedDocument(), (fs::canonical(work) / "impresion-001.pdf").string());

  pc::openForReading("otro.dmn");
  // "dos" was saved as nuevo.dmn, so this shows that the rename kept the contents.
  EXPECT_EQ(pc::fileInputText(), "dos");
  pc::closeFiles();

  pc::setMode();
  pc::locate(1, 1);
  pc::listDataFiles();
  const std::string listing = pc::screenText();
  EXPECT_NE(listing.find("datos.dmn"), std::string::npos);
  EXPECT_NE(listing.find("otro.dmn"), std::string::npos);
  // The folder holds four files by now; the PDF and the WPG are not counted.
  EXPECT_NE(listing.find("2 file(s)"), std::string::npos);
  ASSERT_TRUE(enterFolder(work));
}

TEST(FolderTest, AFolderThatCannotBeOpenedLeavesTheOneInForce) {
  TempFolder folder("folder");
  // A valid folder comes first, so that each refusal has one to leave in force.
  ASSERT_TRUE(pc::useFolder(folder.path()));
  std::ofstream(folder.path() + "/file") << "x";
  // One path does not exist, the other is a plain file.
  for (const std::string& bad : {folder.path() + "/none", folder.path() + "/file"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(pc::useFolder(bad));
    EXPECT_EQ(pc::folderPath(), fs::canonical(folder.path()).string());
  }
  // A bare name is joined to the folder still in force; an absolute path comes back unchanged.
  EXPECT_EQ(pc::pathInFolder("a.dmn"), (fs::canonical(folder.path()) / "a.dmn").string());
  EXPECT_EQ(pc::pathInFolder("/tmp/b.dmn"), "/tmp/b.dmn");
}

}  // namespace

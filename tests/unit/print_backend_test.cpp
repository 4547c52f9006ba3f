// The printer hands every finished job to the print backend in force: what a
// backend gets, what becomes of what it returns, and the loading of the module.
#include "platform/print_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/loaded_module.h"
#include "platform/printer.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"

namespace {

namespace fs = std::filesystem;

// What the recording backend was given, and what it answers.
struct Recorded {
  // Copies of what the backend was handed, kept so that a test can check them after the job has
  // ended. The text and picture functions share this one record, so the title is that of the last
  // document made.
  std::vector<pc::PrintedPage> pages;
  std::vector<pc::ScreenPicture> pictures;
  std::string title;
  bool succeed = true;
} recorded;

// Fills in the document even when it is told to fail, so a test can show that the returned bool
// decides what becomes of a job, not the presence of text in the document.
bool recordText(const std::vector<pc::PrintedPage>& pages, const std::string& title,
                std::string& document) {
  recorded.pages = pages;
  recorded.title = title;
  document = "text document";
  return recorded.succeed;
}

bool recordPictures(const std::vector<pc::ScreenPicture>& pictures, const std::string& title,
                    std::string& document) {
  recorded.pictures = pictures;
  recorded.title = title;
  document = "picture document";
  return recorded.succeed;
}

constexpr pc::PrintBackend recordingBackend{pc::printBackendVersion, ".pdf", recordText,
                                            recordPictures, nullptr};
// A backend of another kind of document, as the page's is.
constexpr pc::PrintBackend pageBackend{pc::printBackendVersion, ".html", recordText, recordPictures,
                                       nullptr};

// Appends the name directly, so the folder has to come with its closing separator.
std::string besideTheTests(const std::string& name) { return pc::executableFolder() + name; }

// The backend in force, the use of the print queue and the record all outlive a single test, so
// SetUp sets each of them and TearDown puts the printer back. The folder is a member, so it exists
// before SetUp runs and until after TearDown.
class PrintBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorded = Recorded{};
    // Without this a finished document could also be sent to the default print queue of the
    // machine that runs the tests.
    pc::setPrintQueueUse(false);
    pc::setMode();
    pc::installPrintBackend(&recordingBackend);
  }
  void TearDown() override {
    pc::installPrintBackend(nullptr);
    pc::setPrintQueueUse(true);
  }
  TempFolder folder_{"print-backend"};
};

TEST_F(PrintBackendTest, TheBackendGetsTheWholeJobAndItsDocumentIsWritten) {
  pc::printerWrite("uno\r\ndos\r\n\fcorrelaci\xA2n");
  EXPECT_TRUE(recorded.pages.empty());  // nothing before the job ends
  pc::endPrintJob();
  // The expected pages come from the same layout function, so this checks that the whole job is
  // handed over, not how the text is laid out.
  EXPECT_EQ(recorded.pages, pc::layOutTextJob("uno\r\ndos\r\n\fcorrelaci\xA2n"));
  EXPECT_EQ(recorded.title, "impresion-001.pdf");
  EXPECT_EQ(fileContents("impresion-001.pdf"), "text document");

  // Two screens with no end of job between them belong to one job: the backend gets both pictures
  // in a single call, and one number is used.
  pc::printScreen();
  pc::printScreen();
  pc::endPrintJob();
  ASSERT_EQ(recorded.pictures.size(), 2u);
  // One element for each pixel of the 640 by 350 screen.
  EXPECT_EQ(recorded.pictures[0].rgb.size(), std::size_t{640} * 350);
  EXPECT_EQ(recorded.title, "impresion-002.pdf");
  EXPECT_EQ(fileContents("impresion-002.pdf"), "picture document");
}

TEST_F(PrintBackendTest, ADocumentTheBackendCannotMakeIsADeviceError) {
  recorded.succeed = false;
  pc::printerWrite("uno");
  EXPECT_EQ(failureNumber(pc::endPrintJob), pc::err::deviceIoError);
  // The recorder did fill in "text document" before it returned false, yet no file may come of it.
  EXPECT_FALSE(fs::exists("impresion-001.pdf"));
}

TEST_F(PrintBackendTest, DocumentsTakeTheBackendsEndingAndAreNumberedByIt) {
  pc::installPrintBackend(&pageBackend);
  // Documents of another ending are not this printer's: they neither number
  // nor use up its documents.
  std::ofstream("impresion-005.pdf") << "mine";
  std::ofstream("impresion-002.html") << "mine too";
  // The highest .html number is 2, so this job becomes 003. Counting 005.pdf as well would have
  // made it 006.
  pc::printerWrite("uno");
  pc::endPrintJob();
  EXPECT_EQ(recorded.title, "impresion-003.html");
  EXPECT_EQ(fileContents("impresion-003.html"), "text document");
  EXPECT_EQ(pc::lastPrintedDocument(), (fs::current_path() / "impresion-003.html").string());

  std::ofstream("impresion-999.pdf") << "mine";
  // With 999.pdf in the folder the printer would be out of paper if other endings counted. The
  // .html documents simply go on to 004.
  pc::printScreen();
  pc::endPrintJob();
  EXPECT_EQ(fileContents("impresion-004.html"), "picture document");
  std::ofstream("impresion-999.html") << "mine";
  // The missing number shows at the first write of a new job, not at its end.
  EXPECT_EQ(failureNumber([] { pc::printerWrite("dos"); }), pc::err::outOfPaper);
  EXPECT_EQ(fileContents("impresion-005.pdf"), "mine");
}

// Each refused path must give a null pointer, not an exception. The real module is loaded last, to
// show that the loader does not refuse everything.
TEST_F(PrintBackendTest, OnlyABackendModuleOfThisLayoutIsLoaded) {
  std::ofstream("not-a-module.so") << "text";
  struct Case {
    const char* what;
    std::string path;
  } cases[] = {
      {"a bare name, which would be searched for", AJUSTE_PRINT_MODULE_NAME},
      {"a file that is not there", "./missing.so"},
      {"a file that is no shared object", "./not-a-module.so"},
      {"a module whose entry is data, not a function", AJUSTE_DATA_ENTRY_MODULE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pc::loadPrintModule(c.path), nullptr);
  }

  // The module built beside the tests makes PDF documents.
  const pc::PrintBackend* cairo = pc::loadPrintModule(besideTheTests(AJUSTE_PRINT_MODULE_NAME));
  ASSERT_NE(cairo, nullptr);
  std::string pdf;
  // Calls the module's function directly, with no printer in between. The title is just an
  // argument here, and the document comes back in the string.
  ASSERT_TRUE(cairo->textDocument(pc::layOutTextJob("uno\r\n"), "impresion-001.pdf", pdf));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

TEST_F(PrintBackendTest, WhatAModulesBackendThrowsIsADocumentNotMade) {
  const pc::PrintBackend* throwing = pc::loadPrintModule(AJUSTE_THROWING_MODULE);
  ASSERT_NE(throwing, nullptr);
  std::string document;
  // The exception must not leave the module's function: the caller sees false, the same answer as
  // from a backend that fails in the ordinary way.
  EXPECT_FALSE(throwing->pagesDocument({}, "informe.pdf", document));  // std::bad_alloc
  pc::installPrintBackend(throwing);
  pc::printerWrite("uno");
  EXPECT_EQ(failureNumber(pc::endPrintJob), pc::err::deviceIoError);
  // The text job before this one went through the backend's text function. A screen takes the
  // picture function, which has to turn its exception into a failure too.
  pc::printScreen();
  EXPECT_EQ(failureNumber(pc::endPrintJob), pc::err::deviceIoError);
  EXPECT_FALSE(fs::exists("impresion-001.pdf"));
}

TEST_F(PrintBackendTest, TheDigestIsTheFilesSha256) {
  // The temporary stream is closed at the end of this statement, so the three bytes, with no line
  // end, are in the file before it is read.
  std::ofstream("abc") << "abc";
  // FIPS 180-2, appendix B.1.
  EXPECT_EQ(pc::fileDigest("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(pc::fileDigest("missing"), "");
}

}  // namespace

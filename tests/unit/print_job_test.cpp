// A print job that fails, under the failure handler.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>

#include "flow/failure_handler.h"
#include "screens.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/printing_fixture.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

namespace fs = std::filesystem;

// A print job that fails, the report as the screen print, shows its error and
// goes back to the graph with the data set kept; no document is left of it.
TEST_F(PrintingTest, APrintJobThatFailsKeepsTheData) {
  POSIX_ONLY("limit on the size of files (setrlimit)");
  struct Case {
    const char* what;
    std::function<void()> spoil;  // what goes wrong with the folder
    const char* message;
  };
  const Case cases[] = {
      {"no name left", [] { writeFile("impresion-999.pdf", "mine"); }, "Out of paper"},
      {"a folder that is gone",
       [] {
         fs::create_directories("gone");
         ASSERT_TRUE(enterFolder("gone"));
         fs::remove("../gone");
       },
       "Device fault"},
      {"a document that does not fit",
       [] {
         struct rlimit tiny;
         getrlimit(RLIMIT_FSIZE, &tiny);
         tiny.rlim_cur = 200;
         setrlimit(RLIMIT_FSIZE, &tiny);
       },
       "Device I/O error"},
  };
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  for (Screen job : {Screen{printedReport}, Screen{screenPrint}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) +
                   (job.run == printedReport ? ", report" : ", screen print"));
      for (const auto& e : fs::directory_iterator(work)) fs::remove_all(e.path());
      drawnGraph();
      c.spoil();
      if (job.run == printedReport) typeLine("nota");
      pc::pressKey(" ");  // the key that the error waits for
      const Screen next = runScreenWithHandler(job);
      setrlimit(RLIMIT_FSIZE, &old);
      ASSERT_TRUE(enterFolder(work));
      EXPECT_EQ(next.run, graphDrawing);
      EXPECT_FALSE(pc::keyWaiting());
      EXPECT_EQ(cellsUtf8(15, 20, std::strlen(c.message)), c.message);
      EXPECT_EQ(dataSet.N, 2);
      EXPECT_EQ(dataSet.printLayout, 0);
      EXPECT_EQ(dataSet.ordinateTitle, "Tension");
      const std::vector<std::string> left = documents();
      EXPECT_TRUE(left.empty() || left == std::vector<std::string>{"impresion-999.pdf"});
      EXPECT_EQ(handleFailure(pc::err::deviceFault).run, mainMenu);  // nothing in progress now
    }
  }
  signal(SIGXFSZ, oldHandler);
}

}  // namespace

// The printer: the documents its jobs become, never in place of a file and no
// further than number 999, when a job ends, what a folder where no document
// can be made or written does, the default print queue, and a host that takes
// the documents itself.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <iterator>

#include "platform/commands.h"
#include "platform/line_input.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/printing_fixture.h"
#include "tests/unit/test_host.h"

namespace {

namespace fs = std::filesystem;

TEST_F(PrintingTest, DocumentsNeverReplaceAFile) {
  writeFile("impresion-001.pdf", "mine");
  writeFile("impresion-007.pdf", "mine too");
  writeFile("impresion-abc.pdf", "not a number");
  mkdir("impresion-008.pdf", 0755);  // a folder holds the next name
  for (const char* text : {"uno", "dos"}) {
    pc::printerText(text);
    pc::endPrintJob();
  }
  EXPECT_EQ(documents(), (std::vector<std::string>{"impresion-001.pdf", "impresion-007.pdf",
                                                   "impresion-008.pdf", "impresion-009.pdf",
                                                   "impresion-010.pdf", "impresion-abc.pdf"}));
  EXPECT_EQ(fileContents("impresion-001.pdf"), "mine");
  EXPECT_EQ(fileContents("impresion-007.pdf"), "mine too");
  EXPECT_EQ(fileContents("impresion-009.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(fileContents("impresion-010.pdf").substr(0, 5), "%PDF-");
  // A job ends once: a second end, and a wait with nothing printed, add nothing.
  pc::endPrintJob();
  inputEvents.push_back([] {});
  pc::inkey();
  EXPECT_EQ(documents().size(), 6u);
}

// Three digits keep the documents in the order they were printed: once the
// folder holds number 999 the printer is out of paper, and nothing is made.
TEST_F(PrintingTest, NoDocumentBeyondNumber999) {
  writeFile("impresion-998.pdf", "mine");
  pc::printerText("uno");
  pc::endPrintJob();
  EXPECT_EQ(fileContents("impresion-999.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(failureNumber([] { pc::printerText("dos"); }), pc::err::outOfPaper);
  EXPECT_EQ(printed, "uno\r\n");
  pc::endPrintJob();
  EXPECT_EQ(documents(), (std::vector<std::string>{"impresion-998.pdf", "impresion-999.pdf"}));
}

// A run killed in the middle of a job leaves no document, not even an empty
// one.
TEST_F(PrintingTest, AKilledJobLeavesNothing) {
  POSIX_ONLY("fork");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    pc::printerText("uno");
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 0);
}

TEST_F(PrintingTest, KeyPollsAndLineInputsEndTheJob) {
  pc::printerText("uno");
  pc::pressKey("x");
  EXPECT_EQ(pc::inkey(), "x");
  EXPECT_EQ(documents(), std::vector<std::string>{"impresion-001.pdf"});
  pc::printerText("dos");
  typeLine("1");
  pc::inputText("?");
  EXPECT_EQ(documents().size(), 2u);
}

TEST_F(PrintingTest, PrinterNotReadyAndDocumentsThatCannotBeWritten) {
  POSIX_ONLY("limit on the size of files (setrlimit)");
  // A folder that is gone: the printer is not ready at the first byte, which
  // is not printed.
  fs::create_directories(work + "/gone");
  ASSERT_TRUE(enterFolder(work + "/gone"));
  fs::remove(work + "/gone");
  EXPECT_EQ(failureNumber([] { pc::printerText("uno"); }), pc::err::deviceFault);
  EXPECT_EQ(printed, "");
  ASSERT_TRUE(enterFolder(work));

  // A document that cannot be written in full: device I/O error, and no
  // half-written document stays behind.
  pc::printerText("dos");
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit tiny = old;
  tiny.rlim_cur = 200;
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const int number = failureNumber(pc::endPrintJob);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(number, pc::err::deviceIoError);
  EXPECT_TRUE(documents().empty());
  // The failed job is over: the next one is written as usual.
  pc::printerText("tres");
  pc::endPrintJob();
  EXPECT_EQ(documents(), std::vector<std::string>{"impresion-001.pdf"});
}

TEST_F(PrintingTest, DocumentsGoToTheDefaultPrintQueue) {
  POSIX_ONLY("print queue (lpstat, lp)");
  struct Case {
    const char* what;
    std::string lpstat;  // the fake lpstat's script body; empty: no lpstat at all
    std::string lp;      // the fake lp's script body
    bool sent;
    bool queueInUse = true;
  };
  const std::string log = base + "/lp.log";
  const std::string recordArgs = "for a in \"$@\"; do echo \"$a\"; done >> " + log;
  const Case cases[] = {
      {"a default queue", "echo 'system default destination: oficina'", recordArgs, true},
      {"no default queue", "echo 'no system default destination'", recordArgs, false},
      {"lpstat failing", "echo 'lpstat: Bad file descriptor' >&2; exit 1", recordArgs, false},
      {"lp failing does not stop the program", "echo 'system default destination: oficina'",
       recordArgs + "; exit 1", true},
      {"no lpstat on the machine", "", recordArgs, false},
      {"a host that keeps the printer to files", "echo 'system default destination: oficina'",
       recordArgs, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(log);
    fs::remove(tools + "/lpstat");
    // Only the fake tools: a real lpstat further on must not answer.
    setenv("PATH", (tools + ":/usr/bin/nonexistent").c_str(), 1);
    if (!c.lpstat.empty()) fakeTool("lpstat", c.lpstat);
    fakeTool("lp", c.lp);
    pc::setPrintQueueUse(c.queueInUse);
    pc::printerText("uno");
    EXPECT_NO_THROW(pc::endPrintJob());
    pc::setPrintQueueUse(true);
    setenv("PATH", (tools + ":" + oldPath).c_str(), 1);
    const std::string args = fileContents(log);
    if (c.sent) {
      EXPECT_EQ(args, pc::lastPrintedDocument() + "\n");
      EXPECT_EQ(pc::lastPrintedDocument().front(), '/');
    } else {
      EXPECT_EQ(args, "");
    }
  }
}

TEST_F(PrintingTest, AHangingPrintQueueToolIsLeftBehind) {
  fakeTool("lpstat", "exec sleep 60");
  pc::printerText("uno");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(pc::endPrintJob());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(documents().size(), 1u);
}

// A host that takes the documents itself gets each one whole and the folder is
// left as it was: nothing written there, no "out of paper" though the numbers
// have run out, and no document counted as written.
TEST_F(PrintingTest, AHostThatTakesTheDocumentsLeavesTheFolderAlone) {
  static std::vector<std::string> taken;
  static bool kept;
  taken.clear();
  kept = true;
  TestHooks hooks = hooksHost().hooks;
  hooks.documentMade = [](std::string_view suffix, std::string_view document) {
    taken.push_back(std::string(suffix) + " " + std::string(document.substr(0, 5)));
    return kept;
  };
  installTestHooks(hooks);
  writeFile("impresion-999.pdf", "mine");
  const unsigned long written = pc::printedDocuments();
  drawnGraph();
  pc::printerText("uno");
  pc::runCommand("prinpant");
  pc::endPrintJob();
  EXPECT_EQ(taken, (std::vector<std::string>{".pdf %PDF-", ".pdf %PDF-"}));
  // One the host cannot keep is the printer's device I/O error; the next job
  // goes on.
  kept = false;
  pc::printerText("dos");
  EXPECT_EQ(failureNumber(pc::endPrintJob), pc::err::deviceIoError);
  kept = true;
  pc::printerText("tres");
  pc::endPrintJob();
  EXPECT_EQ(taken.size(), 4u);
  EXPECT_EQ(printed, "uno\r\ndos\r\ntres\r\n");
  EXPECT_EQ(documents(), std::vector<std::string>{"impresion-999.pdf"});
  EXPECT_EQ(fileContents("impresion-999.pdf"), "mine");
  EXPECT_EQ(pc::printedDocuments(), written);
}

TEST_F(PrintingTest, PrintJobsOfDifferentKindsAreSeparateDocuments) {
  drawnGraph();
  pc::printerText("texto");
  pc::runCommand("prinpant");  // ends the text job, starts a picture job
  pc::runCommand("prinpant");  // a second page of the same job
  pc::printerText("otro");     // ends the picture job
  pc::endPrintJob();
  ASSERT_EQ(documents().size(), 3u);
  if (haveTool("pdfinfo")) {
    EXPECT_EQ(pageCount(run("pdfinfo impresion-002.pdf")), 2);
    EXPECT_NE(run("pdfinfo impresion-001.pdf").find("595.276 x 841.89"), std::string::npos);
  }
}

}  // namespace

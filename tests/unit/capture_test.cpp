// The screen capture: the picture the capture tool writes is the screen as
// ImageMagick and libwpg read it, the steps on the screen, and every way the
// capture's rename can fail.
#include "printing/capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "flow/failure_handler.h"
#include "platform/commands.h"
#include "screens.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/printing_fixture.h"
#include "tests/unit/screen_reading.h"
#include "tests/unit/test_host.h"

namespace {

namespace fs = std::filesystem;

std::string base64Decoded(const std::string& text) {
  std::string out;
  unsigned value = 0;
  int bits = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+')
      v = 62;
    else if (c == '/')
      v = 63;
    else
      continue;
    value = value << 6 | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return out;
}

// A screen with marks that tell its corners apart, in brown among others.
void paintTestPicture() {
  pc::resetViewport();
  pc::viewport(0, 0, 639, 349, 1);
  pc::resetViewport();
  pc::line(100, 200, 300, 120, 6);
}
void paintCornerMarks() {
  pc::resetViewport();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) pc::point(x, y, 6);  // top left: brown, 5 wide 3 high
  pc::point(639, 0, 12);                             // top right: one light red pixel
  pc::line(0, 349, 0, 340, 14);                      // bottom left: a yellow upright
  pc::line(639, 349, 630, 349, 15);                  // bottom right: a white bar
}

class CaptureTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    pc::runCommand("grab");  // the capture tool resident, as at start-up
    loadTwoPoints();
    paintTestPicture();
  }

  // The hot key, pressed while the program waits at "presione ...": the tool
  // writes the screen as it stands; the key itself reaches the program too.
  void pressHotKeyWhenAsked() {
    inputEvents.push_back([this] {
      paintCornerMarks();  // the capture's own texts erased the top left corner
      captured = screenColours();
      pc::pressNamedKey(pc::NamedKey::f9, {.shift = true, .ctrl = false, .alt = true});
    });
  }

  // The name typed at the prompt, when the program asks for it.
  void typeNameWhenAsked(const std::string& name) {
    inputEvents.push_back([name] { typeLine(name); });
  }
  // Any key, once the screen shows what it shows now: `row23` keeps it.
  void pressKeyWhenAsked() {
    inputEvents.push_back([this] {
      row23.push_back(cellsUtf8(23, 1, 80));
      pc::pressKey(" ");
    });
  }

  // Runs the capture's screens as the dispatcher does, failures to the failure
  // handler, until the graph menu is named; false if something else is named.
  bool runCapture() {
    Screen next{capture};
    for (int steps = 0; steps < 50; ++steps) {
      if (next.run == graphMenu) return true;
      if (next.run == nullptr || next.run == mainMenu || next.run == loadNamePrompt) return false;
      next = runScreenWithHandler(next);
    }
    return false;
  }

  std::vector<std::uint32_t> captured;
  std::vector<std::string> row23;
};

TEST_F(CaptureTest, PictureEqualsTheScreenAndIsRenamed) {
  pc::colour(6);  // the texts the capture prints come out brown
  pressHotKeyWhenAsked();
  typeNameWhenAsked("grafica");
  ASSERT_TRUE(runCapture());
  EXPECT_FALSE(fs::exists("grab.wpg"));
  ASSERT_TRUE(fs::exists("grafica.wpg"));
  ASSERT_FALSE(captured.empty());
  // What the screen showed when the key was pressed: the menu box gone, the
  // titles again, the line asking for the key.
  EXPECT_EQ(captured[4 + 2 * 640], 0xAA5500u);
  EXPECT_EQ(captured[5 + 2 * 640], 0x000000u);

  if (!haveTool("convert")) GTEST_SKIP() << "ImageMagick's convert is not installed";
  ASSERT_EQ(std::system("convert grafica.wpg -depth 8 ppm:magick.ppm >/dev/null 2>&1"), 0);
  Picture got;
  ASSERT_TRUE(readPnm("magick.ppm", got));
  EXPECT_EQ(firstDifference(got, captured), "");

  if (!haveTool("wpg2svg")) GTEST_SKIP() << "wpg2svg (libwpg-tools) is not installed";
  int status = -1;
  const std::string svg = run("wpg2svg grafica.wpg 2>/dev/null", &status);
  EXPECT_EQ(status, 0);
  const std::size_t data = svg.find("base64,");
  ASSERT_NE(data, std::string::npos) << svg.substr(0, 400);
  const std::size_t end = svg.find('"', data);
  writeFile("libwpg.bmp", base64Decoded(svg.substr(data + 7, end - data - 7)));
  ASSERT_EQ(std::system("convert libwpg.bmp -depth 8 ppm:libwpg.ppm >/dev/null 2>&1"), 0);
  Picture fromLibwpg;
  ASSERT_TRUE(readPnm("libwpg.ppm", fromLibwpg));
  EXPECT_EQ(firstDifference(fromLibwpg, captured), "");
}

TEST_F(CaptureTest, StepsOnTheScreen) {
  pc::setMode();  // black, so that blank cells read as blanks
  dataSet.dataFileName = "medidas";
  pc::locate(1, 1);
  pc::printText("medidas");
  pc::viewport(210, 3, 570, 35, 2, 0);  // the graph menu box
  inputEvents.push_back([this] {
    row23.push_back(cellsUtf8(23, 1, 40));
    captured = screenColours();
    pc::pressKey("x");  // any key ends the wait
  });
  typeNameWhenAsked("uno");
  inputEvents.push_front([] { writeFile(pc::capturePicture(), "picture"); });  // the tool
  ASSERT_TRUE(runCapture());
  ASSERT_EQ(row23.size(), 1u);
  EXPECT_EQ(row23[0], "presione <ALT>+<MAYUSCULA>+<F9>         ");
  EXPECT_EQ(pixelAt(210, 3), 0);  // the menu box is gone
  EXPECT_EQ(pixelAt(580, 45), 0);
  EXPECT_EQ(cellsUtf8(1, 1, 13), std::string(13, ' '));
  EXPECT_EQ(cellsUtf8(19, 35, 11), "Intensidad ");
  EXPECT_EQ(cellsUtf8(3, 7, 8), "Tension ");
  EXPECT_EQ(cellsUtf8(2, 35, 12), "Resistencia ");
  // The prompt stands alone, over the cleared line.
  EXPECT_EQ(cellsUtf8(23, 1, 40), "Nombre del archivo capturado: uno       ");
  EXPECT_EQ(fileContents("uno.wpg"), "picture");
}

TEST_F(CaptureTest, FailuresAreToldAndTheGraphStays) {
  POSIX_ONLY("limit on the size of files (setrlimit)");
  enum class HotKey { notPressed, writes, cannotWrite };
  struct Case {
    const char* what;
    HotKey hotKey;
    std::vector<std::string> names;  // typed at each prompt
    std::vector<std::string> told;   // row 23 at each key wait after a failure
    std::string renamedTo;           // where the picture ended; empty: nowhere
  };
  const Case cases[] = {
      {"no picture was made",
       HotKey::notPressed,
       {"foto"},
       {"No se ha capturado la pantalla. Pulse una tecla"},
       ""},
      {"the picture could not be written",
       HotKey::cannotWrite,
       {},
       {"No se pudo escribir la imagen: Disk full. Pulse una tecla"},
       ""},
      {"the name is taken",
       HotKey::writes,
       {"tomado", "libre"},
       {"Ya existe un archivo con ese nombre. Pulse una tecla"},
       "libre.wpg"},
      {"a name the PC refuses",
       HotKey::writes,
       {"a*b", "bueno"},
       {"Ese nombre de archivo no es válido. Pulse una tecla"},
       "bueno.wpg"},
      {"a folder that does not exist",
       HotKey::writes,
       {"nohay/foto", "foto"},
       {"No existe ese directorio. Pulse una tecla"},
       "foto.wpg"},
      {"twice wrong, then right",
       HotKey::writes,
       {"tomado", "a?", "bien"},
       {"Ya existe un archivo con ese nombre. Pulse una tecla",
        "Ese nombre de archivo no es válido. Pulse una tecla"},
       "bien.wpg"},
      {"an empty name is a name the PC refuses",
       HotKey::writes,
       {"", "bueno"},
       {"Ese nombre de archivo no es válido. Pulse una tecla"},
       "bueno.wpg"},
      {"an empty name after a failure gives up",
       HotKey::writes,
       {"tomado", ""},
       {"Ya existe un archivo con ese nombre. Pulse una tecla"},
       ""},
  };
  // Pictures that are not this capture's: an old grab.wpg, one of another run
  // that still runs (the test's parent), and one this run took before the
  // capture began. None of them is ever handed over, nor touched.
  const std::string otherRun = ".ajuste-" + std::to_string(getppid()) + "-grab.wpg";
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(work)) fs::remove_all(e.path());
    writeFile("tomado.wpg", "a picture of the user's");
    writeFile("grab.wpg", "an old picture");
    writeFile(otherRun, "another run's picture");
    writeFile(pc::capturePicture(), "an earlier press");
    inputEvents.clear();
    row23.clear();
    loadTwoPoints();
    inputEvents.push_back([&c, &old] {
      if (c.hotKey == HotKey::writes) writeFile(pc::capturePicture(), "the screen");
      if (c.hotKey == HotKey::cannotWrite) {
        struct rlimit tiny = old;
        tiny.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &tiny);
        // The hot key reaches the program too and ends the wait.
        pc::pressNamedKey(pc::NamedKey::f9, {.shift = true, .ctrl = false, .alt = true});
        setrlimit(RLIMIT_FSIZE, &old);
        return;
      }
      pc::pressKey(" ");
    });
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      typeNameWhenAsked(c.names[i]);
      if (i < c.told.size()) pressKeyWhenAsked();
    }
    if (c.names.empty()) pressKeyWhenAsked();
    ASSERT_TRUE(runCapture());
    EXPECT_TRUE(inputEvents.empty());
    ASSERT_EQ(row23.size(), c.told.size());
    for (std::size_t i = 0; i < c.told.size(); ++i) EXPECT_EQ(rightTrimmed(row23[i]), c.told[i]);
    // The data set is kept, the user's pictures and the other run's untouched.
    EXPECT_EQ(dataSet.N, 2);
    EXPECT_EQ(dataSet.abscissaTitle, "Intensidad");
    EXPECT_EQ(fileContents("tomado.wpg"), "a picture of the user's");
    EXPECT_EQ(fileContents("grab.wpg"), "an old picture");
    EXPECT_EQ(fileContents(otherRun), "another run's picture");
    EXPECT_FALSE(captureRenameInProgress());
    if (!c.renamedTo.empty()) {
      EXPECT_EQ(fileContents(c.renamedTo), "the screen");
    }
    // Nothing of this capture is left lying about.
    EXPECT_FALSE(fs::exists(pc::capturePicture()));
    EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()),
              3 + !c.renamedTo.empty());
    // Row 23 is left clear of the message for the graph menu.
    EXPECT_EQ(cellsUtf8(23, 1, 80).find("Pulse"), std::string::npos);
  }
  signal(SIGXFSZ, oldHandler);
}

TEST_F(CaptureTest, OtherFailuresStillGoTheirOwnWay) {
  // Outside the capture's rename the failure handler is unchanged.
  EXPECT_FALSE(captureRenameInProgress());
  EXPECT_EQ(handleFailure(pc::err::deviceFault).run, mainMenu);
}

}  // namespace

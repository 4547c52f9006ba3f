// What the printing tests share: a host whose input requests are served from
// a list of events and that keeps every byte sent to the printer, the tools
// the tests read documents and pictures with, the two-point data set as the
// fit leaves it and the graph the print layout starts from, and a fixture
// that runs each test in a folder of its own.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "platform/printer.h"
#include "table/data_set.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"
#include "tests/unit/test_host.h"
#include "tests/unit/two_point_file.h"

// --- a host whose input requests are served from a list of events ---------

// Every byte sent to the printer.
inline std::string printed;
// One is run at each input request made with no key waiting.
inline std::deque<std::function<void()>> inputEvents;

inline void scriptedInput(bool) {
  if (pc::keyWaiting()) return;
  if (inputEvents.empty()) throw pc::EndOfRun{};
  auto event = std::move(inputEvents.front());
  inputEvents.pop_front();
  event();
}

inline void installScriptedHost() {
  TestHooks hooks;
  hooks.inputWanted = scriptedInput;
  hooks.printerBytes = [](std::string_view bytes) { printed.append(bytes); };
  installTestHooks(hooks);
}

// --- files and tools ------------------------------------------------------

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline bool haveTool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a test command line through the shell; its standard output.
inline std::string run(const std::string& command, int* status = nullptr) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    const int s = pclose(p);
    if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }
  return out;
}

inline std::vector<std::string> splitLines(const std::string& text, const std::string& end = "\n") {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(end, from);
    if (at == std::string::npos) {
      if (from < text.size()) lines.push_back(text.substr(from));
      return lines;
    }
    lines.push_back(text.substr(from, at - from));
    from = at + end.size();
  }
}

inline std::string rightTrimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

// A binary PPM (P6) or PGM (P5) picture, 8 bits, as 0xRRGGBB values.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;
};

inline bool readPnm(const std::string& path, Picture& picture) {
  const std::string data = fileContents(path);
  std::istringstream in(data);
  std::string magic;
  int maxval = 0;
  in >> magic >> picture.width >> picture.height >> maxval;
  if ((magic != "P6" && magic != "P5") || maxval != 255) return false;
  in.get();
  const std::size_t at = static_cast<std::size_t>(in.tellg());
  const int channels = magic == "P6" ? 3 : 1;
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  if (data.size() < at + count * channels) return false;
  picture.rgb.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at + i * channels);
    picture.rgb[i] = channels == 3 ? (p[0] << 16 | p[1] << 8 | p[2]) : (p[0] * 0x010101u);
  }
  return true;
}

// The screen as displayed, palette applied.
inline std::vector<std::uint32_t> screenColours() {
  const std::array<std::uint32_t, 16> colours = pc::displayPalette();
  const std::uint8_t* pixels = pc::screenPixels();
  std::vector<std::uint32_t> out(static_cast<std::size_t>(pc::screenWidth) * pc::screenHeight);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = colours[pixels[i] & 15];
  return out;
}

// The first pixel where two pictures differ, as text; empty when they are equal.
inline std::string firstDifference(const Picture& got, const std::vector<std::uint32_t>& want) {
  if (got.width != pc::screenWidth || got.height != pc::screenHeight)
    return "size " + std::to_string(got.width) + "x" + std::to_string(got.height);
  for (std::size_t i = 0; i < want.size(); ++i)
    if (got.rgb[i] != want[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "pixel (%zu, %zu): %06X, want %06X", i % pc::screenWidth,
                    i / pc::screenWidth, got.rgb[i], want[i]);
      return text;
    }
  return {};
}

// --- the data set of two points, as the fit leaves it ---------------------

inline void loadTwoPoints() {
  clearDataSet();
  dataSet = twoPointSet();
  // The sums and results of the fit of these two points, as singles, as
  // tools/fit-expectations works them out.
  dataSet.P = 0x1p+2f;                     // 4
  dataSet.Q = 0x1.133334p+3f;              // 8.6
  dataSet.R = 0x1.4p+3f;                   // 10
  dataSet.S = 0x1.59999ap+4f;              // 21.6
  dataSet.T = 0x1.7547aep+5f;              // 46.66
  dataSet.m = 0x1.199998p+1f;              // 2.2 to seven digits
  dataSet.n = -0x1.9999p-4f;               // -.09999943
  dataSet.slopeError = 0x1.7ef9dap-2f;     // .374
  dataSet.interceptError = 0x1.99998p-6f;  // .02499998
  dataSet.r = 0x1.000002p+0f;              // 1 to seven digits
}

// --- the print layout and the screen print --------------------------------

// The graph the print layout starts from: the world window of the last drawing.
inline void drawnGraph() {
  loadTwoPoints();
  pc::viewport(0, 24, 610, 279, 0, 0);
  pc::worldWindow(dataSet.xMin, dataSet.yMin, dataSet.xMax, dataSet.yMax);
  pc::viewport(80, 50, 600, 230, 1, 3);
  pc::colour(15);
}

inline int pageCount(const std::string& pdfinfo) {
  const std::size_t at = pdfinfo.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(pdfinfo.c_str() + at + 6);
}

// Each test runs in a folder of its own, with a print queue tool that reports
// no default queue first on the path, so that no test ever prints on paper.
class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = folder_.path();
    work = base + "/work";
    tools = base + "/tools";
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(tools);
    ASSERT_TRUE(enterFolder(work));
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    setenv("PATH", (tools + ":" + oldPath).c_str(), 1);
    fakeTool("lpstat", "echo 'no system default destination'");

    installTestHooks({});
    // The printer's head back at column 1, whatever ran before.
    pc::printerText("");
    pc::endPrintJob();
    for (const auto& e : std::filesystem::directory_iterator(work))
      std::filesystem::remove_all(e.path());
    printed.clear();
    inputEvents.clear();
    dropWaitingKeys();
    installScriptedHost();
    pc::setMode();
    clearDataSet();
  }
  void TearDown() override {
    try {
      pc::endPrintJob();
    } catch (const pc::Failure&) {
    }
    dropWaitingKeys();
    inputEvents.clear();
    installTestHooks({});
    setenv("PATH", oldPath.c_str(), 1);
  }

  void fakeTool(const std::string& name, const std::string& body) {
    const std::string path = tools + "/" + name;
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    chmod(path.c_str(), 0755);
  }

  std::vector<std::string> documents() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(work))
      if (e.path().extension() == ".pdf") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder_{"printing"};
  std::string base, work, tools, oldPath;
};

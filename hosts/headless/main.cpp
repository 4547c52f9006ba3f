// ajuste-headless: the program driven by a script, without a window. Keys and
// mouse moves come from the script, one event each time the program asks for
// input; snapshots of the screen, printer bytes and the command log go to files.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/hosted_run.h"
#include "hosts/headless/script.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/printer.h"
#include "platform/snapshot.h"

namespace {

constexpr const char* kUsage =
    "usage: ajuste-headless [--dir DIR] [--out DIR] SCRIPT\n"
    "  --dir DIR   the program's current directory (default: the current directory)\n"
    "  --out DIR   where snapshots and logs go (default: the --dir directory)\n"
    "  SCRIPT      a script file, or - for standard input\n"
    "  --help      prints this usage\n"
    "  --version   prints the version\n";

std::vector<ScriptEvent> events;
std::size_t nextEvent = 0;
std::string outDir;
std::FILE* printerLog = nullptr;

std::string outPath(const std::string& name) { return outDir + "/" + name; }

void writeSnapshot(const std::string& name) {
  std::ofstream(outPath(name + ".txt"), std::ios::binary) << pc::screenText();
  pc::writeScreenPng(outPath(name + ".png"));
}

void inputWanted(bool lineInput) {
  for (;;) {
    while (nextEvent < events.size() && events[nextEvent].kind == ScriptEvent::Kind::snap)
      writeSnapshot(events[nextEvent++].name);
    if (nextEvent == events.size()) {
      writeSnapshot("final");
      throw pc::EndOfRun{};
    }
    const ScriptEvent& ev = events[nextEvent++];
    if (ev.kind == ScriptEvent::Kind::mouse) {
      pc::movePointer(ev.x, ev.y);
      if (lineInput) continue;  // a waiting line input simply waits on
      return;
    }
    if (ev.named)
      pc::pressNamedKey(ev.namedKey, ev.mods);
    else
      pc::pressCharacter(ev.character, ev.mods);
    return;
  }
}

void commandRun(std::string_view line) {
  std::ofstream(outPath("commands.log"), std::ios::app | std::ios::binary)
      << pc::cp437ToUtf8(line) << '\n';
}

void printerBytes(std::string_view bytes) {
  if (!printerLog) printerLog = std::fopen(outPath("printer.prn").c_str(), "wb");
  if (printerLog) {
    std::fwrite(bytes.data(), 1, bytes.size(), printerLog);
    std::fflush(printerLog);
  }
}

std::string absolute(const std::string& dir) {
  if (!dir.empty() && dir[0] == '/') return dir;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return dir;
  return std::string(cwd) + "/" + dir;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = ".", out, scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--version") {
      std::cout << "ajuste-headless 4.0\n";
      return 0;
    }
    if ((a == "--dir" || a == "--out") && i + 1 < argc && argv[i + 1][0] != 0) {
      (a == "--dir" ? dir : out) = argv[++i];
    } else if (scriptPath.empty() && (a == "-" || a.rfind("--", 0) != 0)) {
      scriptPath = a;
    } else {
      std::cerr << "ajuste-headless: bad argument: " << a << "\n" << kUsage;
      return 2;
    }
  }
  if (scriptPath.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::string text;
  if (scriptPath == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
      std::cerr << "ajuste-headless: cannot read script " << scriptPath << "\n";
      return 2;
    }
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string error;
  if (!parseScript(text, events, error)) {
    std::cerr << "ajuste-headless: " << error << "\n";
    return 2;
  }
  outDir = absolute(out.empty() ? dir : out);
  if (chdir(dir.c_str()) != 0) {
    std::cerr << "ajuste-headless: cannot enter " << dir << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  struct stat st;
  if (stat(outDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || access(outDir.c_str(), W_OK) != 0) {
    std::cerr << "ajuste-headless: cannot write into " << outDir << "\n";
    return 2;
  }
  // The logs are this run's: nothing of an earlier run in the same folder stays.
  std::remove(outPath("commands.log").c_str());
  std::remove(outPath("printer.prn").c_str());

  pc::HostHooks hooks;
  hooks.inputWanted = inputWanted;
  hooks.commandRun = commandRun;
  hooks.printerBytes = printerBytes;
  pc::installHost(hooks);
  // A scripted run prints into files only (the PDFs and printer.prn): tests and
  // batch jobs must never reach a real printer.
  pc::setPrintQueueUse(false);

  bool ended;
  const int status = runHostedProgram("ajuste-headless", ended);
  // A run stopped by the end of the script took its final snapshot then.
  if (ended) writeSnapshot("final");
  if (printerLog) std::fclose(printerLog);
  return status;
}

// ajuste-headless: the program driven by a script, without a window. Keys and
// mouse moves come from the script, one event each time the program asks for
// input; snapshots of the screen, printer bytes and the command log go to files.
//
// Host checklist (platform/host.h):
//   [x] folder     useFolder(--dir)
//   [x] host       HeadlessHost: inputWanted, present (nothing: only snaps), showNotice,
//                  beforeExit, has; commandRun, printerBytes
//   [x] features   typing, paste (the script's); no close, overlay nor documents
//   [x] documents  the module ajuste-print.so; setPrintQueueUse(false)
//   [x] run        runHostedProgram; the end of the script ends the run
//   [x] keys, text `key`, `type`, `line` lines (hosts/common/script_player.cpp)
//   [x] pointer    `mouse` lines
//   [x] paste      `paste` lines, cut as typePaste cuts (hosts/common/script.cpp)
//   [ ] close      nothing closes a script: its end stops the run, keeping nothing
//   [x] picture    `snap` lines: NAME.txt and NAME.png
//   [ ] overlay    never in snapshots
//   [x] documents  the print notice (runHostedProgram) on stderr
//   [x] notices    stderr
//   [x] the end    the final snapshot of a run that ended by itself; the printer log closed
//   [x] logs       commands.log and printer.prn in --out
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>
#include <string>

#include "hosts/common/host_paths.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/hosted_run.h"
#include "hosts/common/messages.h"
#include "hosts/common/script.h"
#include "hosts/common/script_player.h"
#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/host_io.h"
#include "platform/snapshot.h"
#include "version.h"

namespace {

constexpr const char* usageText =
    N_("usage: ajuste-headless [--dir DIR] [--out DIR] SCRIPT\n"
       "  --dir DIR   the program's current directory (default: the current directory)\n"
       "  --out DIR   where snapshots and logs go (default: the --dir directory)\n"
       "  SCRIPT      a script file, or - for standard input\n"
       "  --help      prints this usage\n"
       "  --version   prints the version\n"
       "exit status: 0 the run ended normally; 3 the program ended on a failure no\n"
       "  handler took; 2 a bad command line, a bad script line or a script that\n"
       "  cannot be read; 4 an output file that could not be written whole\n");

// Exit statuses of the runner's own troubles.
constexpr int badUseStatus = 2;
constexpr int outputLostStatus = 4;

ScriptPlay script;
std::string outDir;
int printerLog = -1;
bool printerLogOpened = false;

std::string outPath(const std::string& name) { return outDir + "/" + name; }

// Output files that could not be written whole, each told once on stderr; any
// of them makes the run's exit status outputLostStatus.
std::set<std::string> lostOutputs;

void outputLost(const std::string& path, int errnoValue) {
  if (!lostOutputs.insert(path).second) return;
  std::cerr << "ajuste-headless: "
            << (errnoValue != 0
                    ? fillIn(_("cannot write {0}: {1}"), {path, std::strerror(errnoValue)})
                    : fillIn(_("cannot write {0}"), {path}))
            << "\n";
}

// Writes `bytes` to `path`, appended or as the whole file; false and told on
// stderr when not every byte reached it.
void writeOutput(const std::string& path, std::string_view bytes, bool append) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0666);
  if (fd < 0) return outputLost(path, errno);
  bool ok = pc::writeFully(fd, bytes);
  int e = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (!ok) outputLost(path, e);
}

void writeSnapshot(const std::string& name) {
  writeOutput(outPath(name + ".txt"), pc::screenText(), false);
  errno = 0;
  if (!pc::writeScreenPng(outPath(name + ".png"))) outputLost(outPath(name + ".png"), errno);
}

void closePrinterLog() {
  if (printerLog < 0) return;
  if (::close(printerLog) != 0) outputLost(outPath("printer.prn"), errno);
  printerLog = -1;
}

class HeadlessHost final : public pc::Host {
 public:
  void inputWanted(bool lineInput) override { playScriptInput(script, lineInput, writeSnapshot); }
  // The picture goes out only in the script's snapshots.
  void present() override {}
  void showNotice(const pc::Notice& notice) override {
    std::cerr << "ajuste-headless: " << notice.logged << "\n";
  }
  void beforeExit(bool ended) override {
    // A run stopped by the end of the script took its final snapshot then.
    if (ended) writeSnapshot("final");
    closePrinterLog();
  }
  bool has(pc::HostFeature feature) const override {
    return feature == pc::HostFeature::typing || feature == pc::HostFeature::paste;
  }
  void commandRun(std::string_view line) override {
    writeOutput(outPath("commands.log"), pc::cp437ToUtf8(line) + '\n', true);
  }
  // The printer log stays open over the run; once a write to it has failed,
  // the log is incomplete and nothing more is written into it.
  void printerBytes(std::string_view bytes) override {
    const std::string path = outPath("printer.prn");
    if (!printerLogOpened) {
      printerLogOpened = true;
      printerLog = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (printerLog < 0) outputLost(path, errno);
    }
    if (printerLog < 0) return;
    if (!pc::writeFully(printerLog, bytes)) {
      outputLost(path, errno);
      ::close(printerLog);
      printerLog = -1;
    }
  }
};

HeadlessHost headlessHost;

// The whole script, from a file or from standard input; false with `error`
// set when it cannot be read (a folder, a read error).
bool readScript(const std::string& path, std::string& text, std::string& error) {
  const int fd = path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  char buffer[65536];
  bool ok = true;
  // A line beyond the bound is refused by parseScript: the reading stops
  // there, so that no line, however long, is held whole.
  std::size_t lineLength = 0;
  bool overlong = false;
  while (!overlong) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      ok = false;
    }
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    for (ssize_t i = 0; i < n; ++i) {
      lineLength = buffer[i] == '\n' ? 0 : lineLength + 1;
      overlong = overlong || lineLength > longestScriptLine + 1;
    }
  }
  if (fd != STDIN_FILENO) ::close(fd);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  useUserLanguage();
  std::string dir = ".", out, scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") {
      std::cout << _(usageText);
      return 0;
    }
    if (a == "--version") {
      std::cout << "ajuste-headless " << ajusteVersion << "\n";
      return 0;
    }
    if ((a == "--dir" || a == "--out") && i + 1 < argc && argv[i + 1][0] != 0) {
      (a == "--dir" ? dir : out) = argv[++i];
    } else if (scriptPath.empty() && (a == "-" || a.rfind("--", 0) != 0)) {
      scriptPath = a;
    } else {
      std::cerr << "ajuste-headless: " << fillIn(_("bad argument: {0}"), {a}) << "\n"
                << _(usageText);
      return badUseStatus;
    }
  }
  if (scriptPath.empty()) {
    std::cerr << _(usageText);
    return badUseStatus;
  }
  std::string text, error;
  if (!readScript(scriptPath, text, error)) {
    std::cerr << "ajuste-headless: "
              << fillIn(_("cannot read script {0}: {1}"), {scriptPath, error}) << "\n";
    return badUseStatus;
  }
  if (!parseScript(text, script.events, error)) {
    std::cerr << "ajuste-headless: " << error << "\n";
    return badUseStatus;
  }
  outDir = absolutePath(out.empty() ? dir : out);
  if (!pc::useFolder(dir)) {
    std::cerr << "ajuste-headless: "
              << fillIn(_("cannot use the folder {0}: {1}"), {dir, std::strerror(errno)}) << "\n";
    return badUseStatus;
  }
  struct stat st;
  if (stat(outDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || access(outDir.c_str(), W_OK) != 0) {
    std::cerr << "ajuste-headless: " << fillIn(_("cannot write into {0}"), {outDir}) << "\n";
    return badUseStatus;
  }
#ifdef SIGXFSZ
  // An output that outgrows the file-size limit is a lost output, told as such,
  // not the end of the process.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  // The logs are this run's: nothing of an earlier run in the same folder stays.
  std::remove(outPath("commands.log").c_str());
  std::remove(outPath("printer.prn").c_str());

  // A scripted run prints into files only (the PDFs and printer.prn): tests and
  // batch jobs must never reach a real printer.
  pc::setPrintQueueUse(false);

  const int status = runHostedProgram(headlessHost);
  return lostOutputs.empty() ? status : outputLostStatus;
}

#include "platform/print_queue.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <vector>

extern char** environ;

namespace pc {
namespace {

// How long lpstat or lp may take before the program goes on without them.
constexpr int toolSeconds = 5;

// The environment the print tools get: ours, with their messages in the
// untranslated form that is read back below.
std::vector<std::string> toolEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view v = *e;
    if (v.starts_with("LC_ALL=") || v.starts_with("LC_MESSAGES=") || v.starts_with("LANG=") ||
        v.starts_with("LANGUAGE="))
      continue;
    env.emplace_back(v);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

// A pipe whose two ends are closed by exec, so that no tool inherits the other
// end. Where pipe2 is missing the flags are set just after: the program starts
// no process from another thread meanwhile.
bool closingPipe(int fds[2]) {
#ifdef AJUSTE_HAVE_PIPE2
  return pipe2(fds, O_CLOEXEC) == 0;
#else
  if (pipe(fds) != 0) return false;
  for (int i = 0; i < 2; ++i) fcntl(fds[i], F_SETFD, fcntl(fds[i], F_GETFD) | FD_CLOEXEC);
  return true;
#endif
}

// Runs a tool found on PATH with a fixed argument vector, no shell between;
// its standard output goes to `out` when given, else nowhere. Waits at most
// toolSeconds, then stops it. True when it ran and exited with status 0.
bool runTool(const std::vector<std::string>& args, std::string* out) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = toolEnvironment();
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  if (out && !closingPipe(pipeFds)) return false;
  const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t pid = fork();
  if (pid == 0) {
    // The child: only async-signal-safe calls from here on.
    if (devNull >= 0) {
      dup2(devNull, STDIN_FILENO);
      dup2(devNull, STDERR_FILENO);
      if (!out) dup2(devNull, STDOUT_FILENO);
    }
    if (out) dup2(pipeFds[1], STDOUT_FILENO);
#ifdef AJUSTE_HAVE_EXECVPE
    execvpe(argv[0], argv.data(), envp.data());
#else
    environ = envp.data();
    execvp(argv[0], argv.data());
#endif
    _exit(127);
  }
  if (devNull >= 0) ::close(devNull);
  if (out) ::close(pipeFds[1]);
  if (pid < 0) {
    if (out) ::close(pipeFds[0]);
    return false;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(toolSeconds);
  auto msLeft = [&] {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
  };
  if (out) {
    char buffer[4096];
    for (;;) {
      pollfd p{pipeFds[0], POLLIN, 0};
      const int ready = ::poll(&p, 1, msLeft());
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;  // timed out
      const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      if (out->size() < 65536) out->append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
  }
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return false;
    if (msLeft() == 0) {
      kill(pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return false;
    }
    usleep(10000);
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool sendToPrintQueue(const std::string& path) {
  std::string answer;
  if (!runTool({"lpstat", "-d"}, &answer)) return false;
  constexpr std::string_view defaultDestination = "system default destination:";
  const std::size_t at = answer.find(defaultDestination);
  if (at == std::string::npos) return false;
  std::size_t from = at + defaultDestination.size();
  while (from < answer.size() && (answer[from] == ' ' || answer[from] == '\t')) ++from;
  if (from >= answer.size() || answer[from] == '\n' || answer[from] == '\r') return false;
  return runTool({"lp", path}, nullptr);
}

}  // namespace pc

// Files and failures as tests look at them: a file's bytes, the error number an
// operation raises, and a run in a child whose files may not grow beyond a
// limit (a disk that fills half-way).
#pragma once
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/errors.h"
#include "tests/unit/posix_only.h"

// The whole file, byte for byte; empty when it cannot be read.
inline std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The error number `operation` raises, or 0 when it raises none.
template <typename Operation>
int failureNumber(Operation operation) {
  try {
    operation();
  } catch (const pc::Failure& f) {
    return f.number;
  }
  return 0;
}

// Runs `body` in a child process whose files may not grow beyond `bytes`, so
// that the limit dies with the child, and gives the child's exit status: what
// `body` returned, 255 when the limit could not be set, -1 when the child did
// not exit normally. A write beyond the limit fails as on a full disk.
template <typename Body>
int exitStatusUnderFileSizeLimit(rlim_t bytes, Body body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(255);
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

/*
 * Loads data files into the shared dataSet, reads raw input and puts output files in place for the
 * batch tool. Loading, reading and writing return false on failure and leave the reason in `why`.
 * A new file goes through makeNewFile: it checks the target name, lets the caller's `write` fill a
 * temporary file in the same folder, for which writeBytes serves, and then gives that file its
 * final name. loadDataFile converts the path to its CP437 form before the platform's reader sees
 * it, and empties dataSet when loading fails.
 */
#include "hosts/batch/batch_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "files/data_file.h"
#include "hosts/common/host_paths.h"
#include "hosts/common/messages.h"
#include "labdata/data_file_check.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folder.h"
#include "platform/hidden_file.h"
#include "platform/host_io.h"
#include "table/data_set.h"

namespace {

std::string folderOf(const std::string& path) { return folderOfPath(path); }

std::string baseNameWithoutExtension(const std::string& path) {
  std::string name = fileNameOfPath(path);
  // The size test keeps a file named just ".dmn" whole, so that its name is not cut to nothing.
  if (name.size() > 4 && hasEnding(name, ".dmn")) name.erase(name.size() - 4);
  return name;
}

const char* kindOf(mode_t mode) {
  // TRANSLATORS: what a name is, after "{0} is": "notas.dmn is a folder".
  if (S_ISLNK(mode)) return _("a symbolic link");
  if (S_ISDIR(mode)) return _("a folder");
  if (S_ISFIFO(mode)) return _("a FIFO");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return _("a device");
  if (S_ISSOCK(mode)) return _("a socket");
  return _("something else than a regular file");
}

// lstat does not follow links, so a dangling symbolic link counts as existing too.
bool exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool hasEnding(std::string_view path, std::string_view ending) {
  if (path.size() < ending.size()) return false;
  const std::string_view tail = path.substr(path.size() - ending.size());
  return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
    // std::tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

bool pcNameOf(const std::string& hostPath, std::string& cp437) {
  // Goes to CP437 and back: a character without a code does not survive the round trip, and the
  // comparison shows it. `cp437` is written even when the result is false.
  cp437 = pc::utf8ToCp437(hostPath);
  return pc::cp437ToUtf8(cp437) == hostPath;
}

bool loadDataFile(const std::string& hostPath, std::string& why) {
  clearDataSet();
  std::string name;
  if (!pcNameOf(hostPath, name)) {
    why = pc::errorText(pc::err::badFileName);
    return false;
  }
  try {
    pc::openForReading(name);
    readDataFile(dataSet);
  } catch (const pc::Failure& failure) {
    // The reader may have thrown with the file still open and dataSet half filled; both are dealt
    // with before the reason is worked out.
    pc::closeFiles();
    clearDataSet();
    why = pc::errorText(failure.number);
    // A file the reader gave up on: say where it stops being a data file.
    if (failure.number == pc::err::inputPastEnd || failure.number == badDataFileError) {
      std::ifstream in(hostPath, std::ios::binary);
      std::string start(dataFileCheckBytes, '\0');
      in.read(start.data(), static_cast<std::streamsize>(start.size()));
      // A file shorter than dataFileCheckBytes would leave trailing zero bytes that are not in it,
      // so the check gets just what was read.
      start.resize(static_cast<std::size_t>(in.gcount()));
      const std::string problem = dataFileProblem(start);
      if (!problem.empty())
        why = fillIn(_("not a data file: {0} (the reader: {1})"), {problem, why});
    }
    return false;
  }
  pcNameOf(baseNameWithoutExtension(hostPath), dataSet.dataFileName);
  return true;
}

bool makeNewFile(const std::string& out, bool force,
                 const std::function<bool(const std::string& tempPath, std::string& why)>& write,
                 std::string& why) {
  if (out == "-") {  // never a file named "-"
    why = _("- (standard output) takes only export's table; name the file to write");
    return false;
  }
  struct stat st;
  if (lstat(out.c_str(), &st) == 0) {
    // Only a file is ever replaced: a link, a device, a FIFO or a folder
    // under that name is not ours to turn into a file, whoever runs this.
    if (!S_ISREG(st.st_mode)) {
      why = fillIn(_("{0} is {1}; only a regular file is written or replaced (- writes to "
                     "standard output)"),
                   {out, kindOf(st.st_mode)});
      return false;
    }
    if (!force) {
      why = fillIn(_("{0} exists already (--force replaces it)"), {out});
      return false;
    }
  }
  // The platform's hidden file, given its temporary name at once so that
  // `write` can fill it by name.
  pc::HiddenFile file;
  if (!pc::createHiddenFile(folderOf(out) + "/", file) || !pc::finishHiddenFile(file)) {
    why = fillIn(_("cannot write into {0}: {1}"), {folderOf(out), std::strerror(errno)});
    return false;
  }
  if (!write(file.tempPath, why)) {
    pc::discardHiddenFile(file);
    why = fillIn(_("cannot write {0}: {1}"), {out, why});
    return false;
  }
  bool placed;
  // The first check is old by the time `write` returns, and a rename would replace a link or
  // device put there since.
  if (force && lstat(out.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    why = fillIn(_("{0} is {1}; only a regular file is written or replaced"),
                 {out, kindOf(st.st_mode)});
    pc::discardHiddenFile(file);
    return false;
  }
  if (force) {
    placed = pc::renameInFolder(file.tempPath, out) == 0;  // replaces in one step
    // The temporary name is gone after the rename; clearing it leaves discardHiddenFile nothing to
    // remove by that name.
    if (placed) file.tempPath.clear();
  } else {
    placed = pc::linkHiddenFile(file, out);  // never replaces a file made meanwhile
  }
  // Taken before the cleanup, whose own calls may change errno.
  const int e = errno;
  pc::discardHiddenFile(file);
  if (!placed)
    why = e == EEXIST || (!force && exists(out))
              ? fillIn(_("{0} exists already (--force replaces it)"), {out})
              : fillIn(_("cannot write {0}: {1}"), {out, std::strerror(e)});
  return placed;
}

bool writeBytes(const std::string& hostPath, const std::string& bytes, std::string& why) {
  // No O_CREAT: the file must be there already, as makeNewFile's temporary file is.
  const int fd = ::open(hostPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  bool ok = fd >= 0 && pc::writeFully(fd, bytes) && fsync(fd) == 0;
  const int e = errno;
  // close stands first in the && so that the descriptor is released after a failed write too.
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  if (!ok) why = std::strerror(e);
  return ok;
}

std::string inputName(const std::string& path) { return path == "-" ? _("standard input") : path; }

bool readInput(const std::string& path, std::size_t limit, std::string& bytes, std::string& why) {
  bytes.clear();
  const std::string name = inputName(path);
  // Standard input is taken as it is, pipe or terminal; the checks below are for named files.
  int fd = STDIN_FILENO;
  if (path != "-") {
    // Not blocking: a FIFO without a writer must not hold the open.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      const int e = errno;
      struct stat st;
      // Windows refuses to open a folder at all: it is told as what it is.
      if (e == EACCES && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        why = fillIn(_("{0} is {1}, not a file of data to read"), {name, kindOf(st.st_mode)});
      else
        why = fillIn(_("cannot read {0}: {1}"), {name, std::strerror(e)});
      return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      why = fillIn(_("{0} is {1}, not a file of data to read"), {name, kindOf(st.st_mode)});
      ::close(fd);
      return false;
    }
    // O_NONBLOCK served the open; it is taken off again so that the reads are ordinary ones.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  bool ok = true;
  char buffer[65536];
  while (bytes.size() <= limit) {
    // Asks for at most one byte beyond the limit. With a limit of 100000 the first read wants
    // 65536 bytes and the second, if the first was filled, 34465; a total of 100001 ends the loop
    // and shows that the input is too large.
    const std::size_t want = std::min(sizeof buffer, limit + 1 - bytes.size());
    const ssize_t got = ::read(fd, buffer, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = fillIn(_("cannot read {0}: {1}"), {name, std::strerror(errno)});
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  if (fd != STDIN_FILENO) ::close(fd);
  if (ok && bytes.size() > limit) {
    why = fillIn(_("{0}: more than {1} MiB, far beyond a table of 100 points"),
                 {name, std::to_string(limit >> 20)});
    ok = false;
  }
  if (!ok) bytes.clear();
  return ok;
}

bool writeStandardOutput(const std::string& bytes, std::string& why) {
  // Text still in stdio's buffer must leave first, or the bytes written straight to the descriptor
  // would overtake it.
  std::fflush(stdout);
  if (!pc::writeFully(STDOUT_FILENO, bytes)) {
    why = fillIn(_("cannot write standard output: {0}"), {std::strerror(errno)});
    return false;
  }
  return true;
}

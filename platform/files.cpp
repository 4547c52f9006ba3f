#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/print.h"

namespace pc {
namespace {

enum class Mode { closed, reading, writing };

Mode mode = Mode::closed;
// Reading: the whole file, and where the next item starts.
std::string content;
std::size_t at = 0;
// Writing: the temporary file and the name it will take.
int outFd = -1;
std::string tempName;
std::string finalName;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool endsLine(char c) { return c == '\r' || c == '\n'; }

std::string folderOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string(".") : name.substr(0, slash + 1);
}

bool folderExists(const std::string& name) {
  struct stat st;
  return stat(folderOf(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

[[noreturn]] void raiseForErrno(int e, const std::string& name) {
  if (e == ENOENT && !folderExists(name)) raiseError(err::pathNotFound);
  raiseError(errorForErrno(e));
}

void skipBlanks() {
  while (at < content.size() && isBlank(content[at])) ++at;
}

// After an item: blanks, then one comma or one line end (CR LF, CR or LF).
void endItem() {
  skipBlanks();
  if (at >= content.size()) return;
  if (content[at] == ',') {
    ++at;
  } else if (content[at] == '\r') {
    ++at;
    if (at < content.size() && content[at] == '\n') ++at;
  } else if (content[at] == '\n') {
    ++at;
  }
}

void requireReading() {
  if (mode != Mode::reading) raiseError(err::badFileMode);
}

void writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(outFd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseError(errorForErrno(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

std::string hostFileName(std::string_view cp437Name) {
  std::string name;
  for (char c : cp437Name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || std::string_view("\"*:<>?|").find(c) != std::string_view::npos)
      raiseError(err::badFileName);
    name += c == '\\' ? '/' : c;  // the PC's folder separator
  }
  if (name.empty() || name.back() == '/') raiseError(err::badFileName);
  return cp437ToUtf8(name);
}

void openForReading(std::string_view cp437Name) {
  if (mode != Mode::closed) raiseError(err::fileAlreadyOpen);
  const std::string name = hostFileName(cp437Name);
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) raiseForErrno(errno, name);
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    raiseError(err::pathFileAccessError);
  }
  content.clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      ::close(fd);
      raiseError(errorForErrno(e));
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  at = 0;
  mode = Mode::reading;
}

void openForWriting(std::string_view cp437Name) {
  if (mode != Mode::closed) raiseError(err::fileAlreadyOpen);
  const std::string name = hostFileName(cp437Name);
  struct stat st;
  if (stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) raiseError(err::pathFileAccessError);
  std::string temp = folderOf(name) + ".ajuste-XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) raiseForErrno(errno, name);
  outFd = fd;
  tempName = temp;
  finalName = name;
  mode = Mode::writing;
  resetFileColumn();
}

bool fileIsOpen() { return mode != Mode::closed; }

void fileWrite(std::string_view bytes) {
  if (mode != Mode::writing) raiseError(err::badFileMode);
  writeAll(bytes);
}

void closeFile() {
  if (mode == Mode::reading) {
    mode = Mode::closed;
    content.clear();
    return;
  }
  if (mode != Mode::writing) return;
  // A file that replaces another keeps the permissions a new file would get.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(outFd, 0666 & ~mask);
  if (fsync(outFd) != 0 || ::close(outFd) != 0) {
    int e = errno;
    outFd = -1;
    closeFiles();
    raiseError(errorForErrno(e));
  }
  outFd = -1;
  if (std::rename(tempName.c_str(), finalName.c_str()) != 0) {
    int e = errno;
    closeFiles();
    raiseError(errorForErrno(e));
  }
  mode = Mode::closed;
}

void closeFiles() {
  if (mode == Mode::writing) {
    if (outFd >= 0) ::close(outFd);
    outFd = -1;
    ::unlink(tempName.c_str());
  }
  content.clear();
  mode = Mode::closed;
}

float fileInputNumber() {
  requireReading();
  skipBlanks();
  if (at >= content.size()) raiseError(err::inputPastEnd);
  std::size_t start = at;
  while (at < content.size() && !isBlank(content[at]) && content[at] != ',' &&
         !endsLine(content[at]))
    ++at;
  float value = 0;
  if (!parseNumberItem(std::string_view(content).substr(start, at - start), value)) value = 0;
  endItem();
  return value;
}

std::string fileInputText() {
  requireReading();
  skipBlanks();
  if (at >= content.size()) raiseError(err::inputPastEnd);
  std::string text;
  if (content[at] == '"') {
    std::size_t close = content.find('"', at + 1);
    if (close == std::string::npos) raiseError(err::inputPastEnd);
    text = content.substr(at + 1, close - at - 1);
    at = close + 1;
  } else {
    std::size_t start = at;
    while (at < content.size() && content[at] != ',' && !endsLine(content[at])) ++at;
    text = content.substr(start, at - start);
    while (!text.empty() && isBlank(text.back())) text.pop_back();
  }
  endItem();
  return text;
}

void renameFile(std::string_view cp437From, std::string_view cp437To) {
  const std::string from = hostFileName(cp437From);
  const std::string to = hostFileName(cp437To);
  struct stat st;
  if (lstat(from.c_str(), &st) != 0) raiseForErrno(errno, from);
  if (!folderExists(to)) raiseError(err::pathNotFound);
  // link() never replaces an existing name, so no file is ever overwritten.
  if (::link(from.c_str(), to.c_str()) != 0) {
    int e = errno;
    if (e == EEXIST) raiseError(err::fileAlreadyExists);
    if (e != EPERM && e != EXDEV && e != ENOTSUP && e != EMLINK) raiseForErrno(e, to);
    // File systems without hard links: check, then rename.
    if (lstat(to.c_str(), &st) == 0) raiseError(err::fileAlreadyExists);
    if (std::rename(from.c_str(), to.c_str()) != 0) raiseForErrno(errno, to);
    return;
  }
  ::unlink(from.c_str());
}

}  // namespace pc

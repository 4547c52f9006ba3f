#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/folder.h"
#include "platform/hidden_file.h"
#include "platform/host_io.h"
#include "platform/name_case.h"
#include "platform/number_text.h"
#include "platform/print.h"

namespace pc {
namespace {

enum class Mode { closed, reading, writing };

Mode mode = Mode::closed;

// Reading: the open file, read through a buffer; inAt is the next character.
int inFd = -1;
char inBuffer[65536];
std::size_t inAt = 0;
std::size_t inEnd = 0;
bool inEnded = false;
constexpr FileInputBounds unbounded{SIZE_MAX, SIZE_MAX, SIZE_MAX, 0};
FileInputBounds bounds = unbounded;
std::size_t lineLength = 0;  // characters taken since the last line end
int unreadableNumbers = 0;

// Writing: the file being written, without its name yet, what is not yet
// written into it, and the name it takes once it is complete.
HiddenFile outFile;
std::string outPending;
std::string finalName;
bool replacesNothing = false;  // the name must still be free when the file is complete
constexpr std::size_t outBufferSize = 4096;

constexpr int endOfInput = -1;

// The folder of a name in the program's folder: "" for the folder itself.
std::string folderOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

bool folderExists(const std::string& name) {
  const std::string folder = folderOf(name);
  struct stat st;
  return folder.empty() || (statInFolder(folder, st) == 0 && S_ISDIR(st.st_mode));
}

[[noreturn]] void raiseForErrno(int e, const std::string& name) {
  if (e == ENOENT && !folderExists(name)) raiseError(err::pathNotFound);
  raiseError(errorForErrno(e));
}

// --- reading ---

// The next character of the file (0-255) without taking it, or endOfInput.
int peekChar() {
  if (inAt == inEnd) {
    if (inEnded) return endOfInput;
    for (;;) {
      ssize_t n = ::read(inFd, inBuffer, sizeof inBuffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) raiseError(errorForErrno(errno));
      inAt = 0;
      inEnd = static_cast<std::size_t>(n);
      if (n == 0) {
        inEnded = true;
        return endOfInput;
      }
      break;
    }
  }
  return static_cast<unsigned char>(inBuffer[inAt]);
}

// Takes the character peekChar() gave; a line longer than its bound stops the
// reading there.
void takeChar() {
  const char c = inBuffer[inAt++];
  if (c == '\r' || c == '\n') {
    lineLength = 0;
  } else if (++lineLength > bounds.line) {
    raiseError(bounds.error);
  }
}

// Only the blank (code 32) is skipped between items; a tab is a character.
void skipBlanks() {
  while (peekChar() == ' ') takeChar();
}

// A line ends with CR LF; a bare LF (a file written on Linux) ends it as well.
bool endsLine(int c) { return c == '\r' || c == '\n'; }

// After an item: blanks, then one comma, or one line end (CR with the LF that
// follows it, or a bare LF). Anything else stays for the next item.
void endItem() {
  skipBlanks();
  const int c = peekChar();
  if (c == ',') {
    takeChar();
  } else if (c == '\r') {
    takeChar();
    if (peekChar() == '\n') takeChar();
  } else if (c == '\n') {
    takeChar();
  }
}

void requireReading() {
  if (mode != Mode::reading) raiseError(err::badFileMode);
}

// --- writing ---

void forgetWriting() {
  outFile = HiddenFile{};
  finalName.clear();
  replacesNothing = false;
  outPending.clear();
  mode = Mode::closed;
}

// Closes and removes the file being written; the file of that name is untouched.
void abandonWriting() {
  discardHiddenFile(outFile);
  forgetWriting();
}

// A write that fails gives up the whole file at once, so that nothing half
// written is left behind, whoever takes the failure.
[[noreturn]] void failWriting(int e) {
  abandonWriting();
  raiseError(errorForErrno(e));
}

void flushPending() {
  if (!writeFully(outFile.fd, outPending)) failWriting(errno);
  outPending.clear();
}

// The complete file takes its name; without replacing a file that has it when
// `replace` is false (renameat2 where the system and the file system know it,
// else a second link and the temporary name removed; on a file system without
// hard links, such as the browser's, a check and then a rename).
bool putInPlace(const std::string& from, const std::string& to, bool replace) {
  if (replace) return renameInFolder(from, to) == 0;
  if (renameNewInFolder(from, to) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (linkInFolder(from, to) == 0) {
    unlinkInFolder(from);
    return true;
  }
  if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK) return false;
  struct stat st;
  if (lstatInFolder(to, st) == 0) {
    errno = EEXIST;
    return false;
  }
  return renameInFolder(from, to) == 0;
}

}  // namespace

std::string hostFileName(std::string_view cp437Name) {
  std::string name;
  // An absolute Windows path's drive (C:\datos\caida.dmn) is the one ':' a
  // name may hold.
  const std::size_t drive = beginsWithDrive(cp437Name) ? 1 : std::string_view::npos;
  for (std::size_t i = 0; i < cp437Name.size(); ++i) {
    const char c = cp437Name[i];
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 ||
        (i != drive && std::string_view("\"*:<>?|").find(c) != std::string_view::npos))
      raiseError(err::badFileName);
    name += c == '\\' ? '/' : c;  // the PC's folder separator
  }
  if (name.empty() || name.back() == '/') raiseError(err::badFileName);
  return cp437ToUtf8(name);
}

void openForReading(std::string_view cp437Name) {
  if (mode != Mode::closed) raiseError(err::fileAlreadyOpen);
  const std::string name = nameAsStored(hostFileName(cp437Name));
  // Non-blocking, so that a named pipe cannot hold the program at the open.
  int fd = openInFolder(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) raiseForErrno(errno, name);
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // A folder, a pipe or a device is no data file.
    ::close(fd);
    raiseError(err::pathFileAccessError);
  }
  inFd = fd;
  inAt = inEnd = 0;
  inEnded = false;
  bounds = unbounded;
  lineLength = 0;
  unreadableNumbers = 0;
  mode = Mode::reading;
}

void openForWriting(std::string_view cp437Name) {
  if (mode != Mode::closed) raiseError(err::fileAlreadyOpen);
  // A file the PC's name stands for is replaced under its own name.
  const std::string name = nameAsStored(hostFileName(cp437Name));
#ifdef SIGXFSZ
  // A write beyond the process's file-size limit is reported as an error
  // (disk full) instead of ending the program.
  static const bool fileSizeSignalIgnored = (std::signal(SIGXFSZ, SIG_IGN), true);
  (void)fileSizeSignalIgnored;
#endif
  struct stat st;
  const bool replaces = statInFolder(name, st) == 0;
  if (replaces) {
    if (S_ISDIR(st.st_mode)) raiseError(err::pathFileAccessError);
    // The PC refuses to write over a file it may not write, as it would if it
    // opened that file itself.
    if (accessInFolder(name, W_OK) != 0 && errno == EACCES) raiseError(err::permissionDenied);
  } else if (errno != ENOENT) {
    raiseForErrno(errno, name);  // a name too long, a file where a folder should be...
  }
  if (!createHiddenFile(folderOf(name), outFile)) raiseForErrno(errno, name);
  // The new file takes the old one's place with its permissions: a file only
  // its owner may read stays so.
  if (replaces) fchmod(outFile.fd, st.st_mode & 07777);
  finalName = name;
  outPending.clear();
  mode = Mode::writing;
  resetFileColumn();
}

void openNewForWriting(std::string_view cp437Name) {
  struct stat st;
  if (lstatInFolder(nameAsStored(hostFileName(cp437Name)), st) == 0)
    raiseError(err::fileAlreadyExists);
  openForWriting(cp437Name);
  replacesNothing = true;
}

bool fileIsOpen() { return mode != Mode::closed; }

void fileWrite(std::string_view bytes) {
  if (mode != Mode::writing) raiseError(err::badFileMode);
  outPending.append(bytes);
  if (outPending.size() >= outBufferSize) flushPending();
}

void closeFile() {
  if (mode == Mode::reading) {
    closeFiles();
    return;
  }
  if (mode != Mode::writing) return;
  flushPending();
  if (fsync(outFile.fd) != 0) failWriting(errno);
  if (!finishHiddenFile(outFile)) failWriting(errno);
  // Only now, complete and on the disk, does it take the place of the old file.
  if (!putInPlace(outFile.tempPath, finalName, !replacesNothing)) failWriting(errno);
  // The folder's own entry for the renamed file reaches the disk too.
  syncFolder(folderOf(finalName));
  forgetWriting();
}

void closeFiles() {
  if (mode == Mode::writing) abandonWriting();
  if (inFd >= 0) ::close(inFd);
  inFd = -1;
  inAt = inEnd = 0;
  inEnded = false;
  mode = Mode::closed;
}

// A number item: blanks skipped; the characters up to the first blank, comma
// or line end are converted as the line input converts a number. A field that
// is no number reads as 0. An item that the end of the file closes is taken as
// it stands; the end of the file before the item begins raises error 62.
float fileInputNumber() {
  requireReading();
  skipBlanks();
  if (peekChar() == endOfInput) raiseError(err::inputPastEnd);
  std::string field;
  for (int c = peekChar(); c != endOfInput && c != ' ' && c != ',' && !endsLine(c);
       c = peekChar()) {
    if (field.size() >= bounds.numberField) raiseError(bounds.error);
    field += static_cast<char>(c);
    takeChar();
  }
  float value = 0;
  if (!parseNumberItem(field, value)) {
    value = 0;
    ++unreadableNumbers;
  }
  endItem();
  return value;
}

// A text item: blanks skipped; a text that begins with a double quote runs to
// the next double quote (the end of the file before it raises error 62);
// otherwise it runs to the next comma or line end, blanks inside included, and loses
// its trailing blanks. Then blanks and one comma or one CR LF are taken, as
// after a number.
std::string fileInputText() {
  requireReading();
  skipBlanks();
  int c = peekChar();
  if (c == endOfInput) raiseError(err::inputPastEnd);
  std::string text;
  if (c == '"') {
    takeChar();
    for (;;) {
      c = peekChar();
      if (c == endOfInput) raiseError(err::inputPastEnd);
      takeChar();
      if (c == '"') break;
      if (text.size() >= bounds.text) raiseError(bounds.error);
      text += static_cast<char>(c);
    }
  } else {
    for (; c != endOfInput && c != ',' && !endsLine(c); c = peekChar()) {
      // Trailing blanks are dropped below: they count once the text goes on.
      if (text.size() >= bounds.text && c != ' ') raiseError(bounds.error);
      text += static_cast<char>(c);
      takeChar();
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
  }
  endItem();
  return text;
}

void boundFileInput(const FileInputBounds& newBounds) {
  requireReading();
  bounds = newBounds;
}

int unreadableFileNumbers() { return unreadableNumbers; }

void renameFile(std::string_view cp437From, std::string_view cp437To) {
  const std::string from = nameAsStored(hostFileName(cp437From));
  const std::string to = hostFileName(cp437To);
  struct stat st;
  // A file that is the same to the PC is in the way, whatever its case.
  if (nameAsStored(to) != to) raiseError(err::fileAlreadyExists);
  if (lstatInFolder(from, st) != 0) raiseForErrno(errno, from);
  if (!folderExists(to)) raiseError(err::pathNotFound);
  // A link never replaces an existing name, so no file is ever overwritten.
  if (linkInFolder(from, to) != 0) {
    int e = errno;
    if (e == EEXIST) raiseError(err::fileAlreadyExists);
    if (e != EPERM && e != EXDEV && e != ENOTSUP && e != EMLINK) raiseForErrno(e, to);
    // File systems without hard links: check, then rename.
    if (lstatInFolder(to, st) == 0) raiseError(err::fileAlreadyExists);
    if (renameInFolder(from, to) != 0) raiseForErrno(errno, to);
    return;
  }
  unlinkInFolder(from);
}

}  // namespace pc

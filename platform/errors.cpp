/*
 * Throws numbered failures, gives their text and translates errno values into the same numbers. A
 * failed file operation can pass its errno through errorForErrno() and hand the result to
 * raiseError(), which unwinds to whoever catches the Failure.
 */
#include "platform/errors.h"

#include <cerrno>

namespace pc {

void raiseError(int number) { throw Failure{number}; }

// The texts are string literals, so the pointer stays valid for the whole run; a number without a
// case, such as 7, gives "Unprintable error".
const char* errorText(int number) {
  switch (number) {
    case err::illegalFunctionCall: return "Illegal function call";
    case err::overflow: return "Overflow";
    case err::subscriptOutOfRange: return "Subscript out of range";
    case err::divisionByZero: return "Division by zero";
    case err::deviceTimeout: return "Device timeout";
    case err::deviceFault: return "Device fault";
    case err::outOfPaper: return "Out of paper";
    case err::badFileMode: return "Bad file mode";
    case err::fileAlreadyOpen: return "File already open";
    case err::deviceIoError: return "Device I/O error";
    case err::fileNotFound: return "File not found";
    case err::fileAlreadyExists: return "File already exists";
    case err::diskFull: return "Disk full";
    case err::inputPastEnd: return "Input past end of file";
    case err::badFileName: return "Bad file name";
    case err::permissionDenied: return "Permission denied";
    case err::pathFileAccessError: return "Path/File access error";
    case err::pathNotFound: return "Path not found";
    default: return "Unprintable error";
  }
}

int errorForErrno(int e) {
  switch (e) {
    // ENOENT gives 53 even when the folder itself is missing; raiseForErrno() in files.cpp tests
    // for that first and raises 76.
    case ENOENT: return err::fileNotFound;
    case EEXIST:
    case ENOTEMPTY: return err::fileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return err::diskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return err::badFileName;
    case EACCES:
    case EPERM:
    case EROFS: return err::permissionDenied;
    case ENOTDIR: return err::pathNotFound;
    case EISDIR:
    case EBUSY:
    case EXDEV: return err::pathFileAccessError;
    // Any value not listed, EIO or even 0, becomes 57.
    default: return err::deviceIoError;
  }
}

}  // namespace pc

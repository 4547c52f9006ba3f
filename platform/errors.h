// Numbered errors of the PC's run-time. A failing platform operation raises one;
// it travels (as a C++ exception) to the program's dispatcher, which hands it to
// the failure handler. It never returns to the step that raised it.
#pragma once

namespace pc {

namespace err {
constexpr int illegalFunctionCall = 5;
constexpr int overflow = 6;
constexpr int subscriptOutOfRange = 9;
constexpr int divisionByZero = 11;
constexpr int deviceTimeout = 24;
constexpr int deviceFault = 25;
constexpr int outOfPaper = 27;
constexpr int fileNotFound = 53;
constexpr int badFileMode = 54;
constexpr int fileAlreadyOpen = 55;
constexpr int deviceIoError = 57;
constexpr int fileAlreadyExists = 58;
constexpr int diskFull = 61;
constexpr int inputPastEnd = 62;
constexpr int badFileName = 64;
constexpr int permissionDenied = 70;
constexpr int pathFileAccessError = 75;
constexpr int pathNotFound = 76;
}  // namespace err

// What a failing operation throws.
struct Failure {
  int number;
};

// Raised when the run must stop at once, whatever the program is doing: the
// window was closed, or the headless script is used up. Only hosts catch it.
struct EndOfRun {};

[[noreturn]] void raiseError(int number);

// The run-time's English text for an error number ("File not found").
const char* errorText(int number);

// The error number for a C errno value met by a file operation.
int errorForErrno(int errnoValue);

}  // namespace pc

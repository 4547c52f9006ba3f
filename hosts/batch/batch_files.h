// The batch tool's files: data files read with the program's own reader, and
// new files that appear whole under their name or not at all.
#pragma once
#include <functional>
#include <string>
#include <string_view>

// Whether the name `path` ends in `ending` (".pdf"), in any case: the file
// endings a command takes and the data file's ".dmn".
bool hasEnding(std::string_view path, std::string_view ending);

// The name the PC's file services take for a path given on the command line
// (UTF-8): its CP437 form. False when a character of it has no CP437 code.
bool pcNameOf(const std::string& hostPath, std::string& cp437);

// Empties the data set and reads the data file at `hostPath` into it, as the
// load dialogue does; its name without folder and ".dmn" becomes dataFileName.
// False, with the run-time's error text in `why`, when it cannot be read.
bool loadDataFile(const std::string& hostPath, std::string& why);

// Makes the file `out`: `write` fills a new temporary file beside it (given its
// host path; false, with `why`, when it fails), which then takes the name
// `out`. An existing `out` is never replaced unless `force`, and never when
// it is not a regular file (a symbolic link, a device, a FIFO, a folder),
// whoever runs the tool; a failure leaves nothing behind. False, with `why`
// saying what went wrong and naming `out`, otherwise true.
bool makeNewFile(const std::string& out, bool force,
                 const std::function<bool(const std::string& tempPath, std::string& why)>& write,
                 std::string& why);

// `bytes` on standard output (OUT given as "-"); false with `why` when it
// cannot take them all.
bool writeStandardOutput(const std::string& bytes, std::string& why);

// `bytes` into the file at `hostPath`, flushed to the disk; `why` is the
// system's reason when it fails.
bool writeBytes(const std::string& hostPath, const std::string& bytes, std::string& why);

// The bytes of an input given on the command line: a regular file, or
// standard input for "-". At most `limit` bytes are taken and one besides, so
// that a larger input is seen to be larger without reading it all; a folder,
// a device, a FIFO or a socket is refused without waiting on it. False, with
// `why` naming the input, when it cannot be read.
bool readInput(const std::string& path, std::size_t limit, std::string& bytes, std::string& why);

// How messages name an input: its path, or "standard input" for "-".
std::string inputName(const std::string& path);

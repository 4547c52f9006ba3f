// Plain sequential files in the program's folder (folder.h), one open at a time, as the
// program's data files need. Names come in CP437 as typed and are used as UTF-8
// on the file system. Every failure raises the run-time's numbered error.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace pc {

// Raises err::fileNotFound when the file does not exist, err::badFileName for
// a name the PC refused (a control character or one of " * : < > ? |),
// err::pathNotFound when its folder does not exist, err::pathFileAccessError
// for a folder, pipe or device, and the error matching any other refusal. The file is read as the
// items ask for it.
void openForReading(std::string_view cp437Name);
// Creates or replaces the file. What is written goes to a temporary file in the
// same folder, which closeFile() puts in place of the old one once it is
// complete and flushed: a failed write never damages the file of that name.
// A file that exists but may not be written raises err::permissionDenied.
void openForWriting(std::string_view cp437Name);
// The same for a file that must not replace one: err::fileAlreadyExists when
// a file of that name exists, now or when the new one is complete (then
// closeFile() raises it and the new one is abandoned).
void openNewForWriting(std::string_view cp437Name);
// Closes the open file; a written one is flushed, synced and put in place. Its
// errors are raised, and the write is then abandoned as by closeFiles().
void closeFile();
// Closes any open file without raising; a write not yet completed by
// closeFile() is abandoned and the old file of that name stays as it was.
void closeFiles();
bool fileIsOpen();

// Input items from the file opened for reading, by the rules of the PC's file
// input (see files.cpp): blanks skipped; a number runs to a blank, comma or CR;
// a text runs to a comma or CR, or between double quotes; after either, blanks
// and one comma or one CR LF are taken. The end of the file before an item (or
// inside a quoted text) raises err::inputPastEnd.
float fileInputNumber();
std::string fileInputText();

// Bounds on what the file input takes from the file opened for reading, so
// that a file that no writer made cannot make the reader hold more than a
// line of it: a number field of at most `numberField` characters, a text of
// at most `text` (its quotes not counted) and a line of at most `line`
// characters before its end. An item or a line beyond its bound raises
// `error` at once, without reading on. openForReading() sets no bounds.
struct FileInputBounds {
  std::size_t numberField, text, line;
  int error;
};
void boundFileInput(const FileInputBounds& bounds);

// How many number fields read since openForReading() were no number (and read
// as 0).
int unreadableFileNumbers();

// Raw bytes into the file opened for writing (print.h formats them). A write
// that fails abandons the file, as closeFiles() does, and raises its error
// (err::diskFull when the disk, or the process's file-size limit, is full).
void fileWrite(std::string_view bytes);

// Renames a file; never replaces one (err::fileAlreadyExists when `to`
// exists; err::fileNotFound when `from` does not).
void renameFile(std::string_view cp437From, std::string_view cp437To);

// The name as the file system gets it in the program's folder, after the PC's
// checks (err::badFileName).
std::string hostFileName(std::string_view cp437Name);

}  // namespace pc

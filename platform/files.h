// Plain sequential files in the current directory, one open at a time, as the
// program's data files need. Names come in CP437 as typed and are used as UTF-8
// on the file system. Every failure raises the run-time's numbered error.
#pragma once
#include <string>
#include <string_view>

namespace pc {

// Raises 53 when the file does not exist, 64 for a name the PC refused (a
// control character or one of " * : < > ? |), 76 when its folder does not
// exist, and the error matching any other refusal.
void openForReading(std::string_view cp437Name);
// Creates or replaces the file. What is written goes to a temporary file in the
// same folder, which closeFile() puts in place of the old one once it is
// complete and flushed: a failed write never damages the file of that name.
void openForWriting(std::string_view cp437Name);
// Closes the open file; a written one is flushed and put in place (its errors
// are raised).
void closeFile();
// Closes any open file without raising; a write not yet completed by
// closeFile() is abandoned and the old file of that name stays as it was.
void closeFiles();
bool fileIsOpen();

// Input items from the file opened for reading, by the rules of the PC's file
// input: see files.cpp. The end of the file inside an item raises error 62.
float fileInputNumber();
std::string fileInputText();

// Raw bytes into the file opened for writing (print.h formats them).
void fileWrite(std::string_view bytes);

// Renames a file; never replaces one (error 58 when `to` exists; 53 when
// `from` does not).
void renameFile(std::string_view cp437From, std::string_view cp437To);

// The name as the file system gets it, after the PC's checks (error 64).
std::string hostFileName(std::string_view cp437Name);

}  // namespace pc

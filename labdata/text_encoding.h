// The text of a file from a spreadsheet, a logger or an editor, whatever
// encoding it was saved in, as UTF-8.
#pragma once
#include <string>
#include <string_view>

enum class TextEncoding {
  detect,       // a byte order mark, else UTF-8 when the bytes are, else Windows-1252
  utf8,         // a UTF-8 byte order mark is dropped
  utf16,        // little-endian unless a byte order mark says big-endian
  windows1252,  // "Western (Windows-1252)", "ANSI"
  latin1,       // ISO-8859-1: 0x80-0x9F are control characters
};

// The name a user gives an encoding ("utf-8", "UTF8", "utf-16", "windows-1252",
// "cp1252", "latin-1", "iso-8859-1", ...). False for a name it does not know.
bool encodingByName(std::string_view name, TextEncoding& encoding);

// The name of an encoding as messages give it ("UTF-8", "Windows-1252", ...).
std::string encodingName(TextEncoding encoding);

// `bytes` as UTF-8 in `text`, and the encoding read (never detect). False,
// with `problem` naming the line (counted from 1) and the cause, for bytes
// the encoding cannot hold: a byte that is not UTF-8 where UTF-8 is asked for,
// UTF-16 of an odd length or with a lone surrogate, a Windows-1252 byte that
// has no character, a NUL byte in a file read as 8-bit text (a file saved
// as UTF-16 without a byte order mark, or not text at all), and UTF-8's byte
// order mark at the start of a file asked to be read otherwise. The problem never
// holds the file's own bytes.
bool decodeText(std::string_view bytes, TextEncoding asked, std::string& text, TextEncoding& used,
                std::string& problem);

// `text` (UTF-8, perhaps malformed) fit to be shown in a message: control
// characters as \xNN, malformed bytes as U+FFFD, at most `most` characters
// (then "...").
std::string shownText(std::string_view text, std::size_t most = 40);

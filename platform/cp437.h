// The PC's character set (code page 437) and its mapping to Unicode.
// Texts inside the program are CP437 byte strings; these convert at the edges
// (the window's text input, file names on disk, snapshots, printed PDFs).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// The Unicode character that CP437 code `code` shows. Code 0 shows as a blank,
// 255 as a no-break space; 1-31 and 127 are their picture characters (☺ ... ▼, ⌂).
char32_t cp437ToUnicode(std::uint8_t code);

// The CP437 code showing `ch`, or -1 when the character set has none. ASCII,
// control codes included, keeps its codes.
// Accepts a few look-alikes too (β for ß, μ for µ, ∑ for Σ, Ω sign for Ω).
int unicodeToCp437(char32_t ch);

std::string cp437ToUtf8(std::string_view cp437);
// Characters with no CP437 code become '?'. Malformed UTF-8 bytes too.
std::string utf8ToCp437(std::string_view utf8);

// Decodes one UTF-8 character from `s` at `pos`, advancing `pos`; U+FFFD on a bad byte.
char32_t decodeUtf8(std::string_view s, std::size_t& pos);
void appendUtf8(std::string& out, char32_t ch);

}  // namespace pc

/*
 * Turns a file's bytes into UTF-8, and text into a form fit for a message. Decoding first settles
 * the encoding, from a byte order mark or from whether the bytes all form UTF-8, then refuses a
 * contradicting mark, and converts last. One strict test of a UTF-8 character serves detection,
 * validation and display. Line numbers count the line feeds passed so far, and after a refusal the
 * output may hold the part converted before it.
 */
#include "labdata/text_encoding.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

#include "hosts/common/messages.h"
#include "platform/cp437.h"

namespace {

std::string lineText(int line) { return fillIn(_("line {0}"), {std::to_string(line)}); }

// Windows-1252's characters for 0x80-0x9F; 0 where it has none.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The length of the UTF-8 character at `at`, 0 when the bytes there are not
// one (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t utf8Length(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length;
  char32_t value;
  // C0 and C1 could begin only overlong forms, and F5 upward only values beyond U+10FFFF, so the
  // lead byte alone rules them out.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  // The lead byte does not settle everything: E0 80 80 would give 0, and F4 90 80 80 would give
  // 0x110000, so the finished value is tested as well.
  if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000) || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  return length;
}

// The line of the first byte that is not part of a UTF-8 character; 0 when
// every byte is.
int firstNonUtf8Line(std::string_view s) {
  int line = 1;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t length = utf8Length(s, i);
    if (length == 0) return line;
    if (s[i] == '\n') ++line;
    i += length;
  }
  return 0;
}

// The line of the first NUL byte, or 0 when there is none; lines count from 1, so 0 can serve as
// "not found".
int nulLine(std::string_view s) {
  int line = 1;
  for (char c : s) {
    if (c == '\0') return line;
    if (c == '\n') ++line;
  }
  return 0;
}

// Expects the byte order mark to be gone already and appends to `text`. Refusing an odd count
// first keeps `unit` within the bytes for each even index.
bool decodeUtf16(std::string_view bytes, bool bigEndian, std::string& text, std::string& problem) {
  int line = 1;
  if (bytes.size() % 2 != 0) {
    problem = _("the file ends in the middle of a UTF-16 character");
    return false;
  }
  const auto unit = [&](std::size_t i) -> char16_t {
    const auto a = static_cast<unsigned char>(bytes[i]),
               b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t ch = unit(i);
    // i + 3 is the last byte of the second unit, so a high surrogate at the very end is not paired
    // but refused below.
    if (ch >= 0xD800 && ch <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) <= 0xDFFF) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      ch = 0x10000 + ((ch - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (ch >= 0xD800 && ch <= 0xDFFF) {
      problem = lineText(line) + ": " + _("a UTF-16 surrogate without its pair");
      return false;
    }
    if (ch == U'\n') ++line;
    pc::appendUtf8(text, ch);
  }
  return true;
}

}  // namespace

// Letter case, hyphens, underscores and blanks do not count, so "UTF-8", "utf_8" and "Utf 8" are
// one name. An unknown name leaves `encoding` as it was.
bool encodingByName(std::string_view name, TextEncoding& encoding) {
  std::string key;
  for (char c : name)
    if (c != '-' && c != '_' && c != ' ')
      key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (key == "utf8")
    encoding = TextEncoding::utf8;
  else if (key == "utf16")
    encoding = TextEncoding::utf16;
  else if (key == "windows1252" || key == "cp1252" || key == "ansi")
    encoding = TextEncoding::windows1252;
  else if (key == "latin1" || key == "iso88591")
    encoding = TextEncoding::latin1;
  else
    return false;
  return true;
}

std::string encodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::utf8: return "UTF-8";
    case TextEncoding::utf16: return "UTF-16";
    case TextEncoding::windows1252: return "Windows-1252";
    case TextEncoding::latin1: return "Latin-1";
    default: return "detected";
  }
}

bool decodeText(std::string_view bytes, TextEncoding asked, std::string& text, TextEncoding& used,
                std::string& problem) {
  text.clear();
  const bool utf8Mark = bytes.starts_with("\xEF\xBB\xBF");
  const bool littleMark = bytes.starts_with("\xFF\xFE"), bigMark = bytes.starts_with("\xFE\xFF");
  used = asked;
  if (asked == TextEncoding::detect) {
    // Plain ASCII and an empty file count as UTF-8. A single byte that forms no UTF-8 character,
    // such as E9 before a comma, makes the whole file Windows-1252.
    if (littleMark || bigMark)
      used = TextEncoding::utf16;
    else if (utf8Mark || firstNonUtf8Line(bytes) == 0)
      used = TextEncoding::utf8;
    else
      used = TextEncoding::windows1252;
  }
  if (utf8Mark && used != TextEncoding::utf8) {
    // The mark says the file is UTF-8: read as another encoding it would
    // become the first title's first characters ("ï»¿Tensión").
    problem = lineText(1) + ": " +
              fillIn(_("the file begins with the byte order mark of UTF-8, not {0} (--encoding "
                       "utf-8 reads it)"),
                     {encodingName(used)});
    return false;
  }
  // Without a mark the units are read as little-endian, as bigMark is false. This must come before
  // the NUL test, since ASCII characters in UTF-16 each have a zero byte.
  if (used == TextEncoding::utf16) {
    if (littleMark || bigMark) bytes.remove_prefix(2);
    return decodeUtf16(bytes, bigMark, text, problem);
  }
  if (const int line = nulLine(bytes)) {
    problem = lineText(line) + ": " +
              _("a NUL byte: the file is not text, or is UTF-16 without a "
                "byte order mark (--encoding utf-16 reads that)");
    return false;
  }
  if (used == TextEncoding::utf8) {
    if (utf8Mark) bytes.remove_prefix(3);
    // Matters when UTF-8 was asked for or its mark chose it; a file detected by its bytes alone
    // has already passed.
    if (const int line = firstNonUtf8Line(bytes)) {
      problem = lineText(line) + ": " +
                _("a byte that is not UTF-8 (--encoding windows-1252 reads a file saved as "
                  "Windows-1252 or Latin-1)");
      return false;
    }
    text = bytes;
    return true;
  }
  int line = 1;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // A byte is its own code point except in Windows-1252's 0x80-0x9F: 0x80 is the euro sign
    // U+20AC there, but the control character U+0080 in Latin-1.
    char32_t ch = b;
    if (b >= 0x80 && b < 0xA0 && used == TextEncoding::windows1252) {
      ch = windows1252High[b - 0x80];
      if (ch == 0) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", b);
        problem = lineText(line) + ": " +
                  fillIn(_("byte {0} has no character in Windows-1252 (--encoding latin-1 reads "
                           "it as Latin-1)"),
                         {hex});
        return false;
      }
    }
    if (c == '\n') ++line;
    pc::appendUtf8(text, ch);
  }
  return true;
}

// `most` counts characters, not bytes, and an escape counts as one. The dots appear only when
// something is left over: with 3, "abc" stays and "abcd" becomes "abc...".
std::string shownText(std::string_view text, std::size_t most) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (characters == most) return shown + "...";
    const std::size_t length = utf8Length(text, i);
    const auto b = static_cast<unsigned char>(text[i]);
    // Gives U+FFFD and moves on by one byte only, so a valid character right after the bad byte is
    // still shown.
    if (length == 0) {
      shown += "\xEF\xBF\xBD";
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      shown += hex;
      ++i;
    } else if (length == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      char hex[8];  // a C1 control character
      // U+0080 to U+009F are written as C2 and then the code itself, so the second byte is the
      // number to show.
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i + 1]));
      shown += hex;
      i += 2;
    } else {
      shown += text.substr(i, length);
      i += length;
    }
    ++characters;
  }
  return shown;
}

// Number text of the PC: the form PRINT and STR$ give a single, and the reading
// of a typed or stored number item.
#include "platform/number_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pc {

namespace {

constexpr int significantDigits = 7;  // significant digits of a single's text

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of the first significant digit of a number item that
// passed the grammar (0 for "5", -3 for "0.005", 39 for "1E39").
long leadingPower(const std::string& s, std::size_t exponentMark) {
  const std::size_t end = exponentMark == std::string::npos ? s.size() : exponentMark;
  long exponent = 0;
  if (end < s.size()) {
    std::size_t i = end + 1;
    const bool negative = s[i] == '-';
    if (s[i] == '+' || s[i] == '-') ++i;
    for (; i < s.size(); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  const std::size_t point = std::min(s.find('.'), end);
  for (std::size_t i = 0; i < end; ++i) {
    if (s[i] < '1' || s[i] > '9') continue;
    return exponent +
           (i < point ? static_cast<long>(point - i) - 1 : -static_cast<long>(i - point));
  }
  return exponent;
}

}  // namespace

std::string numberString(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";

  // The float widens to double exactly, and the C library prints the exact binary
  // value rounded once to 7 digits (ties to even): "d.ddddddE±XX".
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, static_cast<double>(value));

  const char* p = buf;
  const bool negative = (*p == '-');
  if (negative) ++p;
  char digits[significantDigits];
  int n = 0;
  for (; *p != 'e'; ++p) {
    if (isDigit(*p)) digits[n++] = *p;
  }
  const int exponent = std::atoi(p + 1);  // value = d.dddddd * 10^exponent

  // Significant digits after stripping trailing zeros; all zeros is 0 (also -0).
  while (n > 0 && digits[n - 1] == '0') --n;
  if (n == 0) return " 0";

  std::string text(1, negative ? '-' : ' ');
  // The choice of form is made on the rounded digits, so 9.9999997E-05 becomes .0001.
  const int fixedDigits = exponent >= 0 ? std::max(exponent + 1, n) : -exponent - 1 + n;
  if (fixedDigits <= significantDigits) {
    if (exponent >= 0) {
      for (int i = 0; i <= exponent; ++i) text += i < n ? digits[i] : '0';
      if (n > exponent + 1) {
        text += '.';
        text.append(digits + exponent + 1, digits + n);
      }
    } else {
      text += '.';
      text.append(static_cast<size_t>(-exponent - 1), '0');
      text.append(digits, digits + n);
    }
  } else {
    text += digits[0];
    if (n > 1) {
      text += '.';
      text.append(digits + 1, digits + n);
    }
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  }
  return text;
}

std::string printedNumber(float value) { return numberString(value) + ' '; }

bool parseNumberItem(std::string_view item, float& value) {
  size_t begin = 0, end = item.size();
  while (begin < end && isBlank(item[begin])) ++begin;
  while (end > begin && isBlank(item[end - 1])) --end;
  const std::string_view s = item.substr(begin, end - begin);
  if (s.empty()) {
    value = 0.0f;
    return true;
  }

  // Check the whole item against the grammar before converting, so that the C
  // library never sees hexadecimal, "inf", "nan" or trailing text.
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  size_t mantissaDigits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  size_t exponentMark = std::string_view::npos;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    exponentMark = i++;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != s.size()) return false;

  std::string normal(s);
  if (exponentMark != std::string_view::npos) normal[exponentMark] = 'E';

  // One correctly rounded conversion straight to single that reads the point
  // as '.' whatever the locale (and the C library) of the host.
  const char* first = normal.data() + (normal[0] == '+' ? 1 : 0);
  const char* last = normal.data() + normal.size();
  float result = 0.0f;
#ifdef __EMSCRIPTEN__
  // emscripten 3.1.6's libc++ has no from_chars for floating point; its C
  // library knows no locale but "C" and rounds correctly.
  (void)last;
  errno = 0;
  result = std::strtof(first, nullptr);
  // ERANGE comes with a denormal result too, which is in range.
  const bool outOfRange = errno == ERANGE && (std::isinf(result) || result == 0.0f);
#else
  const bool outOfRange = std::from_chars(first, last, result).ec != std::errc{};
#endif
  if (outOfRange) {
    // Out of a single's range: beyond the largest is refused, below the
    // smallest is zero.
    if (leadingPower(normal, exponentMark) >= 0) return false;
    result = 0.0f;
  }
  // Underflow to a denormal or to zero is accepted; zero is stored without a sign.
  value = result == 0.0f ? 0.0f : result;
  return true;
}

}  // namespace pc

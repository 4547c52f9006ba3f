// How the PC writes and reads single-precision numbers.
#pragma once
#include <string>
#include <string_view>

namespace pc {

// The string form of a number: a blank (zero or positive) or a minus sign, then at
// most 7 significant digits correctly rounded from the single, no 0 before the
// point, no trailing zeros or point. Fixed form whenever it needs no more than 7
// digits, zeros after the point counted (" 1234567", " .0001", " .0000001");
// otherwise the exponent form with at least two exponent digits (" 1E+07",
// " 1.234568E+07", " 1.2345E-04", " 3.402823E+38"). At most 13 characters.
// A tie in the 8th digit rounds to the even neighbour (1234567.5 gives " 1234568").
// Minus zero is " 0". Stored values are never infinite or NaN; should one appear it
// keeps the sign column like any number: " Inf", "-Inf", " NaN".
std::string numberString(float value);

// A printed number: the string form and one blank after it.
std::string printedNumber(float value);

// A number item as the line input and the file reader take it: outer blanks
// dropped; empty is 0; otherwise an optional sign, digits with at most one point
// (at least one digit), an optional exponent (E or D, either case, an optional
// sign and at least one digit), and nothing else. The value is the single
// nearest to the decimal text. False for anything else, and for a value beyond
// the range of a single (a text that rounds to infinity). Blanks are spaces and
// tabs. A value that underflows to a denormal or to zero is accepted; zero is
// always given as +0. On false, value is left unchanged.
bool parseNumberItem(std::string_view item, float& value);

}  // namespace pc

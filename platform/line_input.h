// The line input: a prompt, then a line typed and edited on the text grid until
// Enter. Printable keys go in at the cursor (insert or overtype, Ins toggles);
// Backspace deletes to the left, Del under the cursor; Left, Right, Home, End
// move; Esc erases the line; other keys are ignored. At most 255 characters;
// the line may wrap onto the next row. Enter leaves the cursor at column 1 of
// the row below the line.
//
// The line is split into items at commas (input_items.h). One item is wanted;
// a wrong item, more items than one, or a number beyond the range of a single
// prints "Redo from start" on the next line and asks again with the prompt on
// the line after.
#pragma once
#include <string>
#include <string_view>

namespace pc {

// The most characters a typed line holds.
constexpr std::size_t longestInputLine = 255;

enum class Mark {
  question,  // "? " follows the prompt
  none,      // the prompt stands alone
};

float inputNumber(std::string_view cp437Prompt, Mark mark = Mark::question);
// The line without outer blanks (a quoted item: what stands inside the quotes).
std::string inputText(std::string_view cp437Prompt, Mark mark = Mark::question);

// What inputText gives when `line` (CP437) is typed whole and Enter pressed:
// `taken`, with the text in `text`; otherwise why it would not: characters
// beyond longestInputLine or a key the line input ignores (a control
// character), or not one item (a comma, or text after a closing quote), for
// which it asks again.
enum class TypedLine { taken, tooLong, untypable, notOneItem };
TypedLine typedLineText(std::string_view line, std::string& text);

// The host draws the editing cursor where textCursor() (host.h) says.

}  // namespace pc

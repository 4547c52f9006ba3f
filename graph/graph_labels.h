// Labels around the graph, shared by the screen graph, the print layout and
// the capture (defined in graph/graph_drawing.cpp).
#pragma once
#include <string_view>

#include "platform/extended.h"

// A text (CP437) or a number at a row and column, then a new line.
void printLabel(int row, int column, std::string_view text);
void printLabel(int row, int column, float value);
// xMax on `row`, the last character of its string form in column 74.
void printXMaxLabel(int row);
// The three titles where the screen graph shows them.
void printScreenTitles();

// Prints `label` (CP437) followed by where the fitted line crosses y = 0, that
// is −n/m, as a number; for a horizontal line (m exactly 0) the infinity sign
// instead. Ends the line.
void printAxisCrossing(std::string_view label);

// Prints a value worked out in extended precision as the single it rounds to,
// in the printed number form, then a new line; one beyond the range of a
// single as its sign column and the infinity sign (" \xEC " or "-\xEC "), never
// as a number text of no meaning.
void printExtendedValue(pc::Extended value);

// The graph: range and titles entry, drawing, coordinate read-out, graph menu
// and printer menu.
#pragma once
#include <string_view>

#include "flow/screen.h"

Screen rangeEntry();
Screen titlesEntry();
Screen graphDrawing();
Screen coordinateReadout();
Screen graphMenu();
Screen printerMenu();

// The body of the graph in the viewport and world window in force: axes, the
// fitted line, tick points, error rectangles and point marks, and the interval
// labels of rows 21 and 22. Shared by the screen graph and the print layout.
void drawPlotContents();

// Labels around the graph: a text (CP437) or a number at a row and column,
// then a new line.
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

// The graph: range and titles entry, drawing, coordinate read-out, graph menu
// and printer menu.
#pragma once
#include "flow/screen.h"

Screen rangeEntry();
Screen titlesEntry();
Screen graphDrawing();
Screen coordinateReadout();
Screen graphMenu();
Screen printerMenu();

// The body of the graph, shared by the screen graph and the print layout
// (defined in graph/graph_drawing.cpp).
#pragma once

// In the viewport and world window in force: axes, the fitted line, tick
// points, error rectangles and point marks, and the interval labels of rows 21
// and 22.
void drawPlotContents();

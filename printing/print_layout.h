// The graph drawn for paper (the printer menu's "g"), without printing it:
// the screen print runs "prinpant" over it, the batch tool takes the picture.
#pragma once

// Clears the screen and draws the graph of the data set in its print layout:
// the white plot area with its light blue border, mapped from the world window
// in force, and the labels for paper. Leaves printLayout at 1 and the plot
// area's viewport set.
void drawPrintLayout();

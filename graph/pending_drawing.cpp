// Stand-ins until these screens are written.
#include "flow/flow.h"
#include "graph/graph_screens.h"
// Each screen here passes control straight to the main menu, and the two drawing functions do
// nothing.
Screen graphDrawing() { return {mainMenu}; }
Screen coordinateReadout() { return {mainMenu}; }
Screen graphMenu() { return {mainMenu}; }
Screen printerMenu() { return {mainMenu}; }
void drawPlotContents() {}
void printAxisCrossing(std::string_view) {}

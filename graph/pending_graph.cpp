// Stand-ins until these screens are written.
#include "flow/flow.h"
#include "graph/graph_screens.h"
// Each of these six screens draws nothing, reads no key and sends the flow back to mainMenu.
Screen rangeEntry() { return {mainMenu}; }
Screen titlesEntry() { return {mainMenu}; }
Screen graphDrawing() { return {mainMenu}; }
Screen coordinateReadout() { return {mainMenu}; }
Screen graphMenu() { return {mainMenu}; }
Screen printerMenu() { return {mainMenu}; }

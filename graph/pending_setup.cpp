// Stand-ins until these screens are written.
#include "flow/flow.h"
#include "graph/graph_screens.h"
Screen rangeEntry() { return {mainMenu}; }
Screen titlesEntry() { return {mainMenu}; }

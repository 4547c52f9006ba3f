// Stand-ins until these screens are written.
#include "files/files_screens.h"
#include "flow/flow.h"
Screen printedReport() { return {mainMenu}; }
Screen screenPrint() { return {mainMenu}; }
Screen capture() { return {mainMenu}; }

// Stand-ins until these screens are written: each goes back to the main menu.
#include "flow/flow.h"
#include "table/table_screens.h"
float listingPageNumber = 1;
float listingPageOffset = 0;
Screen dataEntry() { return {mainMenu}; }
Screen tableListing() { return {mainMenu}; }
Screen correctionDialogue() { return {mainMenu}; }

// The measurement table's screens: the data entry, the table listing and the
// correction dialogue.
#pragma once
#include "flow/screen.h"

// The listing's page and the points on the pages already shown; the table step
// sets them to 1 and 0 before each listing.
extern float listingPageNumber;
extern float listingPageOffset;

Screen dataEntry();
Screen tableListing();
Screen correctionDialogue();

// The table listing's pages (the listing and the correction are screens,
// screens.h).
#pragma once

// The listing's page and the points on the pages already shown; the table step
// sets them to 1 and 0 before each listing.
extern float listingPageNumber;
extern float listingPageOffset;

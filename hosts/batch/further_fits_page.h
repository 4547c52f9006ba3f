// The report's page of further fits, "Ajustes complementarios", in the
// program's Spanish: the weighted and effective-variance fits with chi², their
// degrees of freedom and p-value, each σ said for what it is, the covariance
// of m and n, the lines of greatest and least slope through the first and the
// last point's error rectangles, and the results rounded by the usual rule.
#pragma once
#include <string>

// The page's lines for the points of the data set, as CP437 text with CR LF
// line ends, as it goes to the printer.
std::string furtherFitsPage();

// The report's pages of further fits, "Ajustes complementarios", in the
// program's Spanish: what the errors mean, whether the program's own figures
// hold, and the fits in double precision (ordinary least squares, weighted,
// with errors in X and Y, through the origin), each σ said for what it is,
// the lines of greatest and least slope through the first and the last
// point's error rectangles, and the results rounded by the usual rule.
#pragma once
#include <string>
#include <vector>

#include "analysis/fit_status.h"

// What the further fits take: a data file's stored values (seven digits), or
// a table's own values in double precision.
enum class FittedValues {
  stored,
  table,
};

// The page's lines for `points` (the data set's, or its table's in double
// precision, as `values` says), whose program fit gave `faithful`, as CP437
// text with CR LF line ends, as it goes to the printer.
std::string furtherFitsPage(const FitFigures& faithful, const std::vector<Measurement>& points,
                            FittedValues values);

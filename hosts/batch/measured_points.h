// The points a fit command works on: a data file's, as the program loads it,
// or a table's (CSV, .ods, .xlsx), read as import reads it. Either way the data set holds
// the stored singles the program's own fit takes; the further fits take the
// values in double precision: the singles of a data file (which is all it
// holds), the doubles nearest to a table's texts.
#pragma once
#include <string>
#include <vector>

#include "analysis/measurement.h"

// Whether `path` names a table rather than a data file: it ends in ".csv",
// ".ods" or ".xlsx" (any case; "-" is none).
bool isTableFile(const std::string& path);

// Empties the data set and fills it from `path`: a table when isTableFile
// (a CSV table, or a spreadsheet's first sheet when its bytes are one), a
// data file otherwise. `points` gets
// the values in double precision, in the order the screens walk them. False,
// with `why` (a data file's: the run-time's error text; a table's: the line
// and the cause), when it cannot be read.
bool loadMeasuredPoints(const std::string& path, std::vector<Measurement>& points,
                        std::string& why);

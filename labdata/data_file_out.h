// The data set written as a data file by the program's own writer, for a host
// that says a failure its own way instead of leaving it to the program's
// failure handler.
#pragma once
#include <string>

#include "table/data_set.h"

// Writes `data` to the file `pcName` (a name as the program opens it). False,
// with `why` the error's text, when the platform fails; the file is closed
// either way.
bool writeDataFileAs(const std::string& pcName, const DataSet& data, std::string& why);

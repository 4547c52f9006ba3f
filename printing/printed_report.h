// The lines of the printed report, without its footnote prompt: the report
// screen prints them after asking the footnote, the batch tool without a
// screen.
#pragma once
#include <string>

// Sends the report of the data set and its last fit to the printer: the
// graph title, the framed table, `footnote` (CP437, as the line input gives
// it), the five sums and the results.
void printReportLines(const std::string& footnote);

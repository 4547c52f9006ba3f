// The graph of a data file on the PC's screen, as the program draws it on
// the road of a loaded file, and its screen print for paper.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/measurement.h"
#include "hosts/batch/commands.h"

// Loads `in` (a data file, or a CSV table as import reads it:
// measured_points.h), fits it and draws the graph screen (without the
// read-out), with `ranges` in place of the file's when given; `points` gets
// the values in double precision. False, with `why`, when the file cannot be
// read or the program would draw no graph.
bool drawGraphOf(const std::string& in, const std::optional<AxisRanges>& ranges,
                 std::vector<Measurement>& points, std::string& why);

// The graph of the data set drawn in its print layout, as a one-page PDF on
// white paper, titled `title`. Redraws the screen.
bool graphPrintPdf(const std::string& title, std::string& pdf, std::string& why);

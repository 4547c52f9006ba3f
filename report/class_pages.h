// The summary of a class on paper: its table, and every student's slope with
// its error bar against the reference, sorted, the flagged ones marked.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/class_summary.h"
#include "platform/printed_page.h"

// The table: a row a file with its fit, m ± σ(m) rounded, z and the flags;
// CP437 lines ending in CR LF, as many pages as the printer makes of them.
std::string classTable(const std::vector<ClassEntry>& entries, std::optional<double> referenceM,
                       std::optional<double> referenceN);

// The slopes sorted from the least, one row each with the file's name and
// the bar ±σ(m), the reference m as a dashed line; flagged files in squares.
pc::Drawing classDrawing(const std::vector<ClassEntry>& entries, std::optional<double> referenceM);

// The four ends of a graph's axes as a user writes them.
#pragma once
#include <optional>
#include <string>

struct AxisRanges {
  float yMin, yMax, xMin, xMax;
};

// Four axis ends "YMIN,YMAX,XMIN,XMAX" as --ranges gives them; nothing (and
// `why`) when they are not four numbers with each lower end below its upper.
std::optional<AxisRanges> parseRanges(const std::string& text, std::string& why);

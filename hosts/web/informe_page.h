// The page's report ("Informe"): for a data file of the folder, a printable
// web page with the program's own results, the result to report with its
// rule, units, intervals and what χ² says, and the two plots as SVG; made by
// the same analysis and report code as the batch tool's report.
#pragma once
#include <string>
#include <string_view>

#include "platform/printed_page.h"

// The whole HTML page for the data file `bytes` named `name` (UTF-8); a page
// saying why where the file is no data file or has fewer than two points.
std::string informePage(std::string_view bytes, const std::string& name);

// The same for the program's data set as web_dataSetText gives it (the
// page's main.cpp): N, the three titles in CP437 and a line of X eX Y eY
// each.
std::string informeOfDataSetText(std::string_view text);

// A drawing as an SVG element that scales to the width it is given.
std::string drawingSvg(const pc::Drawing& drawing, const std::string& label);

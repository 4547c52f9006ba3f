// The report as a web page ("Informe"): the program's own results, the
// result to report with its rule, units, intervals and what χ² says
// (result_page.h), and the two plots (fit_plot.h) as SVG, in one HTML page
// that prints, saves as PDF or downloads itself. The page's report module
// makes it; so could any host that has the data set.
#pragma once
#include <string>

#include "platform/printed_page.h"

// The whole HTML page for the data set as it stands, `name` (UTF-8) saying
// where its points come from; a page saying so where it has fewer than two
// points.
std::string informePage(const std::string& name);

// The same page for the points the program holds, typed, loaded or
// corrected, saved or not.
std::string informeOfProgramPage();

// The page for `name`, a file that is no data file that can be read, and
// why (the program's words for the failure, or empty where it has none).
std::string unreadableInformePage(const std::string& name, const std::string& why);

// A drawing as an SVG element that scales to the width it is given.
std::string drawingSvg(const pc::Drawing& drawing, const std::string& label);

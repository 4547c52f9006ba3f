// The page "Resultado para el informe": the fit a student reports, named by
// the rule of analysis/reported_fit.h and said why; m and n as a report
// writes them, with the units of the titles and their 95 % intervals; what
// χ²/ndf and p say of the errors, in plain words; and every further fit's
// m and n rounded the same way.
#pragma once
#include <string>

#include "analysis/further_fits.h"

// The page for these fits of the data set's points, titled by the data set's
// titles: CP437 lines ending in CR LF, at most printerColumns wide and
// printerLinesPerPage long.
std::string resultPage(const FurtherFits& fits);

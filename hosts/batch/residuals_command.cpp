// residuals: each point's residual about the further fits, one CSV row a point.
#include <iostream>
#include <string>
#include <vector>

#include "analysis/fit_table.h"
#include "analysis/further_fits.h"
#include "analysis/result_text.h"
#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/measured_points.h"
#include "hosts/common/messages.h"
#include "labdata/csv_text.h"

// The header and each row walk fitTable() and its residual columns in the same nested order, which
// keeps every value under its name. A file that cannot be read is told on stderr and skipped, so
// the rows of the others still come out and the status is 1 at the end.
int residualsCommand(const CommandLine& line) {
  std::cout << "file,i,X,eX,Y,eY";
  for (const FitEntry& fit : fitTable())
    for (const ResidualColumn& column : fit.residuals) std::cout << "," << column.name;
  std::cout << "\n";
  int status = 0;
  for (const std::string& file : line.files) {
    std::string why;
    std::vector<Measurement> points;
    if (!loadMeasuredPoints(file, points, why)) {
      std::cerr << "ajuste-batch: " << file << ": " << fillIn(_("not readable: {0}"), {why})
                << "\n";
      status = 1;
      continue;
    }
    const FurtherFits fits = furtherFits(points);
    // The number i starts again from 1 in each file.
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Measurement& p = points[i];
      std::cout << textCell(file) << "," << i + 1 << "," << allDigits(p.X) << "," << allDigits(p.eX)
                << "," << allDigits(p.Y) << "," << allDigits(p.eY);
      for (const FitEntry& fit : fitTable())
        for (const ResidualColumn& column : fit.residuals)
          std::cout << "," << columnText(column.unit, column.value(fits, p));
      std::cout << "\n";
    }
    // Checked after the rows: a file without an ordinary line still has its points listed, but the
    // reason goes to stderr and the status becomes 1.
    if (!fits.ordinary) {
      std::cerr << "ajuste-batch: " << file << ": "
                << fillIn(_("no line: {0}"), {_(fits.ordinaryWhy.c_str())}) << "\n";
      status = 1;
    }
  }
  std::cout.flush();
  return status;
}

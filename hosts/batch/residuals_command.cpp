// residuals: each point's residual about the further fits, one CSV row a point.
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "analysis/further_fits.h"
#include "analysis/result_text.h"
#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/measured_points.h"
#include "hosts/common/messages.h"
#include "labdata/csv_text.h"

namespace {

std::optional<double> residualOf(const LineFit* fit, const Measurement& p) {
  if (!fit) return std::nullopt;
  return p.Y - (fit->m * p.X + fit->n);
}

template <typename Fit>
const LineFit* lineOf(const std::optional<Fit>& fit) {
  if (!fit) return nullptr;
  if constexpr (std::is_same_v<Fit, OrdinaryFit>)
    return &fit->line;
  else
    return &*fit;
}

}  // namespace

int residualsCommand(const CommandLine& line) {
  std::cout << "file,i,X,eX,Y,eY,ols_residual,w_residual,w_normalized,york_residual,"
               "york_normalized\n";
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
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Measurement& p = points[i];
      const std::optional<double> w = residualOf(lineOf(fits.weighted), p);
      const std::optional<double> york = residualOf(lineOf(fits.york), p);
      std::optional<double> wNormalized, yorkNormalized;
      // Divided by the error each fit weighs the point by: the squares add up
      // to its chi².
      if (w) wNormalized = *w / p.eY;
      if (york)
        yorkNormalized = *york / std::sqrt(p.eY * p.eY + fits.york->m * fits.york->m * p.eX * p.eX);
      std::cout << textCell(file) << "," << i + 1 << "," << allDigits(p.X) << "," << allDigits(p.eX)
                << "," << allDigits(p.Y) << "," << allDigits(p.eY) << ","
                << allDigits(residualOf(lineOf(fits.ordinary), p)) << "," << allDigits(w) << ","
                << allDigits(wNormalized) << "," << allDigits(york) << ","
                << allDigits(yorkNormalized) << "\n";
    }
    if (!fits.ordinary) {
      std::cerr << "ajuste-batch: " << file << ": "
                << fillIn(_("no line: {0}"), {_(fits.ordinaryWhy.c_str())}) << "\n";
      status = 1;
    }
  }
  std::cout.flush();
  return status;
}

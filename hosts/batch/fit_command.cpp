// fit: the results screen's figures for many data files, one CSV row each,
// and on request the weighted and effective-variance fits beside them.
#include <iostream>
#include <string>
#include <vector>

#include "fit/compute_fit.h"
#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/csv_text.h"
#include "hosts/batch/extra_fits.h"
#include "hosts/batch/fit_status.h"
#include "hosts/batch/result_text.h"
#include "table/data_set.h"

namespace {

constexpr int resultColumns = 5;  // m, n, m_error, n_error, r
constexpr int statsColumns = 11;

std::string joined(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "," : "") + fields[i];
  return row;
}

void addStats(std::vector<std::string>& row, const std::string& file) {
  const std::vector<Measurement> points = dataSetMeasurements();
  std::string why;
  const std::optional<WeightedLine> weighted = weightedFit(points, why);
  std::optional<WeightedLine> effective;
  if (weighted) effective = effectiveVarianceFit(points, why);
  if (!weighted || !effective) {
    std::cerr << "ajuste-batch: " << file << ": no "
              << (weighted ? "effective-variance" : "weighted") << " fit: " << why << "\n";
  }
  if (weighted) {
    row.push_back(sevenDigits(weighted->m));
    row.push_back(sevenDigits(weighted->n));
    row.push_back(sevenDigits(weighted->mSigma));
    row.push_back(sevenDigits(weighted->nSigma));
    row.push_back(sevenDigits(weighted->chi2));
    row.push_back(std::to_string(weighted->ndf));
    row.push_back(weighted->pValue ? sevenDigits(*weighted->pValue) : "");
  } else {
    row.insert(row.end(), 7, "");
  }
  if (effective) {
    row.push_back(sevenDigits(effective->m));
    row.push_back(sevenDigits(effective->n));
    row.push_back(sevenDigits(effective->mSigma));
    row.push_back(sevenDigits(effective->nSigma));
  } else {
    row.insert(row.end(), 4, "");
  }
}

}  // namespace

int fitCommand(const CommandLine& line) {
  const bool stats = line.has("--stats");
  std::string header = "file,N,m,n,m_error,n_error,r,status";
  if (stats) header += ",wm,wn,wm_sigma,wn_sigma,chi2,ndf,p_value,ev_m,ev_n,ev_m_sigma,ev_n_sigma";
  std::cout << header << "\n";
  int status = 0;
  for (const std::string& file : line.files) {
    std::vector<std::string> row{csvField(file)};
    std::string why;
    if (!loadDataFile(file, why)) {
      row.insert(row.end(), 1 + resultColumns, "");
      row.push_back(csvField("not readable: " + why));
      if (stats) row.insert(row.end(), statsColumns, "");
      std::cout << joined(row) << "\n";
      status = 1;
      continue;
    }
    row.push_back(numberField(dataSet.N));
    if (dataSet.N <= 1) {  // the program takes no data set of fewer than two points
      row.insert(row.end(), resultColumns, "");
      row.push_back("N < 2");
      if (stats) {
        row.insert(row.end(), statsColumns, "");
        std::cerr << "ajuste-batch: " << file << ": no weighted fit: fewer than two points\n";
      }
      std::cout << joined(row) << "\n";
      status = 1;
      continue;
    }
    const FitOutcome outcome = computeFit();
    const FitFigures figures = shownFigures(outcome);
    for (const std::string& figure : figures.results) row.push_back(figure);
    row.push_back(figures.status);
    if (figures.status != "ok") status = 1;
    if (stats) addStats(row, file);
    std::cout << joined(row) << "\n";
  }
  std::cout.flush();
  return status;
}

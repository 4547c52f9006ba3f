// fit: the results screen's figures for many data files or CSV tables, one
// CSV row each, and on request the further fits in double precision beside
// them.
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/fit_status.h"
#include "analysis/fit_table.h"
#include "analysis/further_fits.h"
#include "analysis/result_text.h"
#include "fit/compute_fit.h"
#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/measured_points.h"
#include "hosts/common/messages.h"
#include "labdata/csv_text.h"
#include "table/data_set.h"

namespace {

// Rows without figures are padded by this count, so it has to match the header's names between N
// and status.
constexpr int resultColumns = 5;  // m, n, m_error, n_error, r

// The number of columns --stats adds.
std::size_t statsColumnCount() {
  std::size_t count = 0;
  for (const FitEntry& fit : fitTable()) count += fit.columns.size();
  return count;
}

// Looks at the characters without parsing: "1.5E-3" passes, while "ok" and an empty field do not.
bool isNumberText(const std::string& field) {
  return !field.empty() && field.find_first_not_of("0123456789.-+Ee") == std::string::npos;
}

// The fields as one CSV row: separated by commas, or (for a Spanish
// spreadsheet) by semicolons with decimal commas in the numbers, a text with
// a semicolon then quoted.
std::string joined(const std::vector<std::string>& fields, bool decimalCommaRows) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string field = fields[i];
    // Numbers are changed first, 1.5 to 1,5, which needs no quotes between semicolons. A field
    // that already begins with a quote is left alone, as quoting it again would change its text.
    // In comma rows the fields go out as they come, so callers quote them beforehand.
    if (decimalCommaRows && isNumberText(field))
      std::replace(field.begin(), field.end(), '.', ',');
    else if (decimalCommaRows && !field.empty() && field.front() != '"')
      field = csvField(field, ';');
    row += (i ? (decimalCommaRows ? ";" : ",") : "") + field;
  }
  return row;
}

// One line on standard error for each reason that left fits out.
void noteMissingFits(const FurtherFits& fits, const std::string& file) {
  std::map<std::string, std::string> fitsByReason;
  for (const FitEntry& fit : fitTable()) {
    if (fit.given(fits)) continue;
    std::string& names = fitsByReason[fits.*fit.why];
    names += (names.empty() ? "" : ", ") + std::string(_(fit.missing));
  }
  for (const auto& [why, names] : fitsByReason)
    std::cerr << "ajuste-batch: " << file << ": " << names << ": " << _(why.c_str()) << "\n";
}

void addStats(std::vector<std::string>& row, const std::string& file,
              const std::vector<Measurement>& points) {
  const FurtherFits fits = furtherFits(points);
  noteMissingFits(fits, file);
  for (const FitEntry& fit : fitTable())
    for (const StatsColumn& column : fit.columns)
      row.push_back(columnText(column.unit, column.value(fits)));
}

}  // namespace

int fitCommand(const CommandLine& line) {
  const bool stats = line.has("--stats");
  const bool decimalComma = line.has("--decimal-comma");
  std::vector<std::string> header{"file", "N", "m", "n", "m_error", "n_error", "r", "status"};
  if (stats)
    for (const FitEntry& fit : fitTable())
      for (const StatsColumn& column : fit.columns) header.push_back(column.name);
  std::cout << joined(header, decimalComma) << "\n";
  int status = 0;
  for (const std::string& file : line.files) {
    std::vector<std::string> row{textCell(file)};
    std::string why;
    std::vector<Measurement> points;
    if (!loadMeasuredPoints(file, points, why)) {
      row.insert(row.end(), 1 + resultColumns, "");
      row.push_back(csvField("not readable: " + why));
      if (stats) row.insert(row.end(), statsColumnCount(), "");
      std::cout << joined(row, decimalComma) << "\n";
      status = 1;
      continue;
    }
    row.push_back(numberField(dataSet.N));
    if (dataSet.N <= 1) {  // the program takes no data set of fewer than two points
      row.insert(row.end(), resultColumns, "");
      row.push_back("N < 2");
      if (stats) {
        row.insert(row.end(), statsColumnCount(), "");
        std::cerr << "ajuste-batch: " << file << ": " << _("no further fits: fewer than two points")
                  << "\n";
      }
      std::cout << joined(row, decimalComma) << "\n";
      status = 1;
      continue;
    }
    const FitOutcome outcome = computeFit();
    const FitFigures figures = shownFigures(outcome);
    row.insert(row.end(),
               {figures.m, figures.n, figures.slopeError, figures.interceptError, figures.r});
    row.push_back(figures.status);
    if (figures.status != "ok") status = 1;
    if (stats) addStats(row, file, points);
    std::cout << joined(row, decimalComma) << "\n";
  }
  std::cout.flush();
  return status;
}

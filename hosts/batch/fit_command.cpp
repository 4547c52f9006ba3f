// fit: the results screen's figures for many data files or CSV tables, one
// CSV row each, and on request the further fits in double precision beside
// them.
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/fit_statistics.h"
#include "analysis/fit_status.h"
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

constexpr int resultColumns = 5;  // m, n, m_error, n_error, r

// The further fits' columns, in their order, and what each takes of them.
struct StatsColumn {
  const char* name;
  std::optional<double> (*value)(const FurtherFits&);
};

template <typename Fit>
std::optional<double> of(const std::optional<Fit>& fit, double LineFit::*member) {
  if (!fit) return std::nullopt;
  if constexpr (std::is_same_v<Fit, OrdinaryFit>)
    return fit->line.*member;
  else
    return (*fit).*member;
}

std::optional<double> ofOptional(const std::optional<LineFit>& fit,
                                 std::optional<double> LineFit::*member) {
  return fit ? (*fit).*member : std::nullopt;
}

std::optional<double> degrees(const std::optional<LineFit>& fit) {
  if (!fit) return std::nullopt;
  return fit->ndf;
}

const StatsColumn statsColumns[] = {
    {"ols_m", [](const FurtherFits& f) { return of(f.ordinary, &LineFit::m); }},
    {"ols_n", [](const FurtherFits& f) { return of(f.ordinary, &LineFit::n); }},
    {"ols_m_sigma",
     [](const FurtherFits& f) {
       return f.ordinary ? f.ordinary->line.mSigmaScaled : std::nullopt;
     }},
    {"ols_n_sigma",
     [](const FurtherFits& f) {
       return f.ordinary ? f.ordinary->line.nSigmaScaled : std::nullopt;
     }},
    {"r2", [](const FurtherFits& f) { return f.ordinary ? f.ordinary->rSquared : std::nullopt; }},
    {"residual_sd",
     [](const FurtherFits& f) { return f.ordinary ? f.ordinary->residualSd : std::nullopt; }},
    {"ols_cov",
     [](const FurtherFits& f) {
       return f.ordinary ? scaledCovariance(f.ordinary->line) : std::nullopt;
     }},
    {"ols_rho",
     [](const FurtherFits& f) {
       return f.ordinary ? correlation(f.ordinary->line) : std::nullopt;
     }},
    {"wm", [](const FurtherFits& f) { return of(f.weighted, &LineFit::m); }},
    {"wn", [](const FurtherFits& f) { return of(f.weighted, &LineFit::n); }},
    {"wm_sigma", [](const FurtherFits& f) { return of(f.weighted, &LineFit::mSigma); }},
    {"wn_sigma", [](const FurtherFits& f) { return of(f.weighted, &LineFit::nSigma); }},
    {"wm_sigma_scaled",
     [](const FurtherFits& f) { return ofOptional(f.weighted, &LineFit::mSigmaScaled); }},
    {"wn_sigma_scaled",
     [](const FurtherFits& f) { return ofOptional(f.weighted, &LineFit::nSigmaScaled); }},
    {"w_chi2", [](const FurtherFits& f) { return of(f.weighted, &LineFit::chi2); }},
    {"w_p_value", [](const FurtherFits& f) { return ofOptional(f.weighted, &LineFit::pValue); }},
    {"w_cov", [](const FurtherFits& f) { return of(f.weighted, &LineFit::covariance); }},
    {"w_rho",
     [](const FurtherFits& f) { return f.weighted ? correlation(*f.weighted) : std::nullopt; }},
    {"york_m", [](const FurtherFits& f) { return of(f.york, &LineFit::m); }},
    {"york_n", [](const FurtherFits& f) { return of(f.york, &LineFit::n); }},
    {"york_m_sigma", [](const FurtherFits& f) { return of(f.york, &LineFit::mSigma); }},
    {"york_n_sigma", [](const FurtherFits& f) { return of(f.york, &LineFit::nSigma); }},
    {"york_m_sigma_scaled",
     [](const FurtherFits& f) { return ofOptional(f.york, &LineFit::mSigmaScaled); }},
    {"york_n_sigma_scaled",
     [](const FurtherFits& f) { return ofOptional(f.york, &LineFit::nSigmaScaled); }},
    {"york_cov", [](const FurtherFits& f) { return of(f.york, &LineFit::covariance); }},
    {"york_rho", [](const FurtherFits& f) { return f.york ? correlation(*f.york) : std::nullopt; }},
    {"chi2", [](const FurtherFits& f) { return of(f.york, &LineFit::chi2); }},
    {"ndf", [](const FurtherFits& f) { return degrees(f.york); }},
    {"p_value", [](const FurtherFits& f) { return ofOptional(f.york, &LineFit::pValue); }},
    {"origin_m", [](const FurtherFits& f) { return of(f.origin, &LineFit::m); }},
    {"origin_m_sigma",
     [](const FurtherFits& f) { return ofOptional(f.origin, &LineFit::mSigmaScaled); }},
    {"origin_residual_sd",
     [](const FurtherFits& f) {
       return f.origin ? originFigures(f.points, *f.origin).residualSd : std::nullopt;
     }},
    {"origin_r2",
     [](const FurtherFits& f) {
       return f.origin ? originFigures(f.points, *f.origin).rSquared : std::nullopt;
     }},
    {"w_origin_m", [](const FurtherFits& f) { return of(f.weightedOrigin, &LineFit::m); }},
    {"w_origin_m_sigma",
     [](const FurtherFits& f) { return of(f.weightedOrigin, &LineFit::mSigma); }},
    {"w_origin_m_sigma_scaled",
     [](const FurtherFits& f) { return ofOptional(f.weightedOrigin, &LineFit::mSigmaScaled); }},
};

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
  const auto note = [&](bool missing, const std::string& why, const char* fit) {
    if (!missing) return;
    std::string& names = fitsByReason[why];
    names += (names.empty() ? "" : ", ") + std::string(_(fit));
  };
  note(!fits.ordinary, fits.ordinaryWhy, N_("no least-squares fit"));
  note(!fits.weighted, fits.weightedWhy, N_("no weighted fit"));
  note(!fits.york, fits.yorkWhy, N_("no fit with errors in X and Y"));
  note(!fits.origin, fits.originWhy, N_("no line through the origin"));
  note(!fits.weightedOrigin, fits.weightedOriginWhy, N_("no weighted line through the origin"));
  for (const auto& [why, names] : fitsByReason)
    std::cerr << "ajuste-batch: " << file << ": " << names << ": " << _(why.c_str()) << "\n";
}

void addStats(std::vector<std::string>& row, const std::string& file,
              const std::vector<Measurement>& points) {
  const FurtherFits fits = furtherFits(points);
  noteMissingFits(fits, file);
  for (const StatsColumn& column : statsColumns) row.push_back(allDigits(column.value(fits)));
}

}  // namespace

int fitCommand(const CommandLine& line) {
  const bool stats = line.has("--stats");
  const bool decimalComma = line.has("--decimal-comma");
  std::vector<std::string> header{"file", "N", "m", "n", "m_error", "n_error", "r", "status"};
  if (stats)
    for (const StatsColumn& column : statsColumns) header.push_back(column.name);
  std::cout << joined(header, decimalComma) << "\n";
  int status = 0;
  for (const std::string& file : line.files) {
    std::vector<std::string> row{textCell(file)};
    std::string why;
    std::vector<Measurement> points;
    if (!loadMeasuredPoints(file, points, why)) {
      row.insert(row.end(), 1 + resultColumns, "");
      row.push_back(csvField("not readable: " + why));
      if (stats) row.insert(row.end(), std::size(statsColumns), "");
      std::cout << joined(row, decimalComma) << "\n";
      status = 1;
      continue;
    }
    row.push_back(numberField(dataSet.N));
    if (dataSet.N <= 1) {  // the program takes no data set of fewer than two points
      row.insert(row.end(), resultColumns, "");
      row.push_back("N < 2");
      if (stats) {
        row.insert(row.end(), std::size(statsColumns), "");
        std::cerr << "ajuste-batch: " << file << ": " << _("no further fits: fewer than two points")
                  << "\n";
      }
      std::cout << joined(row, decimalComma) << "\n";
      status = 1;
      continue;
    }
    const FitOutcome outcome = computeFit();
    const FitFigures figures = shownFigures(outcome);
    for (const std::string& figure : figures.results) row.push_back(figure);
    row.push_back(figures.status);
    if (figures.status != "ok") status = 1;
    if (stats) addStats(row, file, points);
    std::cout << joined(row, decimalComma) << "\n";
  }
  std::cout.flush();
  return status;
}

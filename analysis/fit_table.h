// The further fits as one table: each fit with its name in the columns, the
// columns `fit --stats` writes of it, the residual columns `residuals` writes,
// the reasons it may give for none, and its words in --help. The commands,
// the report's page and the tests walk this table; a fit or a column is added
// here, in one entry.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/further_fits.h"

// What a column's values are measured in, as the usage says it.
enum class Unit {
  slope,       // units of Y per unit of X: m and its σ
  ordinate,    // units of Y: n, its σ, a residual, a deviation
  covariance,  // units of Y² per unit of X: cov(m,n)
  none,        // a pure number: R², χ², a p-value, a normalized residual
  count,       // a whole number: degrees of freedom
};

// A column of `fit --stats`, its value written with all digits (allDigits),
// a count as the whole number it is; empty where the fit gives none.
struct StatsColumn {
  const char* name;  // "york_chi2"
  Unit unit;
  std::optional<double> (*value)(const FurtherFits&);
};

// A column of `residuals`: the value at one point.
struct ResidualColumn {
  const char* name;  // "york_normalized"
  Unit unit;
  std::optional<double> (*value)(const FurtherFits&, const Measurement&);
};

struct FitEntry {
  const char* id;  // the columns' prefix and the report page's section: "york"
  // The fit's line on standard error when it gives none ("no fit with errors
  // in X and Y: ..."), and its lines in --help under its columns, indented
  // and broken as the usage shows them; both messages of po/.
  const char* missing;
  const char* help;
  // Whether the fits hold this one, and why not.
  bool (*given)(const FurtherFits&);
  const std::string FurtherFits::*why;
  std::vector<StatsColumn> columns;
  std::vector<ResidualColumn> residuals;
  // Every reason it may give for none (analysis/fit_reasons.h).
  std::vector<const char*> reasons;
};

// The further fits in the order the columns, the page and the usage give them.
const std::vector<FitEntry>& fitTable();

// Every reason any fit may give, each once.
std::vector<const char*> allFitReasons();

// The value of a column written in a CSV field: all digits, a count whole.
std::string columnText(Unit unit, std::optional<double> value);

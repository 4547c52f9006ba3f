// The table of further fits against the fits themselves: every reason a fit
// gives for none is one the table lists for it, and has its Spanish; no two
// columns share a name.
#include "analysis/fit_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "hosts/common/messages.h"

namespace {

struct RefusedCase {
  const char* what;
  std::vector<Measurement> points;
};

TEST(FitTable, EveryReasonGivenIsListed) {
  const double inf = std::numeric_limits<double>::infinity();
  const RefusedCase cases[] = {
      {"no points", {}},
      {"one point", {{1, 0.1, 2, 0.2}}},
      {"a value not finite", {{1, 0.1, 2, 0.2}, {2, 0.1, inf, 0.2}}},
      {"an eY of 0", {{1, 0.1, 2, 0.2}, {2, 0.1, 4, 0}, {3, 0.1, 6, 0.2}}},
      {"an eX and an eY of 0", {{1, 0.1, 2, 0.2}, {2, 0, 4, 0}, {3, 0.1, 6, 0.2}}},
      {"an eY of 0 on a level line", {{1, 0.1, 2, 0.2}, {2, 0.1, 2, 0}, {3, 0.1, 2, 0.2}}},
      {"every X equal", {{2, 0.1, 2, 0.2}, {2, 0.1, 4, 0.2}}},
      {"every X 0", {{0, 0.1, 2, 0.2}, {0, 0.1, 4, 0.2}}},
      {"a slope beyond a double", {{0, 0, 0, 1}, {1e-150, 0, 1e300, 1}}},
  };
  std::set<std::string> given;
  for (const RefusedCase& c : cases) {
    const FurtherFits fits = furtherFits(c.points);
    for (const FitEntry& fit : fitTable()) {
      if (fit.given(fits)) continue;
      const std::string& why = fits.*fit.why;
      given.insert(why);
      EXPECT_TRUE(std::any_of(fit.reasons.begin(), fit.reasons.end(),
                              [&](const char* reason) { return why == reason; }))
          << c.what << ": " << fit.id << " gives \"" << why << "\", which its entry lacks";
    }
  }
  // The cases reach every reason the table lists but York's refits that do
  // not settle.
  for (const char* reason : allFitReasons()) {
    if (std::strcmp(reason, "the fit with errors in X and Y does not settle") == 0) continue;
    EXPECT_TRUE(given.count(reason)) << "no case gives \"" << reason << "\"";
  }
}

// The report's page says each reason in the catalogue's Spanish
// (inSpanish): one missing from it would show English on the page.
TEST(FitTable, EveryReasonHasItsSpanish) {
  for (const char* reason : allFitReasons()) EXPECT_STRNE(inSpanish(reason), reason) << reason;
}

TEST(FitTable, EveryColumnHasItsOwnName) {
  std::set<std::string> names{"file",   "N", "m", "n",  "m_error", "n_error", "r",
                              "status", "i", "X", "eX", "Y",       "eY"};
  for (const FitEntry& fit : fitTable()) {
    for (const StatsColumn& column : fit.columns)
      EXPECT_TRUE(names.insert(column.name).second) << column.name;
    for (const ResidualColumn& column : fit.residuals)
      EXPECT_TRUE(names.insert(column.name).second) << column.name;
  }
}

}  // namespace

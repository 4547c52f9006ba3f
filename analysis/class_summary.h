// A class's results side by side: each student's reported fit, how far its
// slope lies from a reference value, and which stand apart from the rest.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/reported_fit.h"

// z = (value − reference) / σ; nothing without a σ above 0.
std::optional<double> zScore(double value, std::optional<double> sigma, double reference);

// Which values stand apart from the rest by a rule that they cannot bend
// themselves: the modified z-score 0.6745·|x − median| / MAD above 3.5
// (Iglewicz and Hoaglin), MAD the median of the absolute deviations from the
// median. Fewer than four values, or a MAD of 0 (most values equal), mark
// none.
std::vector<bool> robustOutliers(const std::vector<double>& values);

// What a teacher looks at twice in a student's result, in the order a class
// table lists them.
struct ClassFlags {
  bool rounding = false;          // the program's own figures lose digits
  bool fractionalN = false;       // a data file lacking a record of a point
  bool fewPoints = false;         // N < 3: no degrees of freedom to judge by
  bool noFit = false;             // no line can be fitted (every X the same, say)
  bool lowP = false;              // p < 0.01: the points do not follow the errors
  bool farFromReference = false;  // |z| > 3 against the reference
  bool outlier = false;           // robustOutliers against the class
};

// "rounding; N not whole; N < 3; no fit; p < 0.01; |z| > 3; outlier", those
// that hold.
std::string flagsText(const ClassFlags& flags);

// A data file of a class, as the class command found it.
struct ClassEntry {
  std::string file;
  int N = 0;
  std::string problem;  // why the file was not read; empty when it was
  std::optional<ReportedFit> fit;
  std::optional<double> chi2PerNdf, zM, zN;
  ClassFlags flags;
};

// What an importer's fuzz target holds of every reading (the CSV's and the
// spreadsheets', which share their import): a table is read or refused
// without fault, a refusal is one line of text without control characters,
// and a data set it fills holds 1 to 100 finite points, titles a data file
// carries as they stand and ranges that hold every point and that a data
// file keeps as they are. Aborts where one does not hold.
#pragma once
#include <cmath>
#include <cstdlib>
#include <string>

#include "files/data_file.h"
#include "platform/number_text.h"
#include "table/data_set.h"

inline bool carriedByADataFile(const std::string& title) {
  if (title.empty() || title.size() > longestTitle || title.front() == '"' ||
      title.front() == ' ' || title.back() == ' ')
    return false;
  if (title.find(',') != std::string::npos && title.find('"') != std::string::npos) return false;
  for (unsigned char c : title)
    if (c < 32 || c == 127) return false;
  return true;
}

inline void checkImport(bool read, const DataSet& into, const std::string& refusal) {
  if (!read) {
    if (refusal.empty() || into.N != 0) std::abort();
    for (unsigned char c : refusal)
      if (c < 32 || c == 127) std::abort();
    return;
  }
  if (!(into.N >= 1 && into.N <= pointCapacity)) std::abort();
  for (int i = 1; i <= static_cast<int>(into.N); ++i)
    if (!std::isfinite(into.X[i]) || !std::isfinite(into.eX[i]) || !std::isfinite(into.Y[i]) ||
        !std::isfinite(into.eY[i]))
      std::abort();
  if (!carriedByADataFile(into.ordinateTitle) || !carriedByADataFile(into.abscissaTitle) ||
      !carriedByADataFile(into.graphTitle))
    std::abort();
  if (!(into.xMin < into.xMax) || !(into.yMin < into.yMax)) std::abort();
  for (const float end : {into.xMin, into.xMax, into.yMin, into.yMax}) {
    float back = 0;
    if (!pc::parseNumberItem(pc::numberString(end), back) || back != end) std::abort();
  }
  for (int i = 1; i <= static_cast<int>(into.N); ++i)
    if (into.X[i] < into.xMin || into.X[i] > into.xMax || into.Y[i] < into.yMin ||
        into.Y[i] > into.yMax)
      std::abort();
}

// What a recovery file (files/recovery.h) holds of the data set: a host that
// keeps one up to date while the run goes on (the page's kept points, the
// window's session) writes it again only when this has changed.
#pragma once
#include <string>

#include "table/data_set.h"

struct KeptData {
  float N = 0;
  DataSet::Points X{}, eX{}, Y{}, eY{};
  std::string ordinateTitle, abscissaTitle, graphTitle;
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

  bool operator==(const KeptData&) const = default;
};

// The data set's now.
KeptData keptDataNow();

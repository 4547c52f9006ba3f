// The data set the report's tests start from: cleared, then these points
// (X[i], eX[i], Y[i], eY[i] from 1) and their number; the titles are each
// test's own.
#pragma once
#include <cstddef>
#include <vector>

#include "table/data_set.h"

inline void putPoints(const std::vector<float>& X, const std::vector<float>& eX,
                      const std::vector<float>& Y, const std::vector<float>& eY) {
  clearDataSet();
  dataSet.N = static_cast<float>(X.size());
  for (std::size_t i = 0; i < X.size(); ++i) {
    dataSet.X[i + 1] = X[i];
    dataSet.eX[i + 1] = eX[i];
    dataSet.Y[i + 1] = Y[i];
    dataSet.eY[i + 1] = eY[i];
  }
}

// Four points 1..4 with X = i, eX = i/10, Y = 2i, eY = i/5, and their titles:
// a small data set for the table's screens.
#pragma once
#include "table/data_set.h"

inline void fourPoints() {
  dataSet.N = 4;
  for (int i = 1; i <= 4; ++i) {
    dataSet.X[i] = static_cast<float>(i);
    dataSet.eX[i] = static_cast<float>(i) / 10;
    dataSet.Y[i] = static_cast<float>(2 * i);
    dataSet.eY[i] = static_cast<float>(i) / 5;
  }
  dataSet.ordinateTitle = "Y";
  dataSet.abscissaTitle = "X";
  dataSet.graphTitle = "G";
}

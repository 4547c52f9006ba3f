// The data file of the two-point example (titles Tension, Resistencia and
// Intensidad; ranges 0-10 and 0-5; points (1, .1, 2.1, .2) and (3, .1, 6.5, .3)),
// byte for byte as the writer makes it: 13 lines, 250 bytes.
#pragma once
#include "table/data_set.h"

inline constexpr const char twoPointFile[] =
    " 10           Tension\r\n"
    " 0            Resistencia\r\n"
    " 5            Intensidad\r\n"
    " 0            -\r\n"
    " 1            x\r\n"
    " .1           ex\r\n"
    " 2.1          y\r\n"
    " .2           ey\r\n"
    " 3            x\r\n"
    " .1           ex\r\n"
    " 6.5          y\r\n"
    " .3           ey\r\n"
    " 0            *\r\n";

// The data set that file holds.
inline DataSet twoPointSet() {
  DataSet d{};
  d.yMax = 10;
  d.yMin = 0;
  d.xMax = 5;
  d.xMin = 0;
  d.ordinateTitle = "Tension";
  d.graphTitle = "Resistencia";
  d.abscissaTitle = "Intensidad";
  d.N = 2;
  const float points[2][4] = {{1, 0.1f, 2.1f, 0.2f}, {3, 0.1f, 6.5f, 0.3f}};
  for (int i = 1; i <= 2; ++i) {
    d.X[i] = points[i - 1][0];
    d.eX[i] = points[i - 1][1];
    d.Y[i] = points[i - 1][2];
    d.eY[i] = points[i - 1][3];
  }
  return d;
}

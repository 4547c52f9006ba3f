/*
 * Copies the data set's fields by position, so this list must follow the order of KeptData's
 * members.
 */
#include "hosts/common/kept_data.h"

KeptData keptDataNow() {
  return {dataSet.N,
          dataSet.X,
          dataSet.eX,
          dataSet.Y,
          dataSet.eY,
          dataSet.ordinateTitle,
          dataSet.abscissaTitle,
          dataSet.graphTitle,
          dataSet.xMin,
          dataSet.xMax,
          dataSet.yMin,
          dataSet.yMax};
}

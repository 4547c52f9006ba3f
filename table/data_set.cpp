#include "table/data_set.h"

#include "platform/files.h"
#include "platform/screen.h"

DataSet dataSet;

void clearDataSet() {
  dataSet = DataSet{};
  pc::closeFiles();
  pc::resetViewport();
  pc::resetWorldWindow();
}

/*
 * Holds the program's shared data set and resets it for a fresh start.
 */
#include "table/data_set.h"

#include "platform/display.h"
#include "platform/files.h"

DataSet dataSet;

void clearDataSet() {
  dataSet = DataSet{};
  pc::closeFiles();
  pc::resetViewport();
  pc::resetWorldWindow();
}

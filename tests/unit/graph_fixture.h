// What the tests of the graph share: a fresh machine with the fitted line out
// of the way, and the axis ranges set at once. Each test draws its own graph.
#pragma once
#include <gtest/gtest.h>

#include "platform/print.h"
#include "table/data_set.h"
#include "tests/unit/test_host.h"

inline void setRanges(float xMin, float xMax, float yMin, float yMax) {
  dataSet.xMin = xMin;
  dataSet.xMax = xMax;
  dataSet.yMin = yMin;
  dataSet.yMax = yMax;
}

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    freshMachine();
    pc::colour(15, 0);
    dataSet.m = 1;
    dataSet.n = 1000;  // the fitted line far above the plot unless a test sets it
  }
};

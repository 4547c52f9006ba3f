// Time to draw the graph screen for ranges from 10 to 10^8: the fitted line and
// the two tick loops must cost the same whatever the range.
//   ajuste_bench --benchmark_filter=GraphDrawing --benchmark_repetitions=9
//                --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/display.h"
#include "platform/host.h"
#include "screens.h"
#include "table/data_set.h"

namespace {

// The range 10^exponent, either from 0 up, or from −10^exponent up to 10 (where
// every tick counter value up to 10 lands inside the plot and the counter runs
// the whole range).
void setGraph(int exponent, bool fromBelow) {
  pc::setMode();
  clearDataSet();
  const float R = std::pow(10.0f, static_cast<float>(exponent));
  dataSet.xMin = fromBelow ? -R : 0;
  dataSet.xMax = fromBelow ? 10 : R;
  dataSet.yMin = fromBelow ? -R : 0;
  dataSet.yMax = fromBelow ? 10 : R;
  dataSet.m = 0.5f;
  dataSet.n = fromBelow ? 0 : R / 4;
  dataSet.N = 3;
  for (int i = 1; i <= 3; ++i) {
    dataSet.X[i] = dataSet.xMin + (dataSet.xMax - dataSet.xMin) * static_cast<float>(i) / 4;
    dataSet.Y[i] = dataSet.yMin + (dataSet.yMax - dataSet.yMin) * static_cast<float>(i) / 4;
    dataSet.eX[i] = (dataSet.xMax - dataSet.xMin) / 20;
    dataSet.eY[i] = (dataSet.yMax - dataSet.yMin) / 20;
  }
}

void drawGraph(benchmark::State& state, bool fromBelow) {
  setGraph(static_cast<int>(state.range(0)), fromBelow);
  for (auto _ : state) {
    Screen next = graphDrawing();
    benchmark::DoNotOptimize(next);
    benchmark::DoNotOptimize(pc::screenPixels()[0]);
  }
}

void GraphDrawingFromZero(benchmark::State& state) { drawGraph(state, false); }
void GraphDrawingFromBelow(benchmark::State& state) { drawGraph(state, true); }

}  // namespace

BENCHMARK(GraphDrawingFromZero)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(GraphDrawingFromBelow)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

// Time to make a snapshot of the graph of 100 points: the PNG of the picture
// and the text read back from the pixels, which every scripted run writes.
//   ajuste_bench --benchmark_filter=Snapshot --benchmark_repetitions=9
//                --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "platform/display.h"
#include "platform/snapshot.h"
#include "screens.h"
#include "table/data_set.h"

namespace {

void drawHundredPoints() {
  pc::setMode();
  clearDataSet();
  dataSet.xMin = 0;
  dataSet.xMax = 110;
  dataSet.yMin = 0;
  dataSet.yMax = 250;
  dataSet.N = 100;
  for (int i = 1; i <= 100; ++i) {
    dataSet.X[i] = static_cast<float>(i) + 0.25f;
    dataSet.eX[i] = 0.1f + 0.01f * static_cast<float>(i % 5);
    dataSet.Y[i] = static_cast<float>(2 * i + i % 7) + 0.5f;
    dataSet.eY[i] = 0.2f + 0.1f * static_cast<float>(i % 3);
  }
  dataSet.m = 2.0f;
  dataSet.n = 3.0f;
  graphDrawing();
}

void SnapshotPng(benchmark::State& state) {
  drawHundredPoints();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string png = pc::screenPng();
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void SnapshotText(benchmark::State& state) {
  drawHundredPoints();
  for (auto _ : state) {
    const std::string text = pc::screenText();
    benchmark::DoNotOptimize(text.data());
  }
}

}  // namespace

BENCHMARK(SnapshotPng)->Unit(benchmark::kMicrosecond);
BENCHMARK(SnapshotText)->Unit(benchmark::kMicrosecond);

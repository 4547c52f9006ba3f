// The least-squares fit over a full table of 100 points: five running sums,
// two pair scans of 99 x 99 comparisons (the second computing two intercepts
// per pair), the error sums and r.
#include <benchmark/benchmark.h>

#include "fit/compute_fit.h"
#include "table/data_set.h"

namespace {

void fillPoints(int count) {
  clearDataSet();
  dataSet.N = static_cast<float>(count);
  for (int i = 1; i <= count; ++i) {
    dataSet.X[i] = static_cast<float>(i) + 0.25f;
    dataSet.eX[i] = 0.1f;
    dataSet.Y[i] = static_cast<float>(2 * i + i % 7) + 0.5f;
    dataSet.eY[i] = 0.2f;
  }
}

void BM_ComputeFit(benchmark::State& state) {
  fillPoints(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(computeFit());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComputeFit)->Arg(100)->Arg(15);

}  // namespace

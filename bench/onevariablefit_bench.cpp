// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/onevariablefit.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace tabulix;

// 1000 points with X inside the domain of every catalogue function (positive, no zero,
// small enough for the exponentials), sorted by X as the graph window passes them.
void BM_FitCurveFunction(benchmark::State& state)
{
    const int index = static_cast<int>(state.range(0));
    const int n = 1000;
    Vector x = MakeVector(n);
    Vector y = MakeVector(n);
    for (int i = 1; i <= n; ++i) {
        At(x, i) = 0.5 + i * 0.004;
        At(y, i) = 2.0 + 3.0 * std::sqrt(At(x, i)) + (i % 7) * 0.01;
    }
    for (auto _ : state) {
        FitResult fit = FitCurveFunction({.index = index,
                                          .linearTerm = LinearTerm::On,
                                          .n = n,
                                          .y = &y,
                                          .x = &x,
                                          .lowerBranch = true,
                                          .errorBaseline = 0.15});
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_FitCurveFunction)->DenseRange(0, 28)->Unit(benchmark::kMicrosecond);

} // namespace

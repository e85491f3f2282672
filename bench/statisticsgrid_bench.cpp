// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/statisticsgrid.h"
#include "workspace/memorygrid.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tabulix;

// The statistics window's fill on a full data matrix of 1000 rows × 24 columns.
void BM_FillStatisticsGrid(benchmark::State& state)
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    // The matrix is filled directly, not read from a grid, so the counts are set by hand too. Row
    // 2, column 3 gets 0.74 + 4.5 = 5.24.
    for (int i = 1; i <= MaxRows; ++i) {
        for (int j = 1; j <= MaxColumns; ++j) {
            At(At(data->V, i), j) = i * 0.37 + j * 1.5;
        }
        At(data->RowValueCount, i) = MaxColumns;
    }
    data->RowCount = MaxRows;
    // Called once the values and both counts are in place.
    SummariseRows(*data);
    const QString pattern = StatisticsPattern(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new grid for each pass means the fill never meets cells of the pass before; the
        // template is part of the time.
        MemoryGrid grid;
        WriteStatisticsTemplate(grid);
        FillStatisticsGrid(grid, *data, pattern);
        benchmark::DoNotOptimize(grid.filledCellCount());
    }
}
BENCHMARK(BM_FillStatisticsGrid)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

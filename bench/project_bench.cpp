// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/durablefile.h"
#include "project/projectfile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tabulix {
namespace {

// The largest grid a read takes: a header row, then 1000 rows of a label and 24 numbers of
// full 15-digit precision.
Project FullGrid()
{
    Project project;
    std::vector<CellValue> header{QStringLiteral("序号")};
    for (int column = 1; column <= 24; ++column)
        header.emplace_back(QStringLiteral("第%1列").arg(column));
    project.grid.rows.push_back(header);
    for (int row = 1; row <= 1000; ++row) {
        std::vector<CellValue> cells{QStringLiteral("D%1").arg(row, 4, 10, QLatin1Char('0'))};
        for (int column = 1; column <= 24; ++column)
            cells.emplace_back(row * 1.234567890123 + column / 7.0);
        project.grid.rows.push_back(std::move(cells));
    }
    return project;
}

// What the recovery writer's thread does for each write of a full grid: the JSON text.
void BM_RecoveryBytesOfAFullGrid(benchmark::State& state)
{
    const Project project = FullGrid();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteProjectBytes(project));
    state.counters["bytes"] = static_cast<double>(WriteProjectBytes(project).size());
}
BENCHMARK(BM_RecoveryBytesOfAFullGrid)->Unit(benchmark::kMillisecond);

// The whole write on the writer's thread: the text, then the temporary file written, synced
// to the disk, renamed over the recovery file and the folder synced.
void BM_RecoveryWriteOfAFullGrid(benchmark::State& state)
{
    const Project project = FullGrid();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.tbx"));
    for (auto _ : state) {
        if (WriteFileDurably(path, WriteProjectBytes(project), {.mode = 0600, .forceMode = true}))
            state.SkipWithError("the write failed");
    }
}
BENCHMARK(BM_RecoveryWriteOfAFullGrid)->Unit(benchmark::kMillisecond);

// Opening a project of a full grid: reading and checking its text.
void BM_ProjectReadOfAFullGrid(benchmark::State& state)
{
    const QByteArray bytes = WriteProjectBytes(FullGrid());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadProjectBytes(bytes));
}
BENCHMARK(BM_ProjectReadOfAFullGrid)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix

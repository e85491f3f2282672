// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/spreadsheetfile.h"
#include "support/makezip.h"
#include "workspace/memorygrid.h"

#include <benchmark/benchmark.h>

namespace tabulix {
namespace {

// The largest table a read keeps, as a workbook: 1001 rows of 24 numbers.
void BM_ReadXlsx1000x24IntoGrid(benchmark::State& state)
{
    const QByteArray file = testing::NumbersXlsx(1001, 24);
    // One grid serves all passes, so from the second pass on the table is placed over the cells of
    // the pass before.
    MemoryGrid grid;
    for (auto _ : state) {
        const WorkbookResult read = ReadWorkbook(file);
        // Must leave here: the lines below dereference the workbook.
        if (!read.workbook) {
            state.SkipWithError("refused");
            return;
        }
        PlaceSheetInGrid(grid, read.workbook->sheets.front(), 1);
        benchmark::DoNotOptimize(grid.filledCellCount());
    }
}
BENCHMARK(BM_ReadXlsx1000x24IntoGrid)->Unit(benchmark::kMillisecond);

// How fast the bad files are refused (each must take well under 2 s).
void RefuseFile(benchmark::State& state, const QByteArray& file)
{
    // Here an opened workbook is the error. The callers build the file before this loop, so its
    // making is not timed.
    for (auto _ : state) {
        const WorkbookResult read = ReadWorkbook(file);
        if (read.workbook)
            state.SkipWithError("read, not refused");
        benchmark::DoNotOptimize(read.failure);
    }
}

void BM_RefuseSheetOfAMillionRows(benchmark::State& state)
{
    RefuseFile(state, testing::NumbersXlsx(1000000, 1));
}
BENCHMARK(BM_RefuseSheetOfAMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefuseZipBomb(benchmark::State& state)
{
    std::vector<testing::ZipEntry> entries = testing::XlsxEntries(testing::NumbersSheetXml(2, 2));
    // The sheet holds only 2 × 2 numbers, but the last entry declares 4294967280 unpacked bytes,
    // 15 short of the largest 32-bit count.
    entries.back().declaredUnpacked = 0xFFFFFFF0u;
    RefuseFile(state, testing::MakeZip(entries));
}
BENCHMARK(BM_RefuseZipBomb)->Unit(benchmark::kMillisecond);

void BM_RefuseDamagedXlsx(benchmark::State& state)
{
    QByteArray file = testing::NumbersXlsx(1001, 24);
    // Alters each 13th byte from offset 100 up to the middle; XOR with a nonzero mask changes
    // every byte it touches. The ZIP directory at the end of the archive stays whole.
    for (qsizetype k = 100; k < file.size() / 2; k += 13)
        file[k] = char(file[k] ^ 0x5A);
    RefuseFile(state, file);
}
BENCHMARK(BM_RefuseDamagedXlsx)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix

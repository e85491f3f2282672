// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/datamatrix.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"
#include "workspace/tableimport.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>

namespace {

using namespace tabulix;

// A CSV as R's write.csv writes the largest table a read keeps: a header with the "" corner,
// 1000 rows of a quoted row name and 24 numbers.
QString LargestCsv()
{
    QString text = QStringLiteral("\"\"");
    for (int column = 1; column <= MaxColumns; ++column)
        text += QStringLiteral(",\"V%1\"").arg(column);
    text += u'\n';
    for (int row = 1; row <= MaxRows; ++row) {
        text += QStringLiteral("\"%1\"").arg(row);
        for (int column = 1; column <= MaxColumns; ++column)
            text += u',' + QString::number(row * 0.37 + column * 1.25, 'g', 10);
        text += u'\n';
    }
    return text;
}

// The load of a 1000 × 24 CSV: dialect, cells, and the cells into the grid.
void BM_ImportCsvIntoGrid(benchmark::State& state)
{
    const QString text = LargestCsv();
    MemoryGrid grid;
    for (auto _ : state) {
        const ImportedTable table = ImportTable(text);
        PlaceTableInGrid(grid, table, true);
        if (table.cells.size() != MaxRows + 1)
            state.SkipWithError("the table did not arrive whole");
    }
}
BENCHMARK(BM_ImportCsvIntoGrid)->Unit(benchmark::kMillisecond);

// The same load followed by the read button's read of the grid, with its notice.
void BM_ImportCsvAndRead(benchmark::State& state)
{
    const QString text = LargestCsv();
    auto data = std::make_unique<DataMatrix>();
    for (auto _ : state) {
        MemoryGrid grid;
        PlaceTableInGrid(grid, ImportTable(text), true);
        const ReadSummary summary = ReadDataFromGrid(grid, *data, nullptr, true, true);
        if (data->RowCount != MaxRows || data->ValidColumnCount != MaxColumns || !summary.notice.isEmpty())
            state.SkipWithError("the read did not give 1000 rows of 24 values without a notice");
    }
}
BENCHMARK(BM_ImportCsvAndRead)->Unit(benchmark::kMillisecond);

} // namespace

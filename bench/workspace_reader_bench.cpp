// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/datafile.h"
#include "workspace/datamatrix.h"
#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
#include "workspace/rawtextreader.h"
#include "workspace/readdata.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>
#include <random>

namespace {

using namespace tabulix;

// A data file made of nothing but empty lines (CR LF), then one data row: the reader's line
// collapsing must stay linear in the file's size (a 64 MB file of such lines is accepted).
void BM_ReadRawTextEmptyLines(benchmark::State& state)
{
    const auto lines = static_cast<qsizetype>(state.range(0));
    QString text;
    text.reserve(2 * lines + 8);
    for (qsizetype k = 0; k < lines; ++k)
        text += QStringLiteral("\r\n");
    text += QStringLiteral("1,2\r\n");
    auto data = std::make_unique<DataMatrix>();
    for (auto _ : state) {
        ResetDataMatrix(*data);
        ReadRawText(*data, text, false, QStringLiteral(","));
        if (data->RowCount != 1)
            state.SkipWithError("the data row after the empty lines was not read");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadRawTextEmptyLines)
    ->RangeMultiplier(4)
    ->Range(1 << 16, 1 << 22)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Blank runs that the normalisation shrinks, in a text of a few megabytes.
void BM_NormaliseTextBlankRuns(benchmark::State& state)
{
    const auto blanks = static_cast<qsizetype>(state.range(0));
    const QString text = QStringLiteral("1") + QString(blanks, u' ') + QStringLiteral("2");
    for (auto _ : state)
        benchmark::DoNotOptimize(NormaliseText(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NormaliseTextBlankRuns)
    ->RangeMultiplier(4)
    ->Range(1 << 16, 1 << 22)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// A data file of 1000 rows of 24 values as the program saves it (labels, blank-padded fields),
// values of up to six digits as measurements have.
QString SavedDataFile()
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    std::mt19937_64 random(26);
    std::uniform_int_distribution<int> digits(-999999, 999999);
    std::uniform_int_distribution<int> scale(0, 4);
    const double powers[] = {1, 10, 100, 1000, 10000};
    data->RowCount = MaxRows;
    for (int i = 1; i <= MaxRows; ++i) {
        data->RowValueCount[i] = MaxColumns;
        for (int j = 1; j <= MaxColumns; ++j)
            data->V[i][j] = digits(random) / powers[scale(random)];
    }
    SummariseRows(*data);
    MeasureDataWidths(*data);
    return WriteDataText(*data, true, QStringLiteral(","));
}

// What loading a data file and pressing the read button do, as tabulix-cli does it: the
// raw-text reader, the write-back into the grid, the grid reader and its write-back.
void BM_ReadDataFileIntoDataMatrix(benchmark::State& state)
{
    const QString text = SavedDataFile();
    auto data = std::make_unique<DataMatrix>();
    for (auto _ : state) {
        ResetDataMatrix(*data);
        MemoryGrid grid;
        ReadNotice notice;
        ReadRawText(*data, text, true, QStringLiteral(","), &notice);
        WriteBackLoadedData(grid, *data, true, notice);
        ReadDataFromGrid(grid, *data, nullptr, true, true);
        if (data->RowCount != MaxRows || data->ValidColumnCount != MaxColumns)
            state.SkipWithError("the file did not read back whole");
    }
}
BENCHMARK(BM_ReadDataFileIntoDataMatrix)->Unit(benchmark::kMillisecond);

} // namespace

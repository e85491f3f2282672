// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/datamatrix.h"
#include "workspace/rawtextreader.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>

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

} // namespace

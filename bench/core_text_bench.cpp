// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exactdecimal.h"
#include "core/format.h"
#include "core/guarded.h"
#include "core/numbertext.h"
#include "core/rounding.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <random>
#include <vector>

namespace {

using namespace tabulix;

// A full data matrix of measured-looking values: 1000 rows × 24 columns.
const std::vector<double>& Cells()
{
    // Built once, on the first call, and shared by the benchmarks from then on; the fixed seed
    // repeats the same numbers from run to run with the same standard library.
    static const std::vector<double> cells = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> value(-5000, 5000);
        std::vector<double> v(24000);
        // The divisor goes through 1, 10 … 100000 as i grows, so the number of decimals varies
        // from cell to cell. A draw of 1234.5678 is scaled and rounded to 1234568, which gives
        // 1234568 at i = 0, 1234.568 at i = 3 and 12.34568 at i = 5.
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = std::round(value(random) * 1000) / std::pow(10.0, static_cast<double>(i % 6));
        return v;
    }();
    return cells;
}

void BM_NumberTextMatrix(benchmark::State& state)
{
    for (auto _ : state)
        for (const double x : Cells())
            benchmark::DoNotOptimize(NumberText(x));
    // Counts numbers, not passes: each pass adds 24000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Cells().size()));
}
BENCHMARK(BM_NumberTextMatrix)->Unit(benchmark::kMillisecond);

void BM_FormatMatrix(benchmark::State& state)
{
    // Argument 0 takes the fixed-point pattern, argument 1 the exponent pattern.
    const QString pattern = state.range(0) == 0 ? QStringLiteral("0.00######") : QStringLiteral("0.000E+000");
    for (auto _ : state)
        for (const double x : Cells())
            benchmark::DoNotOptimize(Format(x, pattern));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Cells().size()));
}
BENCHMARK(BM_FormatMatrix)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DisplayWidthMatrix(benchmark::State& state)
{
    // Made ahead so that only DisplayWidth is timed. Indices 0, 3, 6 … give a label with Chinese
    // characters, 8000 of the 24000; the rest are number texts.
    std::vector<QString> texts;
    for (std::size_t i = 0; i < Cells().size(); ++i)
        texts.push_back(i % 3 == 0 ? QStringLiteral(u"第%1列").arg(i) : NumberText(Cells()[i]));
    for (auto _ : state)
        for (const QString& text : texts)
            benchmark::DoNotOptimize(DisplayWidth(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_DisplayWidthMatrix)->Unit(benchmark::kMillisecond);

void BM_ParseNumberMatrix(benchmark::State& state)
{
    // Made ahead, since NumberText inside the loop would be timed together with the parse.
    std::vector<QString> texts;
    for (const double x : Cells())
        texts.push_back(NumberText(x));
    for (auto _ : state)
        for (const QString& text : texts)
            benchmark::DoNotOptimize(ParseNumber(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ParseNumberMatrix)->Unit(benchmark::kMillisecond);

void BM_RoundedNumberText(benchmark::State& state)
{
    // The factor brings the cells, at most 5000000 in size, down to 0.005 or less.
    for (auto _ : state)
        for (const double x : Cells())
            benchmark::DoNotOptimize(RoundedNumberText(x * 1e-9, 4));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Cells().size()));
}
BENCHMARK(BM_RoundedNumberText)->Unit(benchmark::kMillisecond);

void BM_GuardedMulDiv(benchmark::State& state)
{
    const auto& cells = Cells();
    for (auto _ : state)
        for (std::size_t i = 1; i < cells.size(); ++i) {
            benchmark::DoNotOptimize(GuardedMul(cells[i - 1], cells[i]));
            benchmark::DoNotOptimize(GuardedDiv(cells[i - 1], cells[i]));
        }
    // Starting at 1 gives 23999 neighbouring pairs, each with one product and one quotient: 47998
    // items a pass.
    state.SetItemsProcessed(state.iterations() * 2 * static_cast<std::int64_t>(cells.size() - 1));
}
BENCHMARK(BM_GuardedMulDiv)->Unit(benchmark::kMillisecond);

// What the timing window does per pass: two conversions, then B × A (0) or A ÷ B (1).
void BM_ExactDecimalPass(benchmark::State& state)
{
    double a = -123.456;
    double b = -345.678;
    for (auto _ : state) {
        // Marks a as possibly changed, as the next line does b, so the compiler can neither work
        // out the result beforehand nor move the conversions out of the loop.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        const auto da = ExactDecimal::FromDouble(a);
        const auto db = ExactDecimal::FromDouble(b);
        auto result = state.range(0) == 0 ? db->multipliedBy(*da) : da->dividedBy(*db);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ExactDecimalPass)->Arg(0)->Arg(1);

} // namespace

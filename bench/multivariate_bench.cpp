// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/multivariate.h"
#include "core/format.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

using namespace tabulix;

// n rows of Y and ten X columns: Y is a noisy linear mix of the X columns, so the run
// goes through every stage (a singular system would stop after the pre-test).
std::unique_ptr<DataMatrix> RandomData(int n, int columns, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> value(0.5, 100.0);
    std::normal_distribution<double> noise(0.0, 1.0);
    auto data = std::make_unique<DataMatrix>();
    data->RowCount = n;
    data->ValidColumnCount = columns;
    data->MaxColumnCount = columns;
    for (int i = 1; i <= n; ++i) {
        double y = 3.0;
        for (int j = 2; j <= columns; ++j) {
            const double x = value(random);
            At(At(data->V, i), j) = x;
            y += static_cast<double>(j) * x;
        }
        At(data->V, i)[1] = y + noise(random);
    }
    for (int j = 1; j <= columns; ++j)
        At(data->ColumnNames, j) = QStringLiteral("X") + TwoDigits(j);
    return data;
}

// The whole run of the window's analysis button with 10 terms (Y = column 1, X = 2…11):
// transformed data, normal equations, the Cramer solve of order 11, figures and report.
void BM_MultivariateRun10Terms(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto data = RandomData(n, 11, 7);
    const MultivariateWorkspace workspace = PrepareMultivariate(*data);
    MultivariateChoices choices = DefaultMultivariateChoices();
    SetColumnUsed(choices, 11, CheckBox::Ticked);
    const QDate date(2024, 3, 5);
    for (auto _ : state) {
        const MultivariateRun run = RunMultivariate(workspace, choices, BaselineSetting{}, date);
        if (run.status != MultivariateStatus::Ok)
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(run.report.data());
    }
}
BENCHMARK(BM_MultivariateRun10Terms)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same run with non-linear kinds and options on every column.
void BM_MultivariateRun10TermsNonLinear(benchmark::State& state)
{
    const auto data = RandomData(1000, 11, 11);
    const MultivariateWorkspace workspace = PrepareMultivariate(*data);
    MultivariateChoices choices = DefaultMultivariateChoices();
    SetColumnUsed(choices, 11, CheckBox::Ticked);
    const int kinds[] = {0, 1, 4, 7, 16, 18, 29, 5, 11, 2, 8};
    for (int j = 1; j <= 11; ++j) {
        At(choices.columns, j).kind = kinds[j - 1];
        At(choices.columns, j).option = j % 2;
    }
    const QDate date(2024, 3, 5);
    for (auto _ : state) {
        const MultivariateRun run = RunMultivariate(workspace, choices, BaselineSetting{}, date);
        if (run.status != MultivariateStatus::Ok)
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(run.report.data());
    }
}
BENCHMARK(BM_MultivariateRun10TermsNonLinear)->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/multivariate.h"
#include "core/format.h"
#include "longeststall.h"
#include "ui/multivariatewindow.h"
#include "ui/platform/prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

namespace tabulix {
namespace {

// 1000 rows of 24 columns, Y a noisy linear mix of the other 23: a solve of order 24, the
// largest the window can ask for.
MultivariateWorkspace LargestWorkspace()
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> value(0.5, 100.0);
    std::normal_distribution<double> noise(0.0, 1.0);
    auto data = std::make_unique<DataMatrix>();
    data->RowCount = MaxRows;
    data->ValidColumnCount = MaxColumns;
    data->MaxColumnCount = MaxColumns;
    for (int i = 1; i <= MaxRows; ++i) {
        double y = 3.0;
        for (int j = 2; j <= MaxColumns; ++j) {
            const double x = value(random);
            At(At(data->V, i), j) = x;
            y += static_cast<double>(j) * x;
        }
        At(At(data->V, i), 1) = y + noise(random);
    }
    for (int j = 1; j <= MaxColumns; ++j)
        At(data->ColumnNames, j) = QStringLiteral("X") + TwoDigits(j);
    return PrepareMultivariate(*data);
}

MultivariateChoices EveryColumn()
{
    MultivariateChoices choices = DefaultMultivariateChoices();
    for (int j = 1; j <= MaxColumns; ++j)
        SetColumnUsed(choices, j, CheckBox::Ticked);
    return choices;
}

// Clicks the run button and turns the event loop until the report is shown; the longest
// stall of the loop meanwhile.
double RunAndMeasureLongestStall(FormXgDuoYuan& form)
{
    return LongestStall([&form] { form.findChild<QPushButton*>(QStringLiteral("dcButFenXi"))->click(); },
                        [&form] { return form.isRunning(); });
}

// The window's run button on the largest data, timed from the click to the shown report.
// The window has been painted once before: its first paint is the opening's cost, not the run's.
void BM_MultivariateWindowRunOrder24(benchmark::State& state)
{
    SilentPrompts prompts(SilentPrompts::Answer::Yes);
    SharedSettings settings;
    FormXgDuoYuan form(prompts, LargestWorkspace(), settings);
    form.show();
    for (int j = 11; j <= MaxColumns; ++j)
        form.findChild<QCheckBox*>(QStringLiteral("CheckCS_%1").arg(j))->click();
    QApplication::processEvents();
    double longestStall = 0;
    for (auto _ : state)
        longestStall = std::max(longestStall, RunAndMeasureLongestStall(form));
    state.counters["longest_stall_ms"] = longestStall;
}
BENCHMARK(BM_MultivariateWindowRunOrder24)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same run as tabulix-cli multi makes it: one call on the calling thread.
void BM_MultivariateBatchRunOrder24(benchmark::State& state)
{
    const MultivariateWorkspace workspace = LargestWorkspace();
    const MultivariateChoices choices = EveryColumn();
    for (auto _ : state) {
        const MultivariateRun run = RunMultivariate(workspace, choices, BaselineSetting{}, QDate(2024, 3, 5));
        if (run.status != MultivariateStatus::Ok)
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(run.report.data());
    }
}
BENCHMARK(BM_MultivariateBatchRunOrder24)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "longeststall.h"
#include "support/datafixture.h"
#include "ui/nonlinearwindow.h"
#include "ui/platform/prompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace tabulix {
namespace {

// 1000 rows: a step whose noise pulls the points beside it outwards (time, signal). A sigmoid
// fitted to it runs up its slope for some seconds without converging: the window's longest
// fit of this size.
std::shared_ptr<const DataMatrix> RunawayStep()
{
    const double y[] = {0.02, -0.01, 0.01, 0.0, -0.02, 1.01, 0.99, 1.0, 1.02, 0.98};
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 1000; ++i)
        rows.push_back({static_cast<double>(i % 10), y[i % 10]});
    return MakeDataMatrix(rows);
}

// From the click on the fit button to the report shown. The goal is below 50 ms.
void BM_NonlinearWindowLongestStallDuringFit(benchmark::State& state)
{
    SilentPrompts prompts;
    FormNonlinearFit form(prompts, RunawayStep(), 2, 1);
    form.show();
    form.findChild<QRadioButton*>(QStringLiteral("FormulaChoice"))->click();
    form.findChild<QLineEdit*>(QStringLiteral("FormulaBox"))->setText(QStringLiteral("a/(1+exp(-b*(x-c)))"));
    auto* table = form.findChild<QTableWidget*>(QStringLiteral("ParameterTable"));
    table->item(2, 1)->setText(QStringLiteral("4")); // c
    QApplication::processEvents();
    auto* fit = form.findChild<QPushButton*>(QStringLiteral("FitButton"));
    double longest = 0;
    for (auto _ : state)
        longest =
            std::max(longest, LongestStall([fit] { fit->click(); }, [&form] { return form.isRunning(); }));
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(BM_NonlinearWindowLongestStallDuringFit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// A dose–response curve on 1000 rows: the comparison of every model and the picture of the best.
std::shared_ptr<const DataMatrix> DoseResponse()
{
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 1000; ++i) {
        const double x = 0.01 * std::pow(1e4, i / 999.0);
        rows.push_back(
            {x, 9.0 + (1.0 - 9.0) / (1.0 + std::pow(x / 4.0, 1.5)) + 0.08 * std::sin((i + 1) * 12.9898)});
    }
    return MakeDataMatrix(rows);
}

void BM_NonlinearWindowLongestStallDuringComparison(benchmark::State& state)
{
    SilentPrompts prompts;
    FormNonlinearFit form(prompts, DoseResponse(), 2, 1);
    form.show();
    QApplication::processEvents();
    auto* compare = form.findChild<QPushButton*>(QStringLiteral("CompareButton"));
    double longest = 0;
    for (auto _ : state)
        longest = std::max(
            longest, LongestStall([compare] { compare->click(); }, [&form] { return form.isRunning(); }));
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(BM_NonlinearWindowLongestStallDuringComparison)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// Choosing a model in the list on 1000 rows: its automatic starts are found at once, on the
// window's thread, for the parameter table. The slowest model (the grid of rate pairs of the
// two-phase decay) is what counts; the goal is below 50 ms.
void BM_NonlinearWindowModelChoice(benchmark::State& state)
{
    SilentPrompts prompts;
    FormNonlinearFit form(prompts, DoseResponse(), 2, 1);
    form.show();
    QApplication::processEvents();
    auto* list = form.findChild<QComboBox*>(QStringLiteral("ModelList"));
    const int item = static_cast<int>(state.range(0));
    for (auto _ : state) {
        list->setCurrentIndex(item == 0 ? 1 : 0);
        list->setCurrentIndex(item);
    }
    state.SetLabel(list->itemText(item).toStdString());
}
BENCHMARK(BM_NonlinearWindowModelChoice)->DenseRange(0, 17)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix

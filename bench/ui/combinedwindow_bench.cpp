// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/combined.h"
#include "ui/combinedwindow.h"
#include "ui/platform/prompts.h"
#include "workspace/datamatrix.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace tabulix {
namespace {

constexpr int Rows = MaxRows;
constexpr int Columns = 9;

// 1000 rows of positive, unrelated columns, so that every kind below can be chosen and the
// three groups stay independent.
std::unique_ptr<DataMatrix> LargeData()
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    data->RowCount = Rows;
    for (int i = 1; i <= Rows; ++i) {
        for (int j = 1; j <= Columns; ++j)
            At(At(data->V, i), j) = 1.0 + std::fmod(i * (0.37 + j * 0.11) + j * j, 50.0);
        At(data->RowValueCount, i) = Columns;
    }
    SummariseRows(*data);
    return data;
}

// The heaviest run the window offers: three groups of three terms, both operators set, with
// general powers, logarithms and angles.
CombinedChoices HeavyChoices()
{
    CombinedChoices choices = DefaultCombinedChoices(Columns);
    const int kinds[] = {16, 14, 23, 4, 15, 18, 24, 5, 29, 1};
    for (int k = 0; k < CombinedSelectorCount; ++k)
        At(choices.selectors, k) = {kinds[k], k == 0 ? 1 : 1 + k % Columns};
    choices.operators = {OperatorPlus,  OperatorTimes, OperatorDivide,
                         OperatorMinus, OperatorTimes, OperatorPlus};
    return choices;
}

void BM_CombinedRunOn1000Rows(benchmark::State& state)
{
    const auto data = LargeData();
    const CombinedChoices choices = HeavyChoices();
    for (auto _ : state) {
        const CombinedRun run = RunCombined(*data, choices, 0.15);
        if (!run.ok)
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(run.R);
    }
}
BENCHMARK(BM_CombinedRunOn1000Rows)->Unit(benchmark::kMillisecond);

// The lists set as the choices say; the run reads nothing else.
void SetLists(QWidget& form, const CombinedChoices& choices)
{
    const auto list = [&form](const char* name, int index) {
        return form.findChild<QComboBox*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    };
    for (int k = 0; k < CombinedSelectorCount; ++k) {
        list("ComboFx", k)->setCurrentIndex(At(choices.selectors, k).kind);
        list("ComboXZ", k)->setCurrentIndex(At(choices.selectors, k).column - 1);
    }
    for (int op = 0; op < CombinedOperatorCount; ++op)
        list("ComboFuHao", op)->setCurrentIndex(At(choices.operators, op));
}

// The click of dcButFenXi on the UI thread: read the lists, run, show the seven boxes.
void BM_CombinedWindowRunClick(benchmark::State& state)
{
    const auto data = LargeData();
    SilentPrompts prompts;
    SharedSettings settings;
    FormXgHunYuan form(prompts, *data, settings);
    SetLists(form, HeavyChoices());
    form.show();
    QApplication::processEvents();
    auto* run = form.findChild<QPushButton*>(QStringLiteral("dcButFenXi"));
    for (auto _ : state) {
        run->click();
        QApplication::processEvents();
    }
    if (form.findChild<QLineEdit*>(QStringLiteral("TextC1"))->text().isEmpty())
        state.SkipWithError("the run failed");
}
BENCHMARK(BM_CombinedWindowRunClick)->Unit(benchmark::kMillisecond);

// Choosing a kind: the domain check over 1000 rows and the expression rewritten.
void BM_CombinedWindowKindChoice(benchmark::State& state)
{
    const auto data = LargeData();
    SilentPrompts prompts;
    SharedSettings settings;
    FormXgHunYuan form(prompts, *data, settings);
    form.show();
    QApplication::processEvents();
    auto* kind = form.findChild<QComboBox*>(QStringLiteral("ComboFx_1"));
    int choice = 16; // Ln, then the general power: both evaluate every row
    for (auto _ : state) {
        kind->setCurrentIndex(choice);
        Q_EMIT kind->activated(choice);
        choice = choice == 16 ? 14 : 16;
    }
}
BENCHMARK(BM_CombinedWindowKindChoice)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix

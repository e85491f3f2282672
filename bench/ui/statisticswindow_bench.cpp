// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/prompts.h"
#include "ui/statisticswindow.h"
#include "ui/widgets/gridmodel.h"
#include "workspace/datamatrix.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>

namespace tabulix {
namespace {

std::unique_ptr<DataMatrix> FullDataMatrix()
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    for (int i = 1; i <= MaxRows; ++i) {
        for (int j = 1; j <= MaxColumns; ++j)
            At(At(data->V, i), j) = i * 0.37 + j * 1.5;
        At(data->RowValueCount, i) = MaxColumns;
    }
    data->RowCount = MaxRows;
    SummariseRows(*data);
    return data;
}

// The window on 1000 rows × 24 columns from its construction to shown with every figure in
// the grid and painted. The first fill is chosen at once rather than after the window's
// 300 ms timer, which is waiting, not work.
void BM_StatisticsWindowShownAndFilled(benchmark::State& state)
{
    const auto data = FullDataMatrix();
    SilentPrompts prompts;
    for (auto _ : state) {
        FormTongJi form(prompts, *data);
        form.show();
        form.findChild<QComboBox*>(QStringLiteral("ComboWei"))->setCurrentIndex(3);
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.findChild<GridModel*>()->cell(12, MaxColumns + 1));
    }
}
BENCHMARK(BM_StatisticsWindowShownAndFilled)->Unit(benchmark::kMillisecond);

// Another choice of decimals on the shown window: every figure rewritten and repainted.
void BM_StatisticsWindowNewDecimals(benchmark::State& state)
{
    const auto data = FullDataMatrix();
    SilentPrompts prompts;
    FormTongJi form(prompts, *data);
    form.show();
    QApplication::processEvents();
    auto* decimals = form.findChild<QComboBox*>(QStringLiteral("ComboWei"));
    int choice = 0;
    for (auto _ : state) {
        decimals->setCurrentIndex(choice);
        choice = (choice + 1) % decimals->count();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StatisticsWindowNewDecimals)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix

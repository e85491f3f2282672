// SPDX-License-Identifier: GPL-3.0-or-later
#include "longeststall.h"
#include "ui/equationwindow.h"
#include "ui/platform/prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace tabulix {
namespace {

// The dense system of 24 unknowns whose solve takes seconds; __FILE__ is relative to the
// build folder when the build names its sources so.
QString DenseSystem()
{
    const std::filesystem::path path =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
        "tests/data/equations/dense_24/equations.txt";
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// From the click on the solve button (its layout and read included) to the result shown.
// The goal is below 50 ms.
void BM_EquationWindowLongestStallDuringDenseSolve(benchmark::State& state)
{
    SilentPrompts prompts;
    FormFangCheng form(prompts);
    form.show();
    QApplication::processEvents();
    const QString system = DenseSystem();
    if (system.isEmpty()) {
        state.SkipWithError(
            "tests/data/equations/dense_24/equations.txt not found (run from the build folder)");
        return;
    }
    form.pasteSystem(system);
    auto* solve = form.findChild<QPushButton*>(QStringLiteral("dcButJiSuan"));
    auto* result = form.findChild<QLabel*>(QStringLiteral("LabelJieGuo"));

    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest,
                           LongestStall([solve] { solve->click(); }, [&form] { return form.isRunning(); }));
        if (!result->text().contains(QStringLiteral("X24="))) {
            state.SkipWithError("the solve gave no result");
            break;
        }
    }
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(BM_EquationWindowLongestStallDuringDenseSolve)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same window for five seconds without a solve: what the machine alone costs the loop.
void BM_EquationWindowLongestStallWhenIdle(benchmark::State& state)
{
    SilentPrompts prompts;
    FormFangCheng form(prompts);
    form.show();
    QApplication::processEvents();
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer idle;
        idle.start();
        longest = std::max(longest, LongestStall([] {}, [&idle] { return idle.elapsed() < 5000; }));
    }
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(BM_EquationWindowLongestStallWhenIdle)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tabulix

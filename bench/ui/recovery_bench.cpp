// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/recovery.h"
#include "ui/mainwindow.h"
#include "ui/platform/prompts.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>

namespace tabulix {
namespace {

QString FullTable()
{
    QString text = QStringLiteral("序号");
    for (int column = 1; column <= 24; ++column)
        text += QStringLiteral("\t第%1列").arg(column);
    text += u'\n';
    for (int row = 1; row <= 1000; ++row) {
        text += QStringLiteral("D%1").arg(row, 4, 10, QLatin1Char('0'));
        for (int column = 1; column <= 24; ++column)
            text += u'\t' + QString::number(row * 1.234567890123 + column / 7.0, 'g', 15);
        text += u'\n';
    }
    return text;
}

void PasteFullTable(FormXgChuLi& form)
{
    auto* view = form.findChild<SpreadsheetView*>(QStringLiteral("SheetA"));
    auto* model = form.findChild<GridModel*>();
    model->clearUserCells({QRect(0, 0, 26, 2000)});
    view->setCurrentIndex(model->index(0, 0));
    view->pasteText(FullTable());
}

// The part of a recovery write that runs on the user-interface thread: the copy of the grid
// of 1000 × 24 numbers and the choices handed to the writer.
void BM_RecoveryCopyOnTheUiThread(benchmark::State& state)
{
    SilentPrompts prompts;
    FormXgChuLi form(prompts);
    PasteFullTable(form);
    for (auto _ : state)
        benchmark::DoNotOptimize(form.currentProject());
}
BENCHMARK(BM_RecoveryCopyOnTheUiThread)->Unit(benchmark::kMillisecond);

// An edit of the full grid, its recovery write to the disk on the writer's thread, and the
// longest time the event loop went without a turn meanwhile (max_stall_ms): a 1 ms timer
// counts the turns from the edit until the write is on disk. The edit itself (the model's
// change and the repaint of the cell) is in it too.
void BM_UiTurnsDuringRecoveryWrites(benchmark::State& state)
{
    SilentPrompts prompts;
    FormXgChuLi form(prompts);
    form.show();
    PasteFullTable(form);
    QTemporaryDir dir;
    RecoverySession session(dir.filePath(QStringLiteral("tabulix")));
    if (session.start()) {
        state.SkipWithError("no recovery folder");
        return;
    }
    form.keepRecovery(session);
    form.setRecoveryDelay(0, 0);
    std::atomic<int> written = 0;
    form.setRecoveryObserver([&](const std::optional<QString>&) { ++written; });
    auto* model = form.findChild<GridModel*>();
    qint64 longestStall = 0;
    QElapsedTimer sinceTurn;
    QTimer ticker;
    ticker.setInterval(1);
    ticker.setTimerType(Qt::PreciseTimer);
    // The first paint of the pasted grid is not the recovery's: it is done before the clock runs.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTurn.elapsed());
        sinceTurn.start();
    });
    int edit = 0;
    for (auto _ : state) {
        const int before = written;
        sinceTurn.start();
        ticker.start();
        model->writeUserBlock(5, 5, {{QString::number(++edit)}}, QStringLiteral("输入"));
        while (written == before)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        ticker.stop();
    }
    state.counters["max_stall_ms"] = static_cast<double>(longestStall);
    session.finish();
}
BENCHMARK(BM_UiTurnsDuringRecoveryWrites)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix

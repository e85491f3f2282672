#include "ui/mainwindow.h"
#include "ui/platform/gridmodel.h"
#include "ui/platform/prompts.h"
#include "ui/platform/spreadsheetview.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace tabulix {
namespace {

// The window from its construction to shown on screen with its first paint done.
void BM_MainWindowStartUp(benchmark::State& state)
{
    SilentPrompts prompts;
    for (auto _ : state) {
        FormXgChuLi form(prompts);
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());
    }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

QString Table(int rows, int columns)
{
    QString text;
    for (int c = 1; c <= columns; ++c)
        text += QStringLiteral("列%1").arg(c) + (c < columns ? u'\t' : u'\n');
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            text += QString::number(r * 0.25 + c * 1.5) + (c < columns ? u'\t' : u'\n');
    return text;
}

// The read button on a pasted 1000 × 24 table: snapshot, read, write-back as one undo step,
// and the counts and lists shown.
void BM_ReadOfPastedTable(benchmark::State& state)
{
    SilentPrompts prompts;
    FormXgChuLi form(prompts);
    form.show();
    QApplication::processEvents();
    auto* view = form.findChild<SpreadsheetView*>(QStringLiteral("SheetA"));
    auto* model = form.findChild<GridModel*>();
    auto* read = form.findChild<QPushButton*>(QStringLiteral("dcButDuQv"));
    view->setCurrentIndex(model->index(0, 0));
    view->pasteText(Table(1000, 24));
    for (auto _ : state) {
        read->click();
        state.PauseTiming();
        model->undoStack().undo(); // the pasted texts again, so that every read does the same work
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadOfPastedTable)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/makezip.h"
#include "ui/mainwindow.h"
#include "ui/platform/prompts.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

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

// A CSV as R's write.csv writes the largest table a read keeps: a header with the "" corner,
// 1000 rows of a quoted row name and 24 numbers.
QByteArray LargestCsv()
{
    QString text = QStringLiteral("\"\"");
    for (int column = 1; column <= 24; ++column)
        text += QStringLiteral(",\"V%1\"").arg(column);
    text += u'\n';
    for (int row = 1; row <= 1000; ++row) {
        text += QStringLiteral("\"%1\"").arg(row);
        for (int column = 1; column <= 24; ++column)
            text += u',' + QString::number(row * 0.37 + column * 1.25, 'g', 10);
        text += u'\n';
    }
    return text.toUtf8();
}

// The load button on a file of bytes, again and again; arrived checks the cell X1001 after each.
void LoadIntoMainWindow(benchmark::State& state, const QString& name, const QByteArray& bytes,
                        const std::function<bool(const QString&)>& arrived)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    SilentPrompts prompts;
    FormXgChuLi form(prompts);
    form.show();
    QApplication::processEvents();
    auto* model = form.findChild<GridModel*>();
    for (auto _ : state) {
        form.loadDataFile(path);
        state.PauseTiming();
        if (!arrived(CellText(model->cell(1001, 24))))
            state.SkipWithError("the table did not arrive whole");
        model->undoStack().undo(); // the start-up sample again, so that every load does the same work
        state.ResumeTiming();
    }
}

// The load button (or a drop) on a 1000 × 24 CSV: the file read and decoded, the importer,
// and its cells into the window's grid as one undo step.
void BM_LoadCsvIntoMainWindow(benchmark::State& state)
{
    LoadIntoMainWindow(state, QStringLiteral("largest.csv"), LargestCsv(),
                       [](const QString& cell) { return !cell.isEmpty(); });
}
BENCHMARK(BM_LoadCsvIntoMainWindow)->Unit(benchmark::kMillisecond);

// The load button (or a drop) on a 1000 × 24 .xlsx: the file read, its archive checked and
// unpacked, the sheet parsed by liborcus, and its cells into the window's grid as one undo step.
void BM_LoadXlsxIntoMainWindow(benchmark::State& state)
{
    LoadIntoMainWindow(state, QStringLiteral("largest.xlsx"), testing::NumbersXlsx(1001, 24),
                       [](const QString& cell) { return cell == QStringLiteral("1001.24"); });
}
BENCHMARK(BM_LoadXlsxIntoMainWindow)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulix

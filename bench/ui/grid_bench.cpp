// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/spreadsheetview.h"

#include <QApplication>
#include <QClipboard>

#include <benchmark/benchmark.h>

namespace {

using namespace tabulix;

// Together they give 24,000 cells; the loops below and the checks after the timed runs both follow
// these two numbers.
constexpr int TableRows = 1000;
constexpr int TableColumns = 24;

// Tabs separate the cells and a line break ends every row, the last included. Cell values are row
// * 0.37 + column, so the first is 1.37 and the last 394.
QString TableText()
{
    QString text;
    for (int row = 1; row <= TableRows; ++row) {
        for (int column = 1; column <= TableColumns; ++column) {
            text += QString::number(row * 0.37 + column, 'g', 12);
            text += column < TableColumns ? QStringLiteral("\t") : QStringLiteral("\r\n");
        }
    }
    return text;
}

// The undo stack is emptied after the cells, so no step from the clearing can stay on it. Turning
// the event loop here keeps leftover repaints out of the timed part.
void StartEmpty(GridModel& model)
{
    model.clearMainRange();
    model.undoStack().clear();
    QApplication::processEvents();
}

// Ctrl+V of a 1000 × 24 table into a shown grid, up to the repaint (goal < 100 ms).
void BM_PasteTable(benchmark::State& state)
{
    GridModel model;
    SpreadsheetView view(model);
    view.resize(1000, 700);
    view.show();
    const QString text = TableText();
    for (auto _ : state) {
        state.PauseTiming();
        StartEmpty(model);
        // Model indexes count from 0 but cell() from 1: a paste starting here puts its last value
        // in cell(1000, 24), the one checked below.
        view.setCurrentIndex(model.index(0, 0));
        state.ResumeTiming();
        view.pasteText(text);
        QApplication::processEvents();
    }
    if (CellText(model.cell(TableRows, TableColumns)).isEmpty())
        state.SkipWithError("the last cell was not pasted");
}
BENCHMARK(BM_PasteTable)->Unit(benchmark::kMillisecond);

// The program's write of 1000 × 24 numbers after clearing A1:Z2000, as one ProgramEdit.
void BM_ProgramEditWriteNumbers(benchmark::State& state)
{
    GridModel model;
    SpreadsheetView view(model);
    view.resize(1000, 700);
    view.show();
    for (auto _ : state) {
        state.PauseTiming();
        StartEmpty(model);
        state.ResumeTiming();
        {
            // The inner braces end the edit before the events are processed, so the repaint sees
            // the finished write.
            GridModel::ProgramEdit edit(model, QStringLiteral("读取"));
            model.clearMainRange();
            // Shifted by one row and column: 1.37 goes to cell (2, 2) and 394 to (1001, 25), still
            // inside the cleared range.
            for (int row = 1; row <= TableRows; ++row)
                for (int column = 1; column <= TableColumns; ++column)
                    model.setCell(row + 1, column + 1, row * 0.37 + column);
        }
        QApplication::processEvents();
    }
    // One step whatever the number of iterations, because StartEmpty empties the stack before
    // each.
    if (model.undoStack().count() != 1)
        state.SkipWithError("the write was not one undo step");
}
BENCHMARK(BM_ProgramEditWriteNumbers)->Unit(benchmark::kMillisecond);

// Undo and redo of that write, each restoring 24,000 cells.
void BM_UndoRedoProgramEdit(benchmark::State& state)
{
    GridModel model;
    {
        GridModel::ProgramEdit edit(model, QStringLiteral("读取"));
        for (int row = 1; row <= TableRows; ++row)
            for (int column = 1; column <= TableColumns; ++column)
                model.setCell(row, column, row * 0.37 + column);
    }
    for (auto _ : state) {
        // The pair leaves the grid as it found it, so every iteration starts alike; the time
        // reported covers both.
        model.undoStack().undo();
        model.undoStack().redo();
    }
}
BENCHMARK(BM_UndoRedoProgramEdit)->Unit(benchmark::kMillisecond);

// Ctrl+C of the 1000 × 24 table.
void BM_CopyTable(benchmark::State& state)
{
    GridModel model;
    SpreadsheetView view(model);
    view.setCurrentIndex(model.index(0, 0));
    // Nothing is selected explicitly afterwards, so the copy relies on the selection the paste
    // leaves.
    view.pasteText(TableText());
    for (auto _ : state)
        view.copySelection();
    // Counts characters, not cells: a lone "1.37" has 4 and fails against 24,000.
    if (QGuiApplication::clipboard()->text().size() < TableRows * TableColumns)
        state.SkipWithError("the table was not copied");
}
BENCHMARK(BM_CopyTable)->Unit(benchmark::kMillisecond);

} // namespace

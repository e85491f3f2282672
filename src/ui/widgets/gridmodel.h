// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/clipboardtext.h"
#include "workspace/spreadsheetgrid.h"

#include <QAbstractTableModel>
#include <QRect>
#include <QUndoStack>

#include <vector>

namespace tabulix {

class GridCommand;

// One cell's content before and after a change; key as GridModel::cellKey.
struct CellChange {
    int key = 0;
    CellValue before;
    CellValue after;
};

// The rows and columns of a grid; the main window's is A1:Z2000.
struct GridSize {
    int rows = 2000;
    int columns = 26;
};

// The column heading of 0-based column: "A" … "Z", "AA", "AB", ….
QString ColumnHeading(int column);

// A fixed rectangle of cells from A1 (A1:Z2000 unless given; columns lettered as in
// spreadsheets), every cell in one row-major vector, a number stays a number. Typed and
// pasted cells are stored as the text the user gave; the display is the cell text.
class GridModel : public QAbstractTableModel, public SpreadsheetGrid {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);
    explicit GridModel(GridSize size, QObject* parent = nullptr);

    QUndoStack& undoStack();
    GridSize size() const { return m_size; }
    QString rangeName() const; // "A1:Z2000"

    // SpreadsheetGrid, 1-based. Cells outside the grid read empty and ignore writes.
    // Every change (user edit, paste, clear, undo/redo, program write) raises the
    // SpreadsheetGrid change handler and contentChanged() once, after the change. A program
    // write notifies even when the cells already held those values, as the in-memory grid
    // does; a user action that changes nothing pushes no undo step and notifies nothing.
    CellValue cell(int row, int column) const override;
    void setCell(int row, int column, const CellValue& value) override;
    void clearRange(int firstRow, int firstColumn, int lastRow, int lastColumn) override;
    GridExtent writtenExtent() const override;

    // Writes by the program between the construction and destruction of a ProgramEdit form
    // ONE undo step and ONE change notification (one dataChanged for the rectangle around the
    // touched cells), e.g. a file load or the read's write-back. Cells read back at once what
    // was written. Nested ProgramEdits join the outermost one.
    class ProgramEdit {
    public:
        ProgramEdit(GridModel& model, const QString& undoText);
        ~ProgramEdit();
        ProgramEdit(const ProgramEdit&) = delete;
        ProgramEdit& operator=(const ProgramEdit&) = delete;

    private:
        GridModel& m_model;
    };
    // Writes by the program outside a ProgramEdit are one undo step each.

    // User actions, each one undo step: block's texts from (firstRow, firstColumn) on, an
    // empty text or a missing cell of a short row clearing its cell; whatever lies beyond
    // the grid is left out.
    void writeUserBlock(int firstRow, int firstColumn, const CellBlock& block, const QString& undoText);
    void clearUserCells(const QList<QRect>& rectangles); // 0-based (row, column) rectangles
    CellBlock cellTexts(const QRect& rectangle) const;   // 0-based, as copied

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void contentChanged();

private:
    friend class GridCommand;

    // 0-based row and column.
    int cellKey(int row, int column) const { return row * m_size.columns + column; }
    bool contains(int row, int column) const
    {
        return row >= 0 && row < m_size.rows && column >= 0 && column < m_size.columns;
    }
    QRect changedRectangle(const std::vector<CellChange>& changes) const;

    const CellValue& cellAt(int key) const;
    void store(int key, const CellValue& value);
    void beginProgramEdit(const QString& undoText);
    void endProgramEdit();
    void programWrite(int key, const CellValue& value);
    void pushUserChanges(std::vector<CellChange> changes, const QString& undoText);
    // Puts each change's before or after value in place, then signals once.
    void applyChanges(const std::vector<CellChange>& changes, bool after);
    void signalChanged(const QRect& rectangle); // (column, row) from 0; empty: no cell changed

    GridSize m_size;
    std::vector<CellValue> m_cells; // every cell, by key: a load writes tens of thousands
    GridExtent m_written;           // 1-based, around every cell written since the grid was last empty
    QUndoStack m_undoStack;

    int m_editDepth = 0;
    QString m_editText;
    std::vector<int> m_editKeys;         // each cell the open edit wrote, once, in order
    std::vector<CellValue> m_editBefore; // its value before the edit
    std::vector<bool> m_editTouched;     // by key: written by the open edit
    bool m_editWrote = false;
};

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"

#include <QTableView>

namespace tabulix {

class GridModel;

// The spreadsheet grid as people know it: typing starts editing, Enter moves down and Tab
// right after committing, Delete clears the selection, Ctrl+C / Ctrl+V copy and paste
// TAB-separated text, Ctrl+A selects all, Ctrl+Z / Ctrl+Y (and Ctrl+Shift+Z) undo and redo
// through the model's QUndoStack. The keys are handled here rather than as shortcuts, so that
// a window may add undo and redo actions of the same stack to its menus.
//
// The grid takes Tab for itself, so Ctrl+Tab and Ctrl+Shift+Tab take the focus out of it, as
// they do out of every Qt widget that uses Tab. Tab also leaves once nothing is left to visit:
// on a cell after the last one that holds something, or in the last column; Shift+Tab leaves
// backwards from the first column. Tab that ends an edit always moves to the next cell.
class SpreadsheetView : public QTableView {
    Q_OBJECT
public:
    explicit SpreadsheetView(GridModel& model, QWidget* parent = nullptr);

    void copySelection();  // Ctrl+C
    void pasteAtCurrent(); // Ctrl+V, from QGuiApplication::clipboard()
    // What Ctrl+V does with that text: one undo step from the current cell (A1 when there is
    // none), cut to the grid with a message; the pasted cells are selected after.
    void pasteText(const QString& text);
    void clearSelectedCells(); // Delete

Q_SIGNALS:
    // A message for the window to show through its prompts (e.g. a paste cut to the grid).
    void messageRaised(const tabulix::UserMessage& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QList<QRect> selectedRectangles() const;
    void moveCurrent(int rowStep, int columnStep);
    bool afterLastUsedCell(const QModelIndex& index) const;
    // Moves the focus to the next (or previous) widget of the window; false when there is none.
    bool leaveGrid(bool forward);
    void tabPressed(bool forward);

    GridModel& m_model;
};

} // namespace tabulix

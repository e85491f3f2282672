// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/spreadsheetview.h"

#include "ui/widgets/gridmodel.h"
#include "workspace/clipboardtext.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace tabulix {

namespace {

// Adds the keys, clipboard and focus habits of a spreadsheet to QTableView. Keys reach
// keyPressEvent, which moves the current cell, leaves the grid or changes the model; when a cell
// editor closes, closeEditor makes the move instead. Edits made here go through the model's
// writeUserBlock and clearUserCells, and undo and redo through its stack. The view holds the model
// by reference, so the model must outlive it.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SpreadsheetView)
};

// Rows may differ in length, and the longest decides: rows of 2, 5 and 3 cells give 5, an empty
// block gives 0.
qsizetype BlockWidth(const CellBlock& block)
{
    qsizetype width = 0;
    for (const QStringList& row : block)
        width = std::max(width, row.size());
    return width;
}

// The platform's own redo key may be only one of these, so both usual ones are tested as well. The
// keypad flag is masked out because the modifiers are compared for equality.
bool IsRedoKey(const QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->matches(QKeySequence::Redo) ||
           (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
           (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

// Ctrl+Tab (forward) and Ctrl+Shift+Tab (backward); nullopt for any other key.
std::optional<bool> LeaveDirection(const QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return std::nullopt;
    // Shift+Tab usually arrives as Key_Backtab, but Key_Tab with Shift held is also read as
    // backward.
    if (event->key() == Qt::Key_Backtab)
        return false;
    if (event->key() == Qt::Key_Tab)
        return !(event->modifiers() & Qt::ShiftModifier);
    return std::nullopt;
}

} // namespace

SpreadsheetView::SpreadsheetView(GridModel& model, QWidget* parent) : QTableView(parent), m_model(model)
{
    setModel(&model);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Needs the selection model that setModel() brought, so it comes after it.
    setCurrentIndex(model.index(0, 0));
}

// Copies the rectangle around the whole selection: with only A1 and C3 selected, all nine cells of
// A1:C3 are copied.
void SpreadsheetView::copySelection()
{
    QRect rectangle;
    for (const QRect& part : selectedRectangles())
        rectangle |= part;
    if (!rectangle.isValid() && currentIndex().isValid())
        rectangle = QRect(currentIndex().column(), currentIndex().row(), 1, 1);
    if (!rectangle.isValid())
        return;
    QGuiApplication::clipboard()->setText(ClipboardText(m_model.cellTexts(rectangle)));
}

void SpreadsheetView::pasteAtCurrent()
{
    pasteText(QGuiApplication::clipboard()->text());
}

void SpreadsheetView::pasteText(const QString& text)
{
    const CellBlock block = ClipboardCells(text);
    if (block.isEmpty())
        return;
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;
    m_model.writeUserBlock(row, column, block, Texts::tr("粘贴"));

    // Read after the write, so the limits below are those of the grid as the paste left it.
    const GridSize size = m_model.size();
    // In a grid of 10 rows and 5 columns, a block of 3 rows and 2 columns pasted at row 8, column
    // 4 (from 0) ends at row min(11, 10) - 1 = 9 and column min(6, 5) - 1 = 4. Two cells are
    // selected and the message is raised.
    const int lastRow = static_cast<int>(std::min<qsizetype>(row + block.size(), size.rows)) - 1;
    const int lastColumn =
        static_cast<int>(std::min<qsizetype>(column + BlockWidth(block), size.columns)) - 1;
    selectionModel()->select(QItemSelection(m_model.index(row, column), m_model.index(lastRow, lastColumn)),
                             QItemSelectionModel::ClearAndSelect);
    if (row + block.size() > size.rows || column + BlockWidth(block) > size.columns)
        Q_EMIT messageRaised(PasteCutMessage(m_model.rangeName()));
}

// Clears each selected range by itself, unlike copySelection, so cells lying between two ranges
// keep their content. Without a selection the current cell is cleared.
void SpreadsheetView::clearSelectedCells()
{
    QList<QRect> rectangles = selectedRectangles();
    if (rectangles.isEmpty() && currentIndex().isValid())
        rectangles.append(QRect(currentIndex().column(), currentIndex().row(), 1, 1));
    m_model.clearUserCells(rectangles);
}

// In these rectangles x is the column and y the row, both from 0, with both corners included:
// B2:C4 runs from (1, 1) to (2, 3).
QList<QRect> SpreadsheetView::selectedRectangles() const
{
    QList<QRect> rectangles;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        rectangles.append(QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom())));
    return rectangles;
}

// Steps are clamped at the edges and do not wrap: a step right from the last column stays in the
// same row and column.
void SpreadsheetView::moveCurrent(int rowStep, int columnStep)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const int row = std::clamp(current.row() + rowStep, 0, m_model.size().rows - 1);
    const int column = std::clamp(current.column() + columnStep, 0, m_model.size().columns - 1);
    selectionModel()->setCurrentIndex(m_model.index(row, column), QItemSelectionModel::ClearAndSelect);
}

// Scans back from the bottom right, so the first filled cell met is the last in reading order.
// cell() counts from 1 and index from 0, hence the + 1. If that cell is row 3, column 2, index (2,
// 1) is the cell itself and already counts as after it, while (2, 0) does not. An empty grid gives
// true.
bool SpreadsheetView::afterLastUsedCell(const QModelIndex& index) const
{
    const GridSize size = m_model.size();
    for (int row = size.rows; row >= 1; --row) {
        for (int column = size.columns; column >= 1; --column) {
            if (!IsEmptyCell(m_model.cell(row, column)))
                return index.row() + 1 > row || (index.row() + 1 == row && index.column() + 1 >= column);
        }
    }
    return true;
}

bool SpreadsheetView::leaveGrid(bool forward)
{
    // The widget's own focus chain, not the item view's, which moves from cell to cell.
    QWidget::focusNextPrevChild(forward);
    // In a window with no other stop, the chain leads back to the grid, which counts as not having
    // left.
    return window()->focusWidget() != this;
}

void SpreadsheetView::tabPressed(bool forward)
{
    const QModelIndex current = currentIndex();
    // leaveGrid moves the focus as it answers, so it may be called only once atEnd holds.
    const bool atEnd = !current.isValid() ||
                       (forward ? current.column() == m_model.size().columns - 1 || afterLastUsedCell(current)
                                : current.column() == 0);
    // A grid alone in its window has nowhere to go, and keeps moving from cell to cell.
    if (atEnd && leaveGrid(forward))
        return;
    moveCurrent(0, forward ? 1 : -1);
}

void SpreadsheetView::keyPressEvent(QKeyEvent* event)
{
    // Tested first because the Tab branches below ignore modifiers and would take Ctrl+Tab for a
    // plain Tab.
    if (const std::optional<bool> forward = LeaveDirection(event)) {
        leaveGrid(*forward);
    } else if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::Paste)) {
        pasteAtCurrent();
    } else if (event->matches(QKeySequence::Cut)) {
        // The copy must come first, since clearing empties the cells it reads.
        copySelection();
        clearSelectedCells();
    } else if (event->matches(QKeySequence::Undo)) {
        m_model.undoStack().undo();
    } else if (IsRedoKey(event)) {
        m_model.undoStack().redo();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        clearSelectedCells();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        moveCurrent(event->modifiers() & Qt::ShiftModifier ? -1 : 1, 0);
    } else if (event->key() == Qt::Key_Tab && state() != EditingState) {
        tabPressed(true);
    } else if (event->key() == Qt::Key_Backtab && state() != EditingState) {
        tabPressed(false);
    } else {
        // Other keys, such as the typing that starts an edit, are left to Qt, which also decides
        // whether the event is accepted.
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The delegate asks for the next item on Tab and submits on Enter; a spreadsheet commits and
// moves to the next cell without editing it. The delegate takes Ctrl+Tab for Tab: the edit is
// committed, and the focus leaves the grid.
void SpreadsheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // NoHint closes the editor without letting Qt open one in the next cell; the real hint is
    // handled below.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The hint does not carry modifiers, so Ctrl is read from the keyboard state.
    const bool leaving = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    if (leaving &&
        (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)) {
        leaveGrid(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    switch (hint) {
    case QAbstractItemDelegate::EditNextItem:
        moveCurrent(0, 1);
        break;
    case QAbstractItemDelegate::EditPreviousItem:
        moveCurrent(0, -1);
        break;
    case QAbstractItemDelegate::SubmitModelCache:
        moveCurrent(1, 0);
        break;
    // Includes RevertModelCache, the hint for Esc, so a cancelled edit stays on its cell.
    default:
        break;
    }
}

} // namespace tabulix

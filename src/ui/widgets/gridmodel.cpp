// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/gridmodel.h"

#include "core/types.h"

#include <QCoreApplication>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tabulix {

namespace {

// Keeps a fixed grid of cells for a table view and for the program, with undo for both. A user
// action collects its changes first and pushes them as a GridCommand, whose first redo writes
// them. A program write goes straight into the cells while the open edit remembers the old values,
// and closing the outermost edit pushes a command that skips its first redo. Both paths store
// through store() and end in signalChanged(), which tells the views and the change handler once
// per step.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GridModel)
};

// A cell can hold a million characters; a cell on the screen shows a few dozen.
constexpr qsizetype DisplayedTextLimit = 1000;

// A grid step can hold every cell of the grid twice.
constexpr int UndoLimit = 50;

// Infinities keep their sign: minus infinity becomes -OverflowSentinel, while plus infinity and
// NaN become OverflowSentinel. Texts and finite numbers pass unchanged.
CellValue StoredValue(const CellValue& value)
{
    const double* number = std::get_if<double>(&value);
    if (!number || std::isfinite(*number))
        return value;
    // The value NumberText shows for it, so that no infinity or NaN is ever kept.
    return std::isinf(*number) && *number < 0 ? -OverflowSentinel : OverflowSentinel;
}

// An empty text equals no value here. Otherwise the kind counts too: the number 5 and the text "5"
// differ, so pasting "5" over the number is a change.
bool SameCell(const CellValue& a, const CellValue& b)
{
    if (IsEmptyCell(a) || IsEmptyCell(b))
        return IsEmptyCell(a) && IsEmptyCell(b);
    return a == b;
}

} // namespace

// The cells of one grid step before and after, as one undo step.
class GridCommand final : public QUndoCommand {
public:
    GridCommand(GridModel& model, std::vector<CellChange> changes, const QString& text, bool alreadyApplied)
        : QUndoCommand(text), m_model(model), m_changes(std::move(changes)), m_skipRedo(alreadyApplied)
    {
    }

    void undo() override { m_model.applyChanges(m_changes, false); }

    void redo() override
    {
        // QUndoStack::push calls redo() at once. A program edit has already written and will
        // signal by itself, so that one call is skipped; later redos do the work.
        if (std::exchange(m_skipRedo, false))
            return;
        m_model.applyChanges(m_changes, true);
    }

private:
    GridModel& m_model;
    std::vector<CellChange> m_changes;
    bool m_skipRedo;
};

QString ColumnHeading(int column)
{
    QString heading;
    // There is no digit for zero in this numbering, hence the rest - 1. Column 27 starts with rest
    // 28: 27 % 26 gives "B", rest becomes 1 and gives "A", so the heading is "AB".
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        heading.prepend(QChar(static_cast<char16_t>(u'A' + (rest - 1) % 26)));
    return heading;
}

GridModel::GridModel(QObject* parent) : GridModel(GridSize{}, parent) {}

// m_editTouched takes its length from m_cells, so m_cells must stay declared before it in the
// class. The cell count is multiplied as std::size_t, not as int.
GridModel::GridModel(GridSize size, QObject* parent)
    : QAbstractTableModel(parent), m_size(size), m_cells(static_cast<std::size_t>(size.rows) * size.columns),
      m_editTouched(m_cells.size(), false)
{
    // QUndoStack accepts a limit only while it is empty, so it is set before any step is pushed.
    m_undoStack.setUndoLimit(UndoLimit);
}

QString GridModel::rangeName() const
{
    return QStringLiteral("A1:") + ColumnHeading(m_size.columns - 1) + QString::number(m_size.rows);
}

// The rectangle around the changed cells, as (column, row) from 0.
QRect GridModel::changedRectangle(const std::vector<CellChange>& changes) const
{
    QRect rectangle;
    // The key is row-major: with 26 columns, key 53 is row 2, column 1. A null rectangle united
    // with another gives the other, so the first cell starts the rectangle and no changes leave it
    // null.
    for (const CellChange& change : changes)
        rectangle |= QRect(change.key % m_size.columns, change.key / m_size.columns, 1, 1);
    return rectangle;
}

QUndoStack& GridModel::undoStack()
{
    return m_undoStack;
}

CellValue GridModel::cell(int row, int column) const
{
    if (!contains(row - 1, column - 1))
        return {};
    return cellAt(cellKey(row - 1, column - 1));
}

void GridModel::setCell(int row, int column, const CellValue& value)
{
    ProgramEdit edit(*this, Texts::tr("编辑单元格"));
    if (contains(row - 1, column - 1))
        programWrite(cellKey(row - 1, column - 1), StoredValue(value));
    // Set even for a cell outside the grid or an unchanged value, so that the closing edit still
    // notifies.
    m_editWrote = true;
}

void GridModel::clearRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    ProgramEdit edit(*this, Texts::tr("清除"));
    m_editWrote = true;
    // The 1-based range is cut to the grid and made 0-based: rows 0 to 5 become 0 to 4. A reversed
    // range, or one wholly outside, clears nothing but still notifies, since m_editWrote is
    // already set.
    const int top = std::max(firstRow, 1) - 1;
    const int left = std::max(firstColumn, 1) - 1;
    const int bottom = std::min(lastRow, m_size.rows) - 1;
    const int right = std::min(lastColumn, m_size.columns) - 1;
    if (top > bottom || left > right)
        return;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (const int key = cellKey(row, column); !IsEmptyCell(cellAt(key)))
                programWrite(key, {});
}

GridModel::ProgramEdit::ProgramEdit(GridModel& model, const QString& undoText) : m_model(model)
{
    m_model.beginProgramEdit(undoText);
}

GridModel::ProgramEdit::~ProgramEdit()
{
    m_model.endProgramEdit();
}

// Only the outermost edit resets the records and names the undo step; the text of a nested one is
// dropped.
void GridModel::beginProgramEdit(const QString& undoText)
{
    if (m_editDepth++ > 0)
        return;
    m_editText = undoText;
    m_editKeys.clear();
    m_editBefore.clear();
    m_editWrote = false;
}

void GridModel::endProgramEdit()
{
    if (--m_editDepth > 0)
        return;
    std::vector<CellChange> changes;
    changes.reserve(m_editKeys.size());
    for (std::size_t k = 0; k < m_editKeys.size(); ++k) {
        const int key = m_editKeys[k];
        m_editTouched[static_cast<std::size_t>(key)] = false;
        CellValue after = cellAt(key);
        // A cell written several times counts by its first and last values, so one that ends as it
        // began is left out of the step.
        if (!SameCell(m_editBefore[k], after))
            changes.push_back({key, std::move(m_editBefore[k]), std::move(after)});
    }
    m_editKeys.clear();
    m_editBefore.clear();
    if (!changes.empty()) {
        // The rectangle is taken before the changes are moved into the command. The edit's records
        // are already cleared by now, so a handler that starts a new edit finds them empty.
        const QRect rectangle = changedRectangle(changes);
        m_undoStack.push(new GridCommand(*this, std::move(changes), m_editText, true));
        signalChanged(rectangle);
    } else if (m_editWrote) {
        signalChanged({});
    }
}

// Needs an open edit and a key inside the grid. Only the first write to a cell saves its old
// value; a second one would otherwise record the edit's own value as the state to undo to.
void GridModel::programWrite(int key, const CellValue& value)
{
    if (!m_editTouched[static_cast<std::size_t>(key)]) {
        m_editTouched[static_cast<std::size_t>(key)] = true;
        m_editKeys.push_back(key);
        m_editBefore.push_back(cellAt(key));
    }
    store(key, value);
}

const CellValue& GridModel::cellAt(int key) const
{
    return m_cells[static_cast<std::size_t>(key)];
}

void GridModel::store(int key, const CellValue& value)
{
    // An empty text is stored as no value, so that every empty cell compares alike.
    const bool empty = IsEmptyCell(value);
    m_cells[static_cast<std::size_t>(key)] = empty ? CellValue() : value;
    // Only a value that is not empty widens the extent. Key 53 in a grid of 26 columns makes it at
    // least 3 rows by 2 columns.
    if (!empty)
        m_written = {std::max(m_written.rows, key / m_size.columns + 1),
                     std::max(m_written.columns, key % m_size.columns + 1)};
}

// Capped at the main range, even when the grid is larger.
GridExtent GridModel::writtenExtent() const
{
    return {std::min(m_written.rows, MainRangeRows), std::min(m_written.columns, MainRangeColumns)};
}

void GridModel::writeUserBlock(int firstRow, int firstColumn, const CellBlock& block, const QString& undoText)
{
    qsizetype width = 0;
    for (const QStringList& line : block)
        width = std::max(width, line.size());
    // The block is as wide as its longest line and is cut at the grid's edge: 5 columns pasted at
    // column 24 of 26 leave 2. The start must lie inside the grid.
    const int rows = static_cast<int>(std::min<qsizetype>(block.size(), m_size.rows - firstRow));
    const int columns = static_cast<int>(std::min<qsizetype>(width, m_size.columns - firstColumn));
    std::vector<CellChange> changes;
    for (int i = 0; i < rows; ++i) {
        const QStringList& line = block.at(i);
        for (int j = 0; j < columns; ++j) {
            const int key = cellKey(firstRow + i, firstColumn + j);
            CellValue after = j < line.size() ? CellValue(line.at(j)) : CellValue();
            CellValue before = cellAt(key);
            if (!SameCell(before, after))
                changes.push_back({key, std::move(before), std::move(after)});
        }
    }
    pushUserChanges(std::move(changes), undoText);
}

void GridModel::clearUserCells(const QList<QRect>& rectangles)
{
    std::vector<CellChange> changes;
    // Going through the cells rather than the rectangles gives each cell one change at most, even
    // where rectangles overlap.
    for (int key = 0; key < static_cast<int>(m_cells.size()); ++key) {
        if (IsEmptyCell(cellAt(key)))
            continue;
        const QPoint place(key % m_size.columns, key / m_size.columns);
        const bool selected = std::any_of(rectangles.cbegin(), rectangles.cend(),
                                          [&](const QRect& r) { return r.contains(place); });
        if (selected)
            changes.push_back({key, cellAt(key), {}});
    }
    pushUserChanges(std::move(changes), Texts::tr("清除"));
}

CellBlock GridModel::cellTexts(const QRect& rectangle) const
{
    // A rectangle wholly outside the grid leaves nothing, and the block is empty. The texts are
    // full length, not cut as on the screen.
    const QRect inside = rectangle & QRect(0, 0, m_size.columns, m_size.rows);
    CellBlock block;
    block.reserve(inside.height());
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        QStringList line;
        line.reserve(inside.width());
        for (int column = inside.left(); column <= inside.right(); ++column)
            line.append(CellText(cellAt(cellKey(row, column))));
        block.append(std::move(line));
    }
    return block;
}

void GridModel::pushUserChanges(std::vector<CellChange> changes, const QString& undoText)
{
    if (changes.empty())
        return;
    // The cells change at once, but undoText is dropped and the notification waits for the
    // outermost edit to close.
    if (m_editDepth > 0) {
        // A user action while the program writes (say, from a dialog it opened) joins its step.
        for (const CellChange& change : changes)
            programWrite(change.key, change.after);
        m_editWrote = true;
        return;
    }
    // Nothing has been written yet: push runs redo(), which stores the values and signals.
    m_undoStack.push(new GridCommand(*this, std::move(changes), undoText, false));
}

// Stores directly rather than through programWrite, so undo and redo record no new step. A key
// occurs once in a step, so the order of the changes does not matter.
void GridModel::applyChanges(const std::vector<CellChange>& changes, bool after)
{
    for (const CellChange& change : changes)
        store(change.key, after ? change.after : change.before);
    signalChanged(changedRectangle(changes));
}

void GridModel::signalChanged(const QRect& rectangle)
{
    // An invalid rectangle means a write that changed no cell: the views have nothing to repaint,
    // but the handler and contentChanged() still follow. Alignment is among the roles because a
    // number may have given way to a text.
    if (rectangle.isValid())
        Q_EMIT dataChanged(index(rectangle.top(), rectangle.left()),
                           index(rectangle.bottom(), rectangle.right()),
                           {Qt::DisplayRole, Qt::EditRole, Qt::TextAlignmentRole});
    notifyChanged();
    Q_EMIT contentChanged();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_size.rows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_size.columns;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CellValue& value = cellAt(cellKey(index.row(), index.column()));
    switch (role) {
    case Qt::DisplayRole:
        // Only the display is cut; the edit role gives the whole text, so opening an editor on a
        // long cell loses nothing.
        return CellText(value).left(DisplayedTextLimit);
    case Qt::EditRole:
        return CellText(value);
    case Qt::TextAlignmentRole:
        if (std::holds_alternative<double>(value))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const int key = cellKey(index.row(), index.column());
    // The comparison is by text, so leaving an editor on the number 5 unchanged keeps the number;
    // any other input is stored as text.
    const CellValue before = cellAt(key);
    const QString typed = value.toString();
    // An editor closed without a change gives back the cell's own text.
    if (typed == CellText(before))
        return true;
    pushUserChanges({{key, before, typed}}, Texts::tr("编辑单元格"));
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal && section >= 0 && section < m_size.columns)
        return ColumnHeading(section);
    // Sections count from 0 and row headings from 1, matching the rows of cell() and setCell().
    if (orientation == Qt::Vertical && section >= 0 && section < m_size.rows)
        return section + 1;
    return {};
}

} // namespace tabulix

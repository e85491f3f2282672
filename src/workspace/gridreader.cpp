// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/gridreader.h"

#include "core/numbertext.h"
#include "workspace/memorygrid.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

namespace tabulix {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GridReader)
};

} // namespace

QString GridCellText(const SpreadsheetGrid& grid, int row, int column)
{
    return TrimBlanks(CellText(grid.cell(row, column)));
}

bool HasNumberLikeStart(const QString& cellText)
{
    if (IsEmptyText(cellText))
        return true;
    const char16_t first = cellText.at(0).unicode();
    return first >= u'+' && first <= u'9';
}

namespace {

// A name or a label must stay one field of a saved data file: a line break would end its
// line there, and a "," (the save's separator), a "，" or a TAB (both read as one) would
// split it and shift every value after it; a NUL (from a paste or a UTF-16 file) would make the load
// take the saved file for a binary one and refuse it. Those characters become blanks, and a
// CR LF one blank: two would shrink to one when the saved file is loaded. Half of a surrogate
// pair (from a UTF-16 file) cannot be written at all: it becomes "\uFFFD".
QString FieldText(const QString& cellText)
{
    QString text;
    text.reserve(cellText.size());
    for (qsizetype k = 0; k < cellText.size(); ++k) {
        const QChar c = cellText.at(k);
        const bool pairFollows = k + 1 < cellText.size() && cellText.at(k + 1).isLowSurrogate();
        if (c.isHighSurrogate() && pairFollows) {
            text += c;
            text += cellText.at(++k);
        } else if (c.isSurrogate()) {
            text += QChar::ReplacementCharacter;
        } else if (c == u'\r' && k + 1 < cellText.size() && cellText.at(k + 1) == u'\n') {
            continue; // its LF becomes the blank
        } else if (c == u'\r' || c == u'\n' || c == u'\t' || c == u',' || c == u'\uFF0C' || c == u'\0') {
            text += u' ';
        } else {
            text += c;
        }
    }
    return TrimBlanks(text);
}

// Row 1 is a header row when one of its names is not number-like, or when its first cell
// starts with "*", which every header the write-back and the data file put there does: names
// that all look like numbers ("2019", "2020") would otherwise turn the header into a row of
// data at the next read.
bool HasHeaderRow(const SpreadsheetGrid& grid)
{
    if (GridCellText(grid, 1, 1).startsWith(u'*'))
        return true;
    for (int j = 2; j <= MaxColumns + 1; ++j)
        if (!HasNumberLikeStart(GridCellText(grid, 1, j)))
            return true;
    return false;
}

bool HasLabelColumn(const SpreadsheetGrid& grid, bool labelsFlag, int rowOffset)
{
    if (!labelsFlag)
        return true;
    for (int i = rowOffset + 1; i <= rowOffset + MaxRows; ++i)
        if (!HasNumberLikeStart(GridCellText(grid, i, 1)))
            return true;
    return false;
}

void ReadValues(const SpreadsheetGrid& grid, DataMatrix& data, int rowOffset, int colOffset)
{
    for (int i = 1; i <= MaxRows; ++i) {
        if (IsEmptyText(GridCellText(grid, rowOffset + i, colOffset + 1)))
            return;
        for (int j = 1; j <= MaxColumns; ++j) {
            const QString text = GridCellText(grid, rowOffset + i, colOffset + j);
            if (IsEmptyText(text))
                break;
            data.V[i][j] = ParseNumber(text);
            data.RowValueCount[i] = j;
        }
        data.RowCount = i;
    }
}

constexpr qsizetype ExampleNames = 5;

// The numbers of the grid that a read left out, by the reason a person can act on.
class GridLossCount {
public:
    GridLossCount(const DataMatrix& data, GridLayout layout) : m_data(data), m_layout(layout) {}

    // A cell that holds something; text is its trimmed text unless it holds a number value.
    void visit(int row, int column, const QString& text, bool number, bool storeLabels)
    {
        const int i = row - m_layout.rowOffset;
        const int j = column - m_layout.colOffset;
        if (j == 0) { // the label column
            if (number && i <= m_data.RowCount && !storeLabels)
                ++m_unstoredLabels;
            else if (number && i > m_data.RowCount)
                lose(m_afterEnd, row, true);
            return;
        }
        if (i > MaxRows) {
            if (number)
                lose(m_beyondRows, row, false);
        } else if (j > MaxColumns) {
            if (number)
                lose(m_beyondColumns, row, false);
        } else if (i <= m_data.RowCount && j <= m_data.RowValueCount[static_cast<std::size_t>(i)]) {
            if (!number) {
                ++m_zeroCells;
                if (m_zeroNames.size() <= ExampleNames) // FirstFew shows five and then "等"
                    m_zeroNames.append(CellName(row, column) + QuotedCellText(text));
            } else if (!text.isEmpty() && !LeadingNumber(text)) {
                ++m_hugeCells;
                if (m_hugeNames.size() <= ExampleNames)
                    m_hugeNames.append(CellName(row, column) + QuotedCellText(text));
            }
        } else if (number) {
            lose(i <= m_data.RowCount ? m_endedRows : m_afterEnd, row, false);
        }
    }

    ReadNotice notice() const
    {
        ReadNotice notice;
        QStringList& lines = notice.lines;
        if (m_zeroCells > 0)
            lines.append(Texts::tr("%1 个单元格没有数，按 0 读入：%2")
                             .arg(QString::number(m_zeroCells), FirstFew(m_zeroNames)));
        if (m_hugeCells > 0)
            lines.append(Texts::tr("%1 个单元格的数超出范围，按 0 读入：%2")
                             .arg(QString::number(m_hugeCells), FirstFew(m_hugeNames)));
        if (m_endedRows.values > 0)
            lines.append(Texts::tr("%1 行在空单元格处结束，其后的 %2 个数没有读入：%3")
                             .arg(QString::number(m_endedRows.rows.size()),
                                  QString::number(m_endedRows.values), LineList(m_endedRows.rows)));
        if (m_afterEnd.values > 0) {
            const int endRow = m_layout.rowOffset + m_data.RowCount + 1;
            lines.append(Texts::tr("数据在第 %1 行结束（%2 为空），其下 %3 行的 %4 个数没有读入")
                             .arg(QString::number(endRow), CellName(endRow, m_layout.colOffset + 1),
                                  QString::number(m_afterEnd.rows.size()),
                                  QString::number(m_afterEnd.values)));
        }
        if (m_beyondRows.values > 0)
            lines.append(Texts::tr("只读入前 %1 行数据，其后 %2 行的 %3 个数没有读入")
                             .arg(QString::number(MaxRows), QString::number(m_beyondRows.rows.size()),
                                  QString::number(m_beyondRows.values)));
        if (m_beyondColumns.values > 0)
            lines.append(Texts::tr("每行只读入前 %1 个数，%2 行中其后的 %3 个数没有读入：%4")
                             .arg(QString::number(MaxColumns), QString::number(m_beyondColumns.rows.size()),
                                  QString::number(m_beyondColumns.values), LineList(m_beyondColumns.rows)));
        if (m_unstoredLabels > 0)
            lines.append(
                Texts::tr("A 列的 %1 个数被当作序号读入，而“存储数据是否有序号”没有勾选，它们不会写回表格")
                    .arg(m_unstoredLabels));
        notice.lostValues = m_endedRows.values + m_afterEnd.values + m_beyondRows.values +
                            m_beyondColumns.values + m_unstoredLabels;
        notice.lostNeedsLabelBoxes = m_unstoredLabels > 0 || m_lostLabelColumn;
        return notice;
    }

private:
    struct Loss {
        QList<int> rows; // grid rows, each once, in order
        int values = 0;
    };

    void lose(Loss& loss, int row, bool inLabelColumn)
    {
        if (loss.rows.isEmpty() || loss.rows.last() != row)
            loss.rows.append(row);
        ++loss.values;
        m_lostLabelColumn = m_lostLabelColumn || inLabelColumn;
    }

    const DataMatrix& m_data;
    GridLayout m_layout;
    int m_zeroCells = 0;
    QStringList m_zeroNames;
    int m_hugeCells = 0; // beyond the range of a double
    QStringList m_hugeNames;
    Loss m_endedRows;
    Loss m_afterEnd;
    Loss m_beyondRows;
    Loss m_beyondColumns;
    int m_unstoredLabels = 0;
    bool m_lostLabelColumn = false;
};

} // namespace

ReadNotice GridReadNotice(const SpreadsheetGrid& grid, const DataMatrix& data, GridLayout layout,
                          bool storeLabels)
{
    GridLossCount count(data, layout);
    for (int row = layout.rowOffset + 1; row <= MainRangeRows; ++row) {
        for (int column = 1; column <= MainRangeColumns; ++column) {
            const CellValue value = grid.cell(row, column);
            if (std::holds_alternative<double>(value)) {
                count.visit(row, column, QString(), true, storeLabels);
                continue;
            }
            if (IsEmptyCell(value))
                continue;
            const QString text = TrimBlanks(CellText(value));
            if (!IsEmptyText(text))
                count.visit(row, column, text, StartsWithNumber(text), storeLabels);
        }
    }
    return count.notice();
}

GridLayout ReadGrid(const SpreadsheetGrid& grid, DataMatrix& data, bool labelsFlag)
{
    ResetDataMatrix(data);
    const bool headerRow = HasHeaderRow(grid);
    const int rowOffset = headerRow ? 1 : 0;
    const bool labelColumn = HasLabelColumn(grid, labelsFlag, rowOffset);
    const int colOffset = labelColumn ? 1 : 0;

    if (headerRow && labelColumn) {
        const QString corner = FieldText(GridCellText(grid, 1, 1));
        if (!IsEmptyText(corner))
            data.ColumnNames[0] = corner;
    }
    if (!data.ColumnNames[0].startsWith(u'*'))
        data.ColumnNames[0].prepend(u'*');
    if (headerRow) {
        for (int j = 1; j <= MaxColumns; ++j) {
            const QString name = FieldText(GridCellText(grid, 1, colOffset + j));
            if (!IsEmptyText(name))
                data.ColumnNames[j] = name;
        }
    }
    if (labelColumn) {
        for (int i = 1; i <= MaxRows; ++i) {
            const QString label = FieldText(GridCellText(grid, rowOffset + i, 1));
            if (!IsEmptyText(label))
                data.RowLabels[i] = label;
        }
    }
    ReadValues(grid, data, rowOffset, colOffset);
    SummariseRows(data);
    MeasureDataWidths(data);
    return {rowOffset, colOffset};
}

namespace {

// The names and labels the write-back puts into the grid; returns the column of value 1.
int WriteBackNamesAndLabels(SpreadsheetGrid& grid, const DataMatrix& data, bool storeLabels)
{
    int offset = 0;
    if (storeLabels) {
        grid.setCell(1, 1, data.ColumnNames[0]);
        for (int i = 1; i <= data.RowCount; ++i)
            grid.setCell(i + 1, 1, data.RowLabels[i]);
        offset = 1;
    }
    for (int j = 1; j <= data.MaxColumnCount; ++j)
        grid.setCell(1, offset + j, data.ColumnNames[j]);
    return offset + 1;
}

} // namespace

void WriteBackGrid(SpreadsheetGrid& grid, const DataMatrix& data, bool storeLabels)
{
    grid.clearMainRange();
    const int first = WriteBackNamesAndLabels(grid, data, storeLabels);
    for (int i = 1; i <= data.RowCount; ++i)
        for (int j = 1; j <= data.RowValueCount[i]; ++j)
            grid.setCell(i + 1, first - 1 + j, data.V[i][j]);
}

namespace {

// The names and labels alone decide what the next read takes for the header and the labels:
// the values are numbers.
MemoryGrid NamesAndLabelsAfterWriteBack(const DataMatrix& data, bool storeLabels)
{
    MemoryGrid names;
    WriteBackNamesAndLabels(names, data, storeLabels);
    return names;
}

} // namespace

std::optional<QString> UnstableWriteBack(const DataMatrix& data, bool labelsFlag, bool storeLabels)
{
    if (data.RowCount == 0)
        return std::nullopt; // nothing to find again
    const MemoryGrid names = NamesAndLabelsAfterWriteBack(data, storeLabels);
    if (!HasHeaderRow(names))
        return Texts::tr("整理后的表格再读取时会把第 1 行的列名当作一行数据（只有一列，或列名都像数）");
    if (storeLabels && !HasLabelColumn(names, labelsFlag, 1))
        return Texts::tr("整理后的表格再读取时会把都像数的序号当作一列数据");
    return std::nullopt;
}

void WriteBackLoadedData(SpreadsheetGrid& grid, const DataMatrix& data, bool storeLabels, ReadNotice& notice)
{
    const bool headerLost =
        !storeLabels && data.RowCount > 0 && !HasHeaderRow(NamesAndLabelsAfterWriteBack(data, false));
    if (headerLost)
        notice.lines.append(
            Texts::tr("不带序号列的表格再读取时会把第 1 "
                      "行的列名当作一行数据（只有一列，或列名都像数），所以连序号列一起写入表格"));
    WriteBackGrid(grid, data, storeLabels || headerLost);
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/gridreader.h"

#include "core/numbertext.h"
#include "workspace/cellnumber.h"
#include "workspace/memorygrid.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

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
    // Most names and labels hold none of those characters: they stay as they are, trimmed.
    const auto plain = [](QChar c) {
        return !c.isSurrogate() && c != u'\r' && c != u'\n' && c != u'\t' && c != u',' && c != u'\uFF0C' &&
               c != u'\0';
    };
    if (std::all_of(cellText.cbegin(), cellText.cend(), plain))
        return TrimBlanks(cellText);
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

// The text a read judges a cell by: trimmed, full-width digits and signs of a number folded.
QString JudgedText(const CellValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        return NumberText(*number);
    if (const QString* text = std::get_if<QString>(&value))
        return NumberReadingText(TrimBlanks(*text));
    return {};
}

QString JudgedText(const SpreadsheetGrid& grid, int row, int column)
{
    return JudgedText(grid.cell(row, column));
}

bool HoldsSomething(const CellValue& value)
{
    return std::holds_alternative<double>(value) || !IsEmptyText(JudgedText(value));
}

// Row 1 as the header rule sees it: A1 and the 24 cells after it.
bool HasHeaderRow(const SpreadsheetGrid& grid)
{
    QStringList cells;
    for (int j = 1; j <= MaxColumns + 1; ++j)
        cells.append(JudgedText(grid, 1, j));
    return IsHeaderRow(cells);
}

// Column A is a label column when a cell of its data rows has no number-like start (a missing
// marker aside) or, with labelsFlag ticked, when every filled one is a date: "1969-01" starts
// like a number.
bool HasLabelColumn(const SpreadsheetGrid& grid, bool labelsFlag, int rowOffset, bool* dateLabels = nullptr)
{
    if (!labelsFlag)
        return true;
    const int lastRow = std::min(rowOffset + MaxRows, grid.writtenExtent().rows);
    bool anyDate = false;
    bool allDates = true;
    for (int i = rowOffset + 1; i <= lastRow; ++i) {
        const QString text = JudgedText(grid, i, 1);
        if (IsMissingMarker(text))
            continue; // "NA" in a column of numbers is a missing number, not a label
        if (!HasNumberLikeStart(text))
            return true;
        if (IsEmptyText(text))
            continue;
        if (IsDateText(text))
            anyDate = true;
        else
            allDates = false;
    }
    const bool dates = anyDate && allDates;
    if (dateLabels)
        *dateLabels = dates;
    return dates;
}

// A value column whose numbers use decimal commas ("1,5") and none a decimal point, unless
// every comma number could as well be a thousands group ("1,234"): then it is left alone.
bool ReadsWithDecimalCommas(const SpreadsheetGrid& grid, int column, int firstRow)
{
    const GridExtent extent = grid.writtenExtent();
    if (column > extent.columns)
        return false;
    int commas = 0;
    int thousands = 0;
    for (int row = firstRow; row <= extent.rows; ++row) {
        const CellValue value = grid.cell(row, column);
        if (!std::holds_alternative<QString>(value))
            continue;
        const QString text = JudgedText(value);
        if (IsDecimalPointNumber(text))
            return false;
        if (IsDecimalCommaNumber(text)) {
            ++commas;
            thousands += IsCommaThousandsNumber(text) ? 1 : 0;
        }
    }
    return commas > thousands;
}

constexpr qsizetype ExampleNames = 5;

void NoteCell(QList<NamedCell>& cells, int& count, NamedCell cell)
{
    ++count;
    if (cells.size() <= ExampleNames) // FirstFew shows five and then "等"
        cells.append(std::move(cell));
}

// The value of one value cell; notes what a user may not expect in layout.
double ReadValueCell(const CellValue& value, int i, int j, GridLayout& layout)
{
    if (const double* number = std::get_if<double>(&value))
        return NumberTextValue(*number); // what its text reads as, without the text
    const QString raw = TrimBlanks(CellText(value));
    const QString text = NumberReadingText(raw);
    if (layout.decimalCommaColumns[static_cast<std::size_t>(j)] && IsDecimalCommaNumber(text)) {
        const double read = ParseNumber(DecimalPointText(text));
        const bool named = std::any_of(layout.decimalCommaExamples.begin(), layout.decimalCommaExamples.end(),
                                       [j](const NamedCell& cell) { return cell.dataColumn == j; });
        if (!named)
            layout.decimalCommaExamples.append({i, j, raw, read});
        return read;
    }
    if (!StartsWithNumber(text)) {
        NoteCell(layout.zeroCells, layout.zeroCellCount, {i, j, raw, 0});
        return 0;
    }
    const std::optional<double> read = LeadingNumber(text);
    if (!read) {
        NoteCell(layout.hugeCells, layout.hugeCellCount, {i, j, raw, 0});
        return 0;
    }
    if (!IsWholeNumber(text))
        NoteCell(layout.partlyNumbers, layout.partlyNumberCount, {i, j, raw, *read});
    return *read;
}

enum class RowKind { Data, Missing, Empty };

// The value cells of one grid row: filled up to lastFilled; a missing marker or a hole
// before it leaves the row out.
RowKind KindOfRow(const SpreadsheetGrid& grid, int row, int colOffset, int& lastFilled)
{
    lastFilled = 0;
    const int lastColumn = std::min(colOffset + MaxColumns, grid.writtenExtent().columns);
    bool emptyBefore = false;
    bool hole = false;
    bool missing = false;
    for (int column = colOffset + 1; column <= lastColumn; ++column) {
        const CellValue value = grid.cell(row, column);
        if (!HoldsSomething(value)) {
            emptyBefore = true;
            continue;
        }
        hole = hole || emptyBefore;
        missing = missing || (std::holds_alternative<QString>(value) && IsMissingMarker(JudgedText(value)));
        lastFilled = column - colOffset;
    }
    if (lastFilled == 0)
        return RowKind::Empty;
    return hole || missing ? RowKind::Missing : RowKind::Data;
}

void ReadValues(const SpreadsheetGrid& grid, DataMatrix& data, GridLayout& layout)
{
    const int lastRow = std::min(grid.writtenExtent().rows, MainRangeRows);
    int i = 0;
    for (int row = layout.rowOffset + 1; i < MaxRows; ++row) {
        if (row > lastRow) {
            layout.endRow = row <= MainRangeRows ? row : 0;
            break;
        }
        int lastFilled = 0;
        const RowKind kind = KindOfRow(grid, row, layout.colOffset, lastFilled);
        if (kind == RowKind::Empty) {
            layout.endRow = row;
            break;
        }
        if (kind == RowKind::Missing) {
            layout.missingRows.append(row);
            continue;
        }
        ++i;
        layout.dataRows.append(row);
        for (int j = 1; j <= lastFilled; ++j)
            data.V[i][j] = ReadValueCell(grid.cell(row, layout.colOffset + j), i, j, layout);
        data.RowValueCount[i] = lastFilled;
    }
    data.RowCount = i;
}

// The grid row of label i: its data row, and below the data the rows after the end.
int LabelRow(const GridLayout& layout, int i)
{
    const int rowCount = static_cast<int>(layout.dataRows.size());
    if (i <= rowCount)
        return layout.dataRows.at(i - 1);
    const int next = layout.endRow > 0 ? layout.endRow
                                       : (rowCount > 0 ? layout.dataRows.last() + 1 : layout.rowOffset + 1);
    return next + (i - rowCount - 1);
}

void ReadLabels(const SpreadsheetGrid& grid, DataMatrix& data, GridLayout& layout, bool labelsFlag)
{
    const int lastRow = grid.writtenExtent().rows;
    for (int i = 1; i <= MaxRows; ++i) {
        const int row = LabelRow(layout, i);
        if (row > lastRow)
            break;
        const QString label = FieldText(GridCellText(grid, row, 1));
        if (IsEmptyText(label))
            continue;
        data.RowLabels[i] = label;
        if (!labelsFlag && i <= data.RowCount && IsWholeNumber(NumberReadingText(label)))
            ++layout.declaredLabelNumbers;
    }
}

} // namespace

bool IsHeaderRow(const QStringList& cells)
{
    if (cells.isEmpty())
        return false;
    if (cells.first().startsWith(u'*'))
        return true;
    bool word = false;
    bool filledBeyondFirst = false;
    for (qsizetype k = 1; k < cells.size(); ++k) {
        word = word || !HasNumberLikeStart(cells.at(k));
        filledBeyondFirst = filledBeyondFirst || !IsEmptyText(cells.at(k));
    }
    if (!word)
        word = !filledBeyondFirst && !IsEmptyText(cells.first()) && !HasNumberLikeStart(cells.first());
    return word &&
           std::none_of(cells.begin(), cells.end(), [](const QString& c) { return IsWholeNumber(c); });
}

namespace {

// The numbers of the grid that a read left out, by the reason a person can act on.
class GridLossCount {
public:
    GridLossCount(const DataMatrix& data, const GridLayout& layout) : m_data(data), m_layout(layout)
    {
        m_rowIndex.assign(MainRangeRows + 1, 0);
        for (qsizetype i = 0; i < layout.dataRows.size(); ++i)
            m_rowIndex[static_cast<std::size_t>(layout.dataRows.at(i))] = static_cast<int>(i) + 1;
        for (int row : layout.missingRows)
            m_rowIndex[static_cast<std::size_t>(row)] = MissingRow;
        m_lastDataRow = layout.dataRows.isEmpty() ? layout.rowOffset : layout.dataRows.last();
    }

    void visit(int row, int column, bool number, bool storeLabels)
    {
        const int j = column - m_layout.colOffset;
        const int i = m_rowIndex[static_cast<std::size_t>(row)];
        if (i == MissingRow) {
            if (number && (j >= 1 || !storeLabels)) // its label goes with the row
                lose(m_missing, row, j == 0);
            return;
        }
        if (j == 0) { // the label column
            if (number && i > 0 && !storeLabels)
                ++m_unstoredLabels;
            else if (number && i == 0)
                lose(m_afterEnd, row, true);
            return;
        }
        if (!number)
            return;
        if (i > 0) {
            if (j > MaxColumns)
                lose(m_beyondColumns, row, false);
            else if (j > m_data.RowValueCount[static_cast<std::size_t>(i)])
                lose(m_endedRows, row, false); // after a cell that counts as empty
        } else if (m_layout.endRow == 0 && m_data.RowCount == MaxRows && row > m_lastDataRow) {
            lose(m_beyondRows, row, false);
        } else {
            lose(m_afterEnd, row, false);
        }
    }

    GridLoss loss() const
    {
        return {m_missing.values + m_endedRows.values + m_afterEnd.values + m_beyondRows.values +
                    m_beyondColumns.values + m_unstoredLabels,
                m_unstoredLabels > 0 || m_lostLabelColumn, !m_layout.missingRows.isEmpty(), m_missing.values,
                m_afterEnd.values};
    }

    QStringList lines(bool storeLabels, bool tidied) const
    {
        QStringList lines;
        const auto names = [&](const QList<NamedCell>& cells, bool withValue) {
            QStringList items;
            for (const NamedCell& cell : cells) {
                QString item = address(cell, storeLabels, tidied) + QuotedCellText(cell.text);
                if (withValue)
                    item += Texts::tr("为 ") + NumberText(cell.value);
                items.append(item);
            }
            return FirstFew(items);
        };
        if (m_layout.zeroCellCount > 0)
            lines.append(Texts::tr("%1 个单元格没有数，按 0 读入：%2")
                             .arg(QString::number(m_layout.zeroCellCount), names(m_layout.zeroCells, false)));
        if (m_layout.hugeCellCount > 0)
            lines.append(Texts::tr("%1 个单元格的数超出范围，按 0 读入：%2")
                             .arg(QString::number(m_layout.hugeCellCount), names(m_layout.hugeCells, false)));
        if (m_layout.partlyNumberCount > 0)
            lines.append(
                Texts::tr("%1 个单元格除了数还有别的字，按开头的数读入：%2")
                    .arg(QString::number(m_layout.partlyNumberCount), names(m_layout.partlyNumbers, true)));
        if (!m_layout.decimalCommaExamples.isEmpty()) {
            QStringList columns;
            for (const NamedCell& cell : m_layout.decimalCommaExamples)
                columns.append(columnName(cell.dataColumn, storeLabels, tidied));
            lines.append(Texts::tr("%1 列的数用小数逗号，按小数逗号读入：%2")
                             .arg(columns.join(u'、'), names(m_layout.decimalCommaExamples.mid(0, 1), true)));
        }
        if (!m_layout.missingRows.isEmpty())
            lines.append(
                Texts::tr("%1 行有缺失值（空单元格、NA 等），没有读入：%2")
                    .arg(QString::number(m_layout.missingRows.size()), LineList(m_layout.missingRows)));
        if (m_endedRows.values > 0)
            lines.append(Texts::tr("%1 行在空单元格处结束，其后的 %2 个数没有读入：%3")
                             .arg(QString::number(m_endedRows.rows.size()),
                                  QString::number(m_endedRows.values), LineList(m_endedRows.rows)));
        if (m_afterEnd.values > 0) {
            const int endRow = m_layout.endRow > 0 ? m_layout.endRow : m_lastDataRow + 1;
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
        else if (m_layout.declaredLabelNumbers > 0)
            lines.append(Texts::tr("A 列的 %1 个数按序号读入，没有作为数据（“读取数据是否有序号”没有勾选）")
                             .arg(m_layout.declaredLabelNumbers));
        if (m_layout.dateLabels)
            lines.append(Texts::tr("A 列是日期，按序号读入，没有作为数据"));
        return lines;
    }

private:
    static constexpr int MissingRow = -1;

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

    // Where the grid shows value (i, j) after the read: written back in normal form (a header
    // row, then the label column when stored), or where the read found it.
    QString address(const NamedCell& cell, bool storeLabels, bool tidied) const
    {
        if (tidied)
            return CellName(cell.dataRow + 1, (storeLabels ? 1 : 0) + cell.dataColumn);
        return CellName(m_layout.dataRows.at(cell.dataRow - 1), m_layout.colOffset + cell.dataColumn);
    }

    QString columnName(int j, bool storeLabels, bool tidied) const
    {
        const QString cell =
            tidied ? CellName(1, (storeLabels ? 1 : 0) + j) : CellName(1, m_layout.colOffset + j);
        return cell.chopped(1);
    }

    const DataMatrix& m_data;
    const GridLayout& m_layout;
    std::vector<int> m_rowIndex; // by grid row: the data row, MissingRow, or 0
    int m_lastDataRow = 0;
    Loss m_missing;
    Loss m_endedRows;
    Loss m_afterEnd;
    Loss m_beyondRows;
    Loss m_beyondColumns;
    int m_unstoredLabels = 0;
    bool m_lostLabelColumn = false;
};

GridLossCount CountLosses(const SpreadsheetGrid& grid, const DataMatrix& data, const GridLayout& layout,
                          bool storeLabels)
{
    GridLossCount count(data, layout);
    const GridExtent extent = grid.writtenExtent();
    for (int row = layout.rowOffset + 1; row <= extent.rows; ++row) {
        for (int column = 1; column <= extent.columns; ++column) {
            const CellValue value = grid.cell(row, column);
            if (std::holds_alternative<double>(value)) {
                count.visit(row, column, true, storeLabels);
                continue;
            }
            if (IsEmptyCell(value))
                continue;
            // A text that starts with a control character counts as empty, but a number after
            // it (a TAB inside a pasted quote) is a number the read did not keep.
            const QString text = JudgedText(value);
            const bool number = StartsWithNumber(text);
            if (number || !IsEmptyText(text))
                count.visit(row, column, number, storeLabels);
        }
    }
    return count;
}

} // namespace

GridLoss GridReadLoss(const SpreadsheetGrid& grid, const DataMatrix& data, const GridLayout& layout,
                      bool storeLabels)
{
    return CountLosses(grid, data, layout, storeLabels).loss();
}

ReadNotice GridReadNotice(const SpreadsheetGrid& grid, const DataMatrix& data, const GridLayout& layout,
                          bool storeLabels, bool tidied)
{
    return GridReadNotice(grid, data, layout, storeLabels, [tidied](const GridLoss&) { return tidied; });
}

ReadNotice GridReadNotice(const SpreadsheetGrid& grid, const DataMatrix& data, const GridLayout& layout,
                          bool storeLabels, const std::function<bool(const GridLoss&)>& tidiedAfter)
{
    const GridLossCount count = CountLosses(grid, data, layout, storeLabels);
    const GridLoss loss = count.loss();
    const bool tidied = tidiedAfter(loss);
    ReadNotice notice;
    notice.lines = count.lines(storeLabels, tidied);
    notice.lostValues = loss.lostValues;
    notice.lostNeedsLabelBoxes = loss.lostNeedsLabelBoxes;
    notice.lostInMissingRows = loss.missingRows;
    notice.zeroValues = layout.zeroCellCount + layout.hugeCellCount;
    return notice;
}

GridLayout ReadGrid(const SpreadsheetGrid& grid, DataMatrix& data, bool labelsFlag, ReadWidths widths)
{
    ResetDataMatrix(data);
    GridLayout layout;
    const bool headerRow = HasHeaderRow(grid);
    layout.rowOffset = headerRow ? 1 : 0;
    const bool labelColumn = HasLabelColumn(grid, labelsFlag, layout.rowOffset, &layout.dateLabels);
    layout.colOffset = labelColumn ? 1 : 0;

    if (headerRow && labelColumn) {
        const QString corner = FieldText(GridCellText(grid, 1, 1));
        if (!IsEmptyText(corner))
            data.ColumnNames[0] = corner;
    }
    if (!data.ColumnNames[0].startsWith(u'*'))
        data.ColumnNames[0].prepend(u'*');
    if (headerRow) {
        for (int j = 1; j <= MaxColumns; ++j) {
            const QString name = FieldText(GridCellText(grid, 1, layout.colOffset + j));
            if (!IsEmptyText(name))
                data.ColumnNames[j] = name;
        }
    }
    for (int j = 1; j <= MaxColumns; ++j)
        layout.decimalCommaColumns[static_cast<std::size_t>(j)] =
            ReadsWithDecimalCommas(grid, layout.colOffset + j, layout.rowOffset + 1);
    ReadValues(grid, data, layout);
    if (labelColumn)
        ReadLabels(grid, data, layout, labelsFlag);
    SummariseRows(data);
    if (widths == ReadWidths::Measure)
        MeasureDataWidths(data);
    return layout;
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

// Row 1 and column A alone, which is all that WriteBackNamesAndLabels writes, without the
// rows of a whole grid; other cells read empty and are not kept.
class NamesAndLabelsGrid final : public SpreadsheetGrid {
public:
    CellValue cell(int row, int column) const override
    {
        if (row == 1)
            return At(m_row, column - 1);
        return column == 1 ? At(m_column, row - 2) : CellValue();
    }
    void setCell(int row, int column, const CellValue& value) override
    {
        const CellValue kept = IsEmptyCell(value) ? CellValue() : value;
        if (row == 1 && column >= 1)
            Put(m_row, column - 1, kept);
        else if (column == 1 && row >= 2)
            Put(m_column, row - 2, kept);
    }
    void clearRange(int, int, int, int) override {}
    GridExtent writtenExtent() const override
    {
        const bool labels = std::any_of(m_column.begin(), m_column.end(),
                                        [](const CellValue& cell) { return !IsEmptyCell(cell); });
        return {labels ? static_cast<int>(m_column.size()) + 1 : 1,
                std::max(static_cast<int>(m_row.size()), labels ? 1 : 0)};
    }

private:
    static CellValue At(const std::vector<CellValue>& cells, int k)
    {
        return k >= 0 && k < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(k)]
                                                            : CellValue();
    }
    static void Put(std::vector<CellValue>& cells, int k, const CellValue& value)
    {
        if (k >= static_cast<int>(cells.size()))
            cells.resize(static_cast<std::size_t>(k) + 1);
        cells[static_cast<std::size_t>(k)] = value;
    }

    std::vector<CellValue> m_row;    // row 1, [column − 1]
    std::vector<CellValue> m_column; // column A below row 1, [row − 2]
};

// The names and labels alone decide what the next read takes for the header and the labels:
// the values are numbers.
NamesAndLabelsGrid NamesAndLabelsAfterWriteBack(const DataMatrix& data, bool storeLabels)
{
    NamesAndLabelsGrid names;
    WriteBackNamesAndLabels(names, data, storeLabels);
    return names;
}

} // namespace

std::optional<QString> UnstableWriteBack(const DataMatrix& data, bool labelsFlag, bool storeLabels)
{
    if (data.RowCount == 0)
        return std::nullopt; // nothing to find again
    const NamesAndLabelsGrid names = NamesAndLabelsAfterWriteBack(data, storeLabels);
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

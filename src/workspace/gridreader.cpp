#include "workspace/gridreader.h"

#include "core/numbertext.h"
#include "workspace/textrules.h"

namespace tabulix {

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
// line there, and a "," (the save's separator) or a TAB (read as one) would split it and
// shift every value after it. Those characters become blanks.
QString FieldText(const QString& cellText)
{
    QString text = cellText;
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == u',')
            c = u' ';
    return TrimBlanks(text);
}

bool HasHeaderRow(const SpreadsheetGrid& grid)
{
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

} // namespace

void ReadGrid(const SpreadsheetGrid& grid, DataMatrix& data, bool labelsFlag)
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
}

void WriteBackGrid(SpreadsheetGrid& grid, const DataMatrix& data, bool storeLabels)
{
    grid.clearMainRange();
    int offset = 0;
    if (storeLabels) {
        grid.setCell(1, 1, data.ColumnNames[0]);
        for (int i = 1; i <= data.RowCount; ++i)
            grid.setCell(i + 1, 1, data.RowLabels[i]);
        offset = 1;
    }
    for (int j = 1; j <= data.MaxColumnCount; ++j)
        grid.setCell(1, offset + j, data.ColumnNames[j]);
    for (int i = 1; i <= data.RowCount; ++i)
        for (int j = 1; j <= data.RowValueCount[i]; ++j)
            grid.setCell(i + 1, offset + j, data.V[i][j]);
}

} // namespace tabulix

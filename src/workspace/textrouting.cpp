// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/textrouting.h"

#include "workspace/cellnumber.h"
#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
#include "workspace/rawtextreader.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

#include <memory>
#include <vector>

namespace tabulix {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TextRouting)
};

// What decides between the readers: the rows a read found, the numbers it dropped with
// rows below an empty one, and the texts it turned into 0.
struct ReadCounts {
    int rows = 0;
    int droppedNumbers = 0;
    int numbersReadAsOne = 0;
    int zeros = 0;
};

ReadCounts RawTextCounts(const QString& text, const TextReadSettings& settings)
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    ReadNotice notice;
    ReadRawText(*data, text, settings.labelsFlag, settings.separatorItem, &notice, ReadWidths::Skip);
    return {data->RowCount, 0, 0, notice.zeroValues};
}

// The length of an exponent ("E-3", "d+07", "E0") at text[k] after a number's digits, or 0.
qsizetype ExponentLength(const QString& text, qsizetype k)
{
    if (!QStringView(u"EeDd").contains(text.at(k)))
        return 0;
    const qsizetype sign = k + 1 < text.size() && (text.at(k + 1) == u'+' || text.at(k + 1) == u'-') ? 1 : 0;
    return k + 1 + sign < text.size() && text.at(k + 1 + sign).isDigit() ? 1 + sign : 0;
}

// The numbers in a text: runs of digits (a point or blanks between digits do not part them,
// nor does an exponent: "1.5E-3" is one number, as LeadingNumber reads it).
int NumberRuns(const QString& text)
{
    int runs = 0;
    bool inRun = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (c.isDigit()) {
            runs += inRun ? 0 : 1;
            inRun = true;
        } else if (inRun && (c == u'.' || c == u' ') && k + 1 < text.size() &&
                   (text.at(k + 1).isDigit() || text.at(k + 1) == c)) {
            continue;
        } else if (const qsizetype exponent = inRun ? ExponentLength(text, k) : 0) {
            k += exponent - 1;
        } else {
            inRun = false;
        }
    }
    return runs;
}

// The numbers of value cells that hold several ("1,665,59" read as 1): all but the first.
int NumbersReadAsOne(const SpreadsheetGrid& grid, const DataMatrix& data, const GridLayout& layout)
{
    int lost = 0;
    for (int i = 1; i <= data.RowCount; ++i) {
        for (int j = 1; j <= data.RowValueCount[i]; ++j) {
            const CellValue value = grid.cell(layout.dataRows.at(i - 1), layout.colOffset + j);
            const QString* text = std::get_if<QString>(&value);
            if (text && !IsDateText(*text) && !IsDecimalCommaNumber(*text) && !IsCommaThousandsNumber(*text))
                lost += std::max(NumberRuns(*text) - 1, 0);
        }
    }
    return lost;
}

// The trial read's grid: every cell of A1:Z2000 in one vector, which a table of thousands of
// cells fills and reads faster than the in-memory grid's hash.
class TrialGrid final : public SpreadsheetGrid {
public:
    TrialGrid() : m_cells(static_cast<std::size_t>(MainRangeRows) * MainRangeColumns) {}

    CellValue cell(int row, int column) const override
    {
        return inRange(row, column) ? m_cells[index(row, column)] : CellValue();
    }
    void setCell(int row, int column, const CellValue& value) override
    {
        if (!inRange(row, column))
            return;
        m_cells[index(row, column)] = IsEmptyCell(value) ? CellValue() : value;
        if (!IsEmptyCell(value))
            m_extent = {std::max(m_extent.rows, row), std::max(m_extent.columns, column)};
    }
    void clearRange(int firstRow, int firstColumn, int lastRow, int lastColumn) override
    {
        for (int row = std::max(firstRow, 1); row <= std::min(lastRow, m_extent.rows); ++row)
            for (int column = std::max(firstColumn, 1); column <= std::min(lastColumn, m_extent.columns);
                 ++column)
                m_cells[index(row, column)] = CellValue();
    }
    GridExtent writtenExtent() const override { return m_extent; }

private:
    static bool inRange(int row, int column)
    {
        return row >= 1 && row <= MainRangeRows && column >= 1 && column <= MainRangeColumns;
    }
    static std::size_t index(int row, int column)
    {
        return static_cast<std::size_t>(row - 1) * MainRangeColumns + static_cast<std::size_t>(column - 1);
    }

    std::vector<CellValue> m_cells;
    GridExtent m_extent;
};

ReadCounts ImporterCounts(const ImportedTable& table, const TextReadSettings& settings)
{
    TrialGrid grid;
    PlaceTableInGrid(grid, table, settings.labelsFlag);
    auto data = std::make_unique<DataMatrix>();
    const GridLayout layout = ReadGrid(grid, *data, settings.labelsFlag, ReadWidths::Skip);
    const GridLoss loss = GridReadLoss(grid, *data, layout, true);
    return {data->RowCount + static_cast<int>(layout.missingRows.size()), loss.afterEndValues,
            NumbersReadAsOne(grid, *data, layout), layout.zeroCellCount + layout.hugeCellCount};
}

// Why the importer's result is worse than the raw-text reader's, or nothing: it reads no
// data where the raw-text reader does, drops rows other than for a missing value, reads a
// cell holding several numbers as one, or turns more texts into 0.
std::optional<QString> ImporterShortfall(const ReadCounts& importer,
                                         const std::function<ReadCounts()>& rawCounts)
{
    if (importer.droppedNumbers > 0)
        return Texts::tr("漏掉空行下面的 %1 个数").arg(importer.droppedNumbers);
    if (importer.numbersReadAsOne > 0)
        return Texts::tr("把单元格里的几个数只读作一个，少读 %1 个数").arg(importer.numbersReadAsOne);
    if (importer.rows > 0 && importer.zeros == 0)
        return std::nullopt; // nothing the raw-text reader could do better: it need not read
    const ReadCounts raw = rawCounts();
    if (importer.rows == 0 && raw.rows > 0)
        return Texts::tr("读不到数据");
    if (importer.zeros > raw.zeros)
        return Texts::tr("多把 %1 个字读作 0").arg(importer.zeros - raw.zeros);
    return std::nullopt;
}

} // namespace

TextReaderChoice ChooseTextReader(const QString& text, const TextReadSettings& settings)
{
    const std::optional<QString> sign = ForeignTableSign(text, settings.separatorItem);
    if (!sign)
        return {};
    ImportedTable table = ImportTable(text);
    const std::optional<QString> shortfall =
        ImporterShortfall(ImporterCounts(table, settings), [&] { return RawTextCounts(text, settings); });
    if (shortfall)
        return {TextReaderKind::RawText, std::nullopt,
                Texts::tr("文件像表格（%1），但按表格读会%2，所以按原始文本读入").arg(*sign, *shortfall)};
    const QString line = Texts::tr("文件按表格读入（%1）").arg(DialectText(table.dialect));
    return {TextReaderKind::Importer, std::move(table), line};
}

TextLoad LoadTextIntoGrid(const QString& text, SpreadsheetGrid& grid, DataMatrix& data,
                          const TextReadSettings& settings, bool asText, ReadWidths widths)
{
    ResetDataMatrix(data);
    TextLoad load;
    TextReaderChoice choice;
    if (!asText)
        choice = ChooseTextReader(text, settings);
    if (!choice.noticeLine.isEmpty())
        load.notice.lines.append(choice.noticeLine);
    if (choice.kind == TextReaderKind::Importer) {
        load.reader = TextReaderKind::Importer;
        load.notice.append(PlaceTableInGrid(grid, *choice.table, settings.labelsFlag));
        return load;
    }
    ReadNotice raw;
    ReadRawText(data, text, settings.labelsFlag, settings.separatorItem, &raw, widths);
    WriteBackLoadedData(grid, data, settings.storeLabels, raw);
    load.notice.append(raw);
    return load;
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <variant>

namespace tabulix {

// A cell holds nothing, a number or a text.
using CellValue = std::variant<std::monostate, double, QString>;

// The range the main window clears and every load fills: A1:Z2000.
inline constexpr int MainRangeRows = 2000;
inline constexpr int MainRangeColumns = 26;

// How far from A1 cells may hold something.
struct GridExtent {
    int rows = 0;
    int columns = 0;
};

// The name a person gives a cell: column letters and row ("B3", "Z2000"), from 1.
QString CellName(int row, int column);

// The text a caller takes from a cell: a number as NumberText, empty as "".
QString CellText(const CellValue& value);
bool IsEmptyCell(const CellValue& value);

// The grid operations the windows perform on a spreadsheet: one worksheet, cells addressed
// by (row, column) from 1, (1, 1) being A1. Implemented in memory (tests, tabulix-cli) and
// by the grid widget of the windows.
class SpreadsheetGrid {
public:
    virtual ~SpreadsheetGrid() = default;

    virtual CellValue cell(int row, int column) const = 0;
    // A number stays a number; an empty text or std::monostate empties the cell.
    virtual void setCell(int row, int column, const CellValue& value) = 0;
    // Every cell of rows firstRow…lastRow and columns firstColumn…lastColumn reads empty after.
    virtual void clearRange(int firstRow, int firstColumn, int lastRow, int lastColumn) = 0;

    void clearMainRange() { clearRange(1, 1, MainRangeRows, MainRangeColumns); }

    // Rows and columns from A1 outside which no cell of the main range holds anything (at
    // most the main range; it may be larger than the cells that do): the readers look no
    // further than this. The default is the whole main range.
    virtual GridExtent writtenExtent() const { return {MainRangeRows, MainRangeColumns}; }

    // Fills the sheet from A1: each CR LF line one row, each TAB-separated piece one cell,
    // stored as text. The restore passes the four-character qualifier "\042" (not a quote),
    // so a '"' in a cell is an ordinary character: a snapshot comes back cell for cell.
    void parseText(const QString& text);

    // Called after any change of cell content, by the user or by the writes above.
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

protected:
    void notifyChanged()
    {
        if (m_changed)
            m_changed();
    }

private:
    std::function<void()> m_changed;
};

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/spreadsheetgrid.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace tabulix {

// A SpreadsheetGrid kept in memory, for tests and tabulix-cli. The main range, where every
// load, read and write-back works, is held row by row up to the last row written (a read
// looks at each of its cells); a cell outside it takes room only when written.
class MemoryGrid final : public SpreadsheetGrid {
public:
    CellValue cell(int row, int column) const override;
    void setCell(int row, int column, const CellValue& value) override;
    void clearRange(int firstRow, int firstColumn, int lastRow, int lastColumn) override;
    GridExtent writtenExtent() const override { return m_extent; }

    // The number of cells that hold something.
    int filledCellCount() const { return m_filledInRange + static_cast<int>(m_outside.size()); }

private:
    using Row = std::array<CellValue, MainRangeColumns>;

    static bool inMainRange(int row, int column)
    {
        return row >= 1 && row <= MainRangeRows && column >= 1 && column <= MainRangeColumns;
    }
    static long long key(int row, int column)
    {
        return (static_cast<long long>(row) << 32) | static_cast<unsigned>(column);
    }
    // Empties the cell of the main range (which must exist) and counts it.
    void clearInRange(CellValue& cell);
    // Drops the empty rows at the end and fits the extent to the cells left.
    void fitToFilledCells();

    std::vector<Row> m_rows; // [row − 1], up to the last row written
    int m_filledInRange = 0;
    GridExtent m_extent; // within the main range, around every filled cell
    std::unordered_map<long long, CellValue> m_outside;
};

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/spreadsheetgrid.h"

#include <unordered_map>

namespace tabulix {

// A SpreadsheetGrid kept in memory, for tests and tabulix-cli. Only written cells take room.
class MemoryGrid final : public SpreadsheetGrid {
public:
    CellValue cell(int row, int column) const override;
    void setCell(int row, int column, const CellValue& value) override;
    void clearRange(int firstRow, int firstColumn, int lastRow, int lastColumn) override;
    GridExtent writtenExtent() const override { return m_extent; }

    // The number of cells that hold something.
    int filledCellCount() const { return static_cast<int>(m_cells.size()); }

private:
    static long long key(int row, int column)
    {
        return (static_cast<long long>(row) << 32) | static_cast<unsigned>(column);
    }

    std::unordered_map<long long, CellValue> m_cells;
    GridExtent m_extent; // within the main range, around every filled cell
};

} // namespace tabulix

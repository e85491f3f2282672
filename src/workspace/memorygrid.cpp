// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/memorygrid.h"

#include <algorithm>
#include <vector>

namespace tabulix {

CellValue MemoryGrid::cell(int row, int column) const
{
    const auto found = m_cells.find(key(row, column));
    return found == m_cells.end() ? CellValue{} : found->second;
}

void MemoryGrid::setCell(int row, int column, const CellValue& value)
{
    if (IsEmptyCell(value)) {
        m_cells.erase(key(row, column));
    } else {
        m_cells[key(row, column)] = value;
        if (row >= 1 && row <= MainRangeRows && column >= 1 && column <= MainRangeColumns)
            m_extent = {std::max(m_extent.rows, row), std::max(m_extent.columns, column)};
    }
    notifyChanged();
}

void MemoryGrid::clearRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    std::vector<long long> doomed;
    for (const auto& [k, value] : m_cells) {
        const int row = static_cast<int>(k >> 32);
        const int column = static_cast<int>(k & 0xFFFFFFFF);
        if (row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn)
            doomed.push_back(k);
    }
    for (long long k : doomed)
        m_cells.erase(k);
    m_extent = {};
    for (const auto& [k, value] : m_cells) {
        const int row = static_cast<int>(k >> 32);
        const int column = static_cast<int>(k & 0xFFFFFFFF);
        if (row >= 1 && row <= MainRangeRows && column >= 1 && column <= MainRangeColumns)
            m_extent = {std::max(m_extent.rows, row), std::max(m_extent.columns, column)};
    }
    notifyChanged();
}

} // namespace tabulix

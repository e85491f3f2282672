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
    if (IsEmptyCell(value))
        m_cells.erase(key(row, column));
    else
        m_cells[key(row, column)] = value;
    notifyChanged();
}

int MemoryGrid::lastUsedRow() const
{
    int last = 0;
    for (const auto& entry : m_cells)
        last = std::max(last, static_cast<int>(entry.first >> 32));
    return last;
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
    notifyChanged();
}

} // namespace tabulix

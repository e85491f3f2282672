// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/memorygrid.h"

#include <algorithm>

namespace tabulix {

// Keeps cells in two stores, a row vector for the main range and a hash map for everything else,
// with inMainRange choosing between them. Reading a cell that was not stored gives an empty value
// and takes no room. Writes and clears keep the filled count in step and end with notifyChanged.
// Emptying a single cell leaves the extent as it was; clearRange is what shrinks it.
CellValue MemoryGrid::cell(int row, int column) const
{
    if (inMainRange(row, column)) {
        const auto index = static_cast<std::size_t>(row - 1);
        return index < m_rows.size() ? m_rows[index][static_cast<std::size_t>(column - 1)] : CellValue{};
    }
    const auto found = m_outside.find(key(row, column));
    return found == m_outside.end() ? CellValue{} : found->second;
}

void MemoryGrid::setCell(int row, int column, const CellValue& value)
{
    const bool empty = IsEmptyCell(value);
    if (inMainRange(row, column)) {
        const auto index = static_cast<std::size_t>(row - 1);
        if (index >= m_rows.size()) {
            // Emptying a cell below the last stored row adds no rows, but listeners are still
            // told.
            if (empty) {
                notifyChanged();
                return;
            }
            // Room for the whole main range at once (only reserved, not touched), so that a
            // load filling it row by row never moves the rows written before.
            if (m_rows.capacity() < static_cast<std::size_t>(MainRangeRows))
                m_rows.reserve(MainRangeRows);
            m_rows.resize(index + 1);
        }
        CellValue& cell = m_rows[index][static_cast<std::size_t>(column - 1)];
        if (empty) {
            clearInRange(cell);
        } else {
            // Counted before the assignment, while the old content still shows whether the cell
            // was empty; overwriting a filled cell must not count twice.
            m_filledInRange += IsEmptyCell(cell) ? 1 : 0;
            cell = value;
            m_extent = {std::max(m_extent.rows, row), std::max(m_extent.columns, column)};
        }
    } else if (empty) {
        m_outside.erase(key(row, column));
    } else {
        m_outside[key(row, column)] = value;
    }
    notifyChanged();
}

void MemoryGrid::clearInRange(CellValue& cell)
{
    if (!IsEmptyCell(cell)) {
        cell = std::monostate{};
        --m_filledInRange;
    }
}

void MemoryGrid::fitToFilledCells()
{
    const auto filled = [](const CellValue& cell) { return !IsEmptyCell(cell); };
    while (!m_rows.empty() && std::none_of(m_rows.back().begin(), m_rows.back().end(), filled))
        m_rows.pop_back();
    m_extent = {static_cast<int>(m_rows.size()), 0};
    for (const Row& cells : m_rows) {
        const auto last = std::find_if(cells.rbegin(), cells.rend(), filled);
        // The distance from the last filled cell to rend is its 1-based column: 3 when column C is
        // the last one filled, 0 for an empty row.
        m_extent.columns = std::max(m_extent.columns, static_cast<int>(cells.rend() - last));
    }
}

void MemoryGrid::clearRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    // Clamped to the stored rows, so a huge lastRow costs nothing here; the outside cells below
    // are tested against the unclamped bounds.
    const int rows = std::min(lastRow, static_cast<int>(m_rows.size()));
    const int columns = std::min(lastColumn, MainRangeColumns);
    for (int row = std::max(firstRow, 1); row <= rows; ++row)
        for (int column = std::max(firstColumn, 1); column <= columns; ++column)
            clearInRange(m_rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]);
    fitToFilledCells();
    // Keys are gathered first because erasing the current element would invalidate the loop's
    // iterator.
    std::vector<long long> doomed;
    for (const auto& [k, value] : m_outside) {
        const int row = static_cast<int>(k >> 32);
        const int column = static_cast<int>(k & 0xFFFFFFFF);
        if (row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn)
            doomed.push_back(k);
    }
    for (long long k : doomed)
        m_outside.erase(k);
    notifyChanged();
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/gridcontent.h"

#include <algorithm>

namespace tabulix {

// Copies the main range of a grid into a compact GridContent, compares two such contents and
// writes one back. TakeGridContent cuts off empty ends of rows and of the grid but keeps gaps
// inside, so an index plus one is the row or column number. SameCellTexts depends on that
// trimming, since it compares sizes before cells.
int GridContent::cellCount() const
{
    int count = 0;
    // Row lengths cannot simply be added up: a row filled in A and C holds three entries and
    // counts as two.
    for (const std::vector<CellValue>& row : rows)
        count += static_cast<int>(
            std::count_if(row.begin(), row.end(), [](const CellValue& cell) { return !IsEmptyCell(cell); }));
    return count;
}

GridContent TakeGridContent(const SpreadsheetGrid& grid)
{
    GridContent content;
    std::size_t usedRows = 0;
    for (int row = 1; row <= MainRangeRows; ++row) {
        std::vector<CellValue> cells;
        int used = 0;
        for (int column = 1; column <= MainRangeColumns; ++column) {
            CellValue value = grid.cell(row, column);
            if (IsEmptyCell(value))
                continue;
            // Grows the row just far enough for this cell and fills gaps with default cells. With
            // B and D filled the size goes to 2 and then 4, leaving A and C empty.
            cells.resize(static_cast<std::size_t>(column));
            cells.back() = std::move(value);
            used = column;
        }
        if (used > 0) {
            // Rows skipped since the last filled one come into being here as empty vectors.
            content.rows.resize(static_cast<std::size_t>(row));
            content.rows.back() = std::move(cells);
            usedRows = static_cast<std::size_t>(row);
        }
    }
    content.rows.resize(usedRows);
    return content;
}

bool SameCellTexts(const GridContent& a, const GridContent& b)
{
    // Contents with different extents cannot match, and equal sizes make the shared indices below
    // valid.
    if (a.rows.size() != b.rows.size())
        return false;
    for (std::size_t row = 0; row < a.rows.size(); ++row) {
        const std::vector<CellValue>& one = a.rows[row];
        const std::vector<CellValue>& other = b.rows[row];
        if (one.size() != other.size())
            return false;
        for (std::size_t column = 0; column < one.size(); ++column) {
            // Texts are built only for values that differ, such as a number against a text.
            if (one[column] != other[column] && CellText(one[column]) != CellText(other[column]))
                return false;
        }
    }
    return true;
}

void PutGridContent(SpreadsheetGrid& grid, const GridContent& content)
{
    // Needed because empty cells are skipped below; old values would otherwise remain in them.
    grid.clearMainRange();
    // Limits content larger than the main range, so no cell beyond it is written.
    const int rows = std::min(static_cast<int>(content.rows.size()), MainRangeRows);
    for (int row = 1; row <= rows; ++row) {
        const std::vector<CellValue>& cells = content.rows[static_cast<std::size_t>(row - 1)];
        const int columns = std::min(static_cast<int>(cells.size()), MainRangeColumns);
        for (int column = 1; column <= columns; ++column) {
            const CellValue& value = cells[static_cast<std::size_t>(column - 1)];
            if (!IsEmptyCell(value))
                grid.setCell(row, column, value);
        }
    }
}

} // namespace tabulix

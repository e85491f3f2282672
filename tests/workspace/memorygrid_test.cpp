// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/memorygrid.h"

#include <gtest/gtest.h>

#include <utility>

namespace tabulix {
namespace {

// Rows and columns of the written extent.
std::pair<int, int> Extent(const MemoryGrid& grid)
{
    const GridExtent extent = grid.writtenExtent();
    return {extent.rows, extent.columns};
}

// Scans of the main range stop at its written extent: around every filled cell, and after a
// clear around the cells left.
TEST(MemoryGrid, KnowsTheExtentOfItsFilledCells)
{
    MemoryGrid grid;
    EXPECT_EQ(Extent(grid), std::make_pair(0, 0));
    grid.setCell(5, 3, 1.5);
    grid.setCell(17, 1, QStringLiteral("x"));
    grid.setCell(9, 26, QStringLiteral("y"));
    grid.setCell(2500, 27, 2.0); // beyond the main range
    EXPECT_EQ(Extent(grid), std::make_pair(17, 26));
    grid.setCell(17, 1, QString());
    EXPECT_GE(grid.writtenExtent().rows, 9); // may stay larger than the cells
    grid.clearRange(6, 1, 2000, 26);
    EXPECT_EQ(Extent(grid), std::make_pair(5, 3));
    grid.clearMainRange();
    EXPECT_EQ(Extent(grid), std::make_pair(0, 0));
    EXPECT_EQ(grid.cell(2500, 27), CellValue(2.0));
}

// Cells beyond the main range (a paste or a restore may reach there) are kept as well.
TEST(MemoryGrid, KeepsCellsInsideAndOutsideTheMainRange)
{
    MemoryGrid grid;
    grid.setCell(2, 26, 4.0);
    grid.setCell(2, 27, QStringLiteral("beyond the columns"));
    grid.setCell(2500, 1, 7.0);
    grid.setCell(3, 3, QString()); // nothing to empty
    EXPECT_EQ(grid.filledCellCount(), 3);
    EXPECT_EQ(grid.cell(2, 26), CellValue(4.0));
    EXPECT_EQ(grid.cell(2, 27), CellValue(QStringLiteral("beyond the columns")));
    EXPECT_EQ(grid.cell(2500, 1), CellValue(7.0));
    EXPECT_TRUE(IsEmptyCell(grid.cell(3, 3)));
    EXPECT_TRUE(IsEmptyCell(grid.cell(1999, 26)));
    EXPECT_EQ(Extent(grid), std::make_pair(2, 26));
    grid.setCell(2, 26, 5.0); // overwritten, still one cell
    EXPECT_EQ(grid.filledCellCount(), 3);
    grid.clearMainRange();
    EXPECT_EQ(grid.filledCellCount(), 2);
    EXPECT_TRUE(IsEmptyCell(grid.cell(2, 26)));
    grid.clearRange(1, 1, 3000, 30);
    EXPECT_EQ(grid.filledCellCount(), 0);
    EXPECT_EQ(Extent(grid), std::make_pair(0, 0));
}

} // namespace
} // namespace tabulix

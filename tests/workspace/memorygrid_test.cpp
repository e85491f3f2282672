// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/memorygrid.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Scans of the main range stop at the last row that holds something.
TEST(MemoryGrid, KnowsItsLastUsedRow)
{
    MemoryGrid grid;
    EXPECT_EQ(grid.lastUsedRow(), 0);
    grid.setCell(5, 3, 1.5);
    grid.setCell(17, 1, QStringLiteral("x"));
    grid.setCell(9, 26, QStringLiteral("y"));
    EXPECT_EQ(grid.lastUsedRow(), 17);
    grid.setCell(17, 1, QString());
    EXPECT_EQ(grid.lastUsedRow(), 9);
    grid.clearRange(6, 1, 2000, 26);
    EXPECT_EQ(grid.lastUsedRow(), 5);
}

} // namespace
} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupsample.h"
#include "support/qtprinting.h"

#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

// Checks how the cells of a grid become a data matrix and how the matrix goes back into the grid.
// A test fills a MemoryGrid, reads it into a new matrix and compares rows, names and labels. Grid
// and matrix both count from 1, but a header row and a label column each shift the cells by one,
// so V[2][3] can come from cell (3, 4). With labelsFlag true, numbers in column A are values; with
// false they become row labels, while text there can make a label column even with true.
std::unique_ptr<DataMatrix> ReadFrom(const SpreadsheetGrid& grid, bool labelsFlag = true)
{
    auto data = std::make_unique<DataMatrix>();
    ReadGrid(grid, *data, labelsFlag);
    return data;
}

TEST(ReadGrid, StartupSampleGivesTenRowsNineValidColumns)
{
    MemoryGrid grid;
    testing::FillStartupSample(grid);
    const auto data = ReadFrom(grid);
    EXPECT_EQ(data->RowCount, 10);
    EXPECT_EQ(data->ValidColumnCount, 9);
    EXPECT_EQ(data->MaxColumnCount, 10);
    EXPECT_EQ(data->ColumnNames[0], u"*序号");
    EXPECT_EQ(data->ColumnNames[1], u"第一列");
    EXPECT_EQ(data->ColumnNames[10], u"第十列");
    EXPECT_EQ(data->ColumnNames[11], u"X11");
    EXPECT_EQ(data->RowLabels[1], u"D01");
    EXPECT_EQ(data->RowLabels[10], u"D10");
    EXPECT_EQ(data->RowLabels[11], u"D12"); // labels below the data are read as well
    EXPECT_EQ(data->RowLabels[12], u"D13");
    EXPECT_EQ(data->V[2][3], -2.98);
    EXPECT_EQ(data->V[5][10], 55.0);
    // Row 6 lacks its tenth value, which is why ValidColumnCount is 9 while MaxColumnCount is 10.
    EXPECT_EQ(data->RowValueCount[6], 9);
    // The corner name sets this width: one for the star and two for each of its two double-width
    // characters, more than the three of D10.
    EXPECT_EQ(data->LabelWidth, 5);
    EXPECT_EQ(data->ColumnWidths[1], 6);
    EXPECT_EQ(data->ColumnWidths[2], 7);

    WriteBackGrid(grid, *data, true);
    EXPECT_EQ(CellText(grid.cell(1, 1)), u"*序号");
    EXPECT_EQ(CellText(grid.cell(12, 1)), u""); // the lone labels are gone
    // std::get throws unless the cell holds a double, so this also shows that the number was not
    // written as text.
    EXPECT_EQ(std::get<double>(grid.cell(3, 4)), -2.98);
    EXPECT_EQ(CellText(grid.cell(6, 11)), u"55");
    // This is the missing tenth value of row 6: it stays an empty cell and is not written as 0.
    EXPECT_TRUE(IsEmptyCell(grid.cell(7, 11)));
}

TEST(ReadGrid, NumbersOnlyHaveNoHeaderAndLabelsOnlyWhenDeclared)
{
    MemoryGrid grid;
    // Each value spells its own place, so 23 sits in row 2, column 3, and a shifted read shows at
    // once.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            grid.setCell(i, j, double(10 * i + j));
    auto data = ReadFrom(grid, true);
    EXPECT_EQ(data->RowCount, 3);
    EXPECT_EQ(data->ValidColumnCount, 3);
    EXPECT_EQ(data->V[1][1], 11.0);
    EXPECT_EQ(data->ColumnNames[0], u"*ID");
    EXPECT_EQ(data->RowLabels[1], u"D001");

    // Column A now supplies the labels: the columns drop from 3 to 2 and V[1][1] moves from A1
    // (11) to B1 (12).
    data = ReadFrom(grid, false);
    EXPECT_EQ(data->ValidColumnCount, 2);
    EXPECT_EQ(data->V[1][1], 12.0);
    EXPECT_EQ(data->RowLabels[1], u"11");
    EXPECT_EQ(data->ColumnNames[0], u"*ID"); // no header row: the corner is not read
}

TEST(ReadGrid, AHoleOrAMissingMarkerLeavesItsRowOutAndAnEmptyRowEndsTheData)
{
    MemoryGrid grid;
    grid.setCell(1, 1, 1.0);
    grid.setCell(1, 2, 2.0);
    grid.setCell(1, 4, 4.0); // a hole at C1: row 1 is left out
    grid.setCell(2, 1, 5.0);
    grid.setCell(2, 2, 6.0);
    grid.setCell(3, 2, 9.0); // first value cell empty, a value after it: a hole too
    grid.setCell(4, 1, 7.0); // shorter than row 2: kept, its second column redundant
    grid.setCell(5, 1, 3.0);
    grid.setCell(5, 2, QStringLiteral("n/a"));
    grid.setCell(7, 1, 8.0); // row 6 is empty: the data end there
    auto data = std::make_unique<DataMatrix>();
    const GridLayout layout = ReadGrid(grid, *data, true);
    // Kept rows are packed without gaps, so grid row 4 becomes matrix row 2.
    EXPECT_EQ(data->RowCount, 2);
    EXPECT_EQ(data->V[1][1], 5.0);
    EXPECT_EQ(data->RowValueCount[1], 2);
    EXPECT_EQ(data->V[2][1], 7.0);
    EXPECT_EQ(data->RowValueCount[2], 1);
    EXPECT_EQ(data->ValidColumnCount, 1);
    EXPECT_EQ(data->MaxColumnCount, 2);
    // These are grid row numbers in reading order; they lead from a matrix row back to the grid,
    // here from 2 to 4.
    EXPECT_EQ(layout.dataRows, (QList<int>{2, 4}));
    EXPECT_EQ(layout.missingRows, (QList<int>{1, 3, 5}));
    // The first empty row ends the scan, so the 8 in row 7 appears in neither list.
    EXPECT_EQ(layout.endRow, 6);
}

TEST(ReadGrid, AWholeNumberInRowOneMakesItData)
{
    // clang-format off
    const struct { const char16_t* a1; const char16_t* b1; int rows; double first; } cases[] = {
        {u"8",   u"g",  2, 8.0},
        {u"1.5", u"x",  2, 1.5},
        {u"x",   u"名", 1, 2.5}, // no number in row 1: it holds the names
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.a1).toStdString());
        MemoryGrid grid;
        grid.setCell(1, 1, QString::fromUtf16(c.a1));
        grid.setCell(1, 2, QString::fromUtf16(c.b1));
        grid.setCell(2, 1, 2.5);
        grid.setCell(2, 2, QStringLiteral("y"));
        const auto data = ReadFrom(grid);
        // The text in B1 would suit a header, but a number in A1 keeps row 1 as data and gives two
        // rows. In the third case row 1 is used up as names and the first value comes from A2.
        EXPECT_EQ(data->RowCount, c.rows);
        EXPECT_EQ(data->V[1][1], c.first);
    }
}

TEST(ReadGrid, HeaderRowNeedsACellWithoutNumberLikeStart)
{
    struct Case {
        const char* cell;
        bool header;
    } cases[] = {
        {"-x", false}, {"5th", false}, {"+", false},  {",a", false},    {"/a", false},
        {"x5", true},  {"*a", true},   {" a ", true}, {"第一列", true}, {":", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        MemoryGrid grid;
        grid.setCell(1, 1, QStringLiteral("序号")); // a number here would make row 1 data
        // A1 is the same in each case, so this cell alone decides. The number-like starts tried
        // here lie in the character run from + to 9, which includes comma and slash; the star and
        // the colon are its neighbours on either side and count as names.
        grid.setCell(1, 2, QString::fromUtf8(c.cell));
        grid.setCell(2, 1, 1.0);
        grid.setCell(2, 2, 2.0);
        const auto data = ReadFrom(grid);
        EXPECT_EQ(data->RowCount, c.header ? 1 : 2);
        if (c.header) {
            // Column A holds numbers and is no label column, so B1 names column 2. Blanks around
            // the name are cut.
            EXPECT_EQ(data->ColumnNames[2], QString::fromUtf8(c.cell).trimmed());
        }
    }
}

// The write-back always starts its header with "*": names that all look like numbers must
// not turn into a row of data at the next read.
TEST(ReadGrid, HeaderOfTheWriteBackStaysAHeaderWhenItsNamesAreNumbers)
{
    MemoryGrid grid;
    grid.setCell(1, 1, QStringLiteral("*ID"));
    grid.setCell(1, 2, QStringLiteral("2019"));
    grid.setCell(1, 3, QStringLiteral("2020"));
    grid.setCell(2, 1, QStringLiteral("D01"));
    grid.setCell(2, 2, 1.5);
    grid.setCell(2, 3, 2.5);
    const auto data = ReadFrom(grid);
    EXPECT_EQ(data->RowCount, 1);
    EXPECT_EQ(data->ColumnNames[1], QStringLiteral("2019"));
    EXPECT_EQ(data->RowLabels[1], QStringLiteral("D01"));
    // The text D01 makes column A a label column, so the second value comes from C2.
    EXPECT_EQ(data->V[1][2], 2.5);
}

TEST(ReadGrid, ValueCellsReadTheirLeadingNumber)
{
    MemoryGrid grid;
    grid.setCell(1, 1, QStringLiteral("12abc"));
    grid.setCell(1, 2, QStringLiteral("1E999"));
    grid.setCell(1, 3, QStringLiteral(" 7 "));
    grid.setCell(2, 1, QStringLiteral("+3"));
    const auto data = ReadFrom(grid);
    EXPECT_EQ(data->V[1][1], 12.0);
    // 1E999 is beyond the range of a double and reads as 0, not as infinity.
    EXPECT_EQ(data->V[1][2], 0.0);
    EXPECT_EQ(data->V[1][3], 7.0);
    EXPECT_EQ(data->V[2][1], 3.0);

    MemoryGrid labelled;
    labelled.setCell(1, 1, QStringLiteral("名"));
    labelled.setCell(1, 2, QStringLiteral("甲"));
    labelled.setCell(2, 1, QStringLiteral("abc")); // text in column A: a label column
    labelled.setCell(2, 2, QStringLiteral("abc"));
    labelled.setCell(2, 3, 4.0);
    const auto read = ReadFrom(labelled);
    // The corner name gains a star, the mark that keeps this row a header at the next read.
    EXPECT_EQ(read->ColumnNames[0], u"*名");
    EXPECT_EQ(read->RowLabels[1], u"abc");
    // Text without a leading number counts as 0 and keeps its row, unlike the n/a marker, which
    // leaves the row out.
    EXPECT_EQ(read->V[1][1], 0.0);
    EXPECT_EQ(read->V[1][2], 4.0);
}

TEST(WriteBackGrid, WithoutLabelsStartsAtColumnAAndIsReadBackTheSame)
{
    MemoryGrid grid;
    testing::FillStartupSample(grid);
    const auto first = ReadFrom(grid);
    // This writes over the sample's own grid, now one column narrower. A value left in the old
    // last column would raise MaxColumnCount above 10 in the second read.
    WriteBackGrid(grid, *first, false);
    EXPECT_EQ(CellText(grid.cell(1, 1)), u"第一列");
    EXPECT_EQ(CellText(grid.cell(2, 1)), u"0.2");
    const auto second = ReadFrom(grid);
    EXPECT_EQ(second->RowCount, 10);
    EXPECT_EQ(second->ValidColumnCount, 9);
    EXPECT_EQ(second->MaxColumnCount, 10);
    EXPECT_EQ(second->ColumnNames[1], u"第一列");
    EXPECT_EQ(second->ColumnNames[0], u"*ID");
    // Only filled cells are compared, so the short row 6 ends at nine.
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= first->RowValueCount[i]; ++j)
            EXPECT_EQ(second->V[i][j], first->V[i][j]);
}

} // namespace
} // namespace tabulix

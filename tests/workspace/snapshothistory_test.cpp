// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupsample.h"
#include "support/qtprinting.h"

#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"
#include "workspace/snapshothistory.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Checks how grid content is kept across clearing and reading, and how a read is summarised.
// GridSnapshot turns the grid into tab-separated text, SnapshotHistory keeps the newest three such
// texts, and RestoreGrid turns one back into cells. ClearGrid and ReadDataFromGrid record into the
// history before they change the grid, so their order decides what a restore returns. The last
// tests derive the lists and selections of ReadSummary from the counts in a DataMatrix.
TEST(GridSnapshot, OneTabEndedCellPerColumnUntilRowWithEmptyAAndB)
{
    MemoryGrid grid;
    grid.setCell(1, 1, QStringLiteral(" a "));
    grid.setCell(1, 2, 1.5);
    grid.setCell(2, 2, QStringLiteral("x"));
    // A3 and B3 are both empty, so the snapshot stops before this row although C3 is filled, and
    // row 4 is not looked at either. Row 2 is kept because B2 alone is enough.
    grid.setCell(3, 3, QStringLiteral("not reached"));
    grid.setCell(4, 1, QStringLiteral("nor this"));
    // Each row has 26 tab-ended cells: two written out here and 24 empty ones. The blanks around
    // "a" are trimmed.
    const QString expected = QStringLiteral("a\t1.5\t") + QString(24, u'\t') + QStringLiteral("\r\n") +
                             QStringLiteral("\tx\t") + QString(24, u'\t') + QStringLiteral("\r\n");
    EXPECT_EQ(GridSnapshot(grid), expected);
    EXPECT_EQ(GridSnapshot(MemoryGrid()), u"");
}

TEST(SpreadsheetGrid, ParseTextPutsEveryTabSeparatedPieceInItsOwnCellQuotesIncluded)
{
    // The qualifier the restore passes is the four characters "\042", not a quote: a cell
    // that begins with '"' must neither lose it nor swallow the cells after it.
    MemoryGrid grid;
    grid.parseText(QStringLiteral("a\t\t3\r\n\"x\ty\"\t\"say \"\"hi\"\"\"\r\n\"open\tB\tC\r\n"));
    struct Cell {
        int row;
        int column;
        const char* text;
    } cells[] = {
        // clang-format off
        {1, 1, "a"}, {1, 3, "3"}, {2, 1, "\"x"}, {2, 2, "y\""}, {2, 3, "\"say \"\"hi\"\"\""},
        {3, 1, "\"open"}, {3, 2, "B"}, {3, 3, "C"},
        // clang-format on
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CellText(grid.cell(c.row, c.column)), QString::fromLatin1(c.text));
    }
    EXPECT_TRUE(IsEmptyCell(grid.cell(1, 2)));
    // Eight is also the length of the table above, so no stray cell came from the empty piece or
    // the final line break.
    EXPECT_EQ(grid.filledCellCount(), 8);

    SnapshotHistory history;
    const QString before = GridSnapshot(grid);
    // A1 holds "a", so clearing records a snapshot for the restore to take.
    ClearGrid(history, grid);
    RestoreGrid(history, grid);
    EXPECT_EQ(GridSnapshot(grid), before);
}

TEST(SnapshotHistory, RestoreCyclesNewestToOldestWithItsCaptions)
{
    SnapshotHistory history;
    EXPECT_EQ(history.caption(), u"恢复前值");
    EXPECT_FALSE(history.restoreEnabled());
    // With nothing recorded there is no text to take, and the caption carries no number.
    EXPECT_FALSE(history.takeRestoreText());
    for (const char* snapshot : {"old\t\r\n", "middle\t\r\n", "new\t\r\n"})
        history.record(QString::fromLatin1(snapshot));
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(history.caption(), u"恢复前1值");
    // caption is the one shown after the press, so it names the snapshot that the next press will
    // return. After the third and oldest it goes back to 1.
    struct Press {
        const char* text;
        const char16_t* caption;
    } presses[] = {{"new\t\r\n", u"恢复前2值"},
                   {"middle\t\r\n", u"恢复前3值"},
                   {"old\t\r\n", u"恢复前1值"},
                   {"new\t\r\n", u"恢复前2值"}};
    for (const Press& press : presses) {
        EXPECT_EQ(history.takeRestoreText(), QString::fromLatin1(press.text));
        EXPECT_EQ(history.caption(), QString::fromUtf16(press.caption));
    }
}

TEST(SnapshotHistory, KeepsThreeAndIgnoresARepeatOfTheNewest)
{
    SnapshotHistory history;
    // The second "2" equals the newest entry and is ignored, so four texts are recorded and the
    // fourth pushes out "1".
    for (const char* snapshot : {"1\t", "2\t", "2\t", "3\t", "4\t"})
        history.record(QString::fromLatin1(snapshot));
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(history.slot(1), u"4\t");
    EXPECT_EQ(history.slot(2), u"3\t");
    EXPECT_EQ(history.slot(3), u"2\t");
    history.clear();
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(history.slot(1), u"");
}

TEST(SnapshotHistory, ClearRecordsOnlyAGridWithContentInA1)
{
    SnapshotHistory history;
    MemoryGrid grid;
    grid.setCell(1, 2, QStringLiteral("B1 only"));
    // The grid is emptied even though nothing is recorded, so this content cannot be restored.
    ClearGrid(history, grid);
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(grid.filledCellCount(), 0);
    // Found by the fuzzer: such a snapshot would count as an empty slot and restore nothing.
    grid.setCell(1, 1, QStringLiteral("\u00031"));
    grid.setCell(1, 2, QStringLiteral("2"));
    // A1 now holds the control character U+0003 followed by "1". The cell is filled, yet it does
    // not count as content for a snapshot.
    ClearGrid(history, grid);
    EXPECT_EQ(history.count(), 0);

    testing::FillStartupSample(grid);
    const QString before = GridSnapshot(grid);
    ClearGrid(history, grid);
    EXPECT_EQ(history.count(), 1);
    EXPECT_TRUE(history.restoreEnabled());
    EXPECT_EQ(grid.filledCellCount(), 0);

    RestoreGrid(history, grid);
    EXPECT_EQ(GridSnapshot(grid), before);
    DataMatrix data;
    ReadGrid(grid, data, true);
    EXPECT_EQ(data.RowCount, 10);
    // This is the tenth value of its row, beyond the sample's nine valid columns, so the redundant
    // column is restored too.
    EXPECT_EQ(data.V[8][10], 76.0);
}

TEST(ReadDataFromGrid, RecordsTypedContentThenNormalFormThenNothing)
{
    SnapshotHistory history;
    MemoryGrid grid;
    testing::FillStartupSample(grid);
    const QString typed = GridSnapshot(grid);
    DataMatrix data;
    ReadDataFromGrid(grid, data, &history, true, true);
    const QString normal = GridSnapshot(grid);
    // If both forms were equal, the second read would record a repeat, which the history ignores,
    // and the count below would be 1.
    ASSERT_NE(normal, typed); // the lone labels D12…D15 and the name 序号 changed
    ReadDataFromGrid(grid, data, &history, true, true);
    ReadDataFromGrid(grid, data, &history, true, true);
    // The first read records the typed form and tidies the grid, the second records the tidy form,
    // and the third finds it unchanged.
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(history.slot(1), normal);
    EXPECT_EQ(history.slot(2), typed);
}

TEST(RefreshReadSummary, StartupSampleListsNineColumnsAndEnablesEveryOrder)
{
    MemoryGrid grid;
    testing::FillStartupSample(grid);
    DataMatrix data;
    const ReadSummary summary = ReadDataFromGrid(grid, data, nullptr, true, true);
    EXPECT_EQ(ReadSummaryLines(summary),
              (QStringList{QStringLiteral("总行数：10"), QStringLiteral("有效列数：9"),
                           QStringLiteral("冗余列数：1")}));
    ASSERT_EQ(summary.yItems.size(), 9);
    EXPECT_EQ(summary.yItems.first(), u"X01 -- 第一列");
    EXPECT_EQ(summary.yItems.last(), u"X09 -- 第九列");
    // The x list starts with a blank entry, so index 2 is X02 here while index 0 of the y list is
    // X01.
    ASSERT_EQ(summary.xItems.size(), 10);
    EXPECT_EQ(summary.xItems.first(), u"\u3000\u3000");
    EXPECT_EQ(summary.xItems.at(2), u"X02 -- 第二列");
    EXPECT_EQ(summary.ySelected, 0);
    EXPECT_EQ(summary.xSelected, 2);
    EXPECT_TRUE(summary.read());
    for (bool enabled : summary.determinantEnabled)
        EXPECT_TRUE(enabled);

    // Entry 7 was enabled with nine valid columns and is off with eight, while entry 6 stays on.
    data.ValidColumnCount = 8;
    EXPECT_FALSE(RefreshReadSummary(data).determinantEnabled[7]);
    EXPECT_TRUE(RefreshReadSummary(data).determinantEnabled[6]);
}

TEST(RefreshReadSummary, NoDataLeavesCountsAndListsEmptyAndOneColumnSelectsItForX)
{
    DataMatrix data;
    ResetDataMatrix(data);
    const ReadSummary empty = RefreshReadSummary(data);
    EXPECT_EQ(ReadSummaryLines(empty), (QStringList{QStringLiteral("总行数："), QStringLiteral("有效列数："),
                                                    QStringLiteral("冗余列数：")}));
    EXPECT_TRUE(empty.xItems.isEmpty());
    EXPECT_FALSE(empty.read());

    data.RowCount = 1;
    data.RowValueCount[1] = 1;
    // The row counts were set by hand, so the column counts that the summary reads must be derived
    // from them first.
    SummariseRows(data);
    const ReadSummary single = RefreshReadSummary(data);
    // Index 1 is the only column, after the blank entry; with nine columns the selection was 2.
    EXPECT_EQ(single.xSelected, 1);
    EXPECT_FALSE(single.determinantEnabled[0]);
}

} // namespace
} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupsample.h"
#include "support/qtprinting.h"

#include "workspace/datafile.h"
#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
#include "workspace/rawtextreader.h"
#include "workspace/readdata.h"
#include "workspace/snapshothistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tabulix {
namespace {

// Checks that reading a grid or a text reports the numbers it dropped or altered, and that a save
// is refused when it would lose them. FillRows lays a literal table into a MemoryGrid; ReadGrid or
// ReadRawText then fills a DataMatrix, and the resulting ReadNotice holds sentences for the user
// and, for a grid read, a count of lost values. Later tests go one level up: ReadDataFromGrid
// tidies the grid unless that would lose or change data, and PrepareSaveText reads the grid before
// it returns either text or a refusal. Both can rewrite the grid, so several tests call them
// twice.
void FillRows(SpreadsheetGrid& grid, const std::vector<std::vector<const char16_t*>>& rows)
{
    int row = 1;
    for (const auto& cells : rows) {
        int column = 1;
        for (const char16_t* cell : cells) {
            // A null cell is skipped but still uses up its column, so {1, 2, null, 4} leaves C1
            // empty and puts 4 in D1. An empty row list uses up its row number in the same way.
            if (cell != nullptr)
                grid.setCell(row, column, QString::fromUtf16(cell));
            ++column;
        }
        ++row;
    }
}

TEST(GridReadNotice, SaysWhatTheReadDidAndCountsTheNumbersItDropped)
{
    using Rows = std::vector<std::vector<const char16_t*>>;
    // lostValues counts numbers that never reach the data, not cells read as something else: "abc"
    // read as 0 and "12abc" read as 12 add nothing, while the 1 beside NA counts because its whole
    // row is left out. In the hole case 1, 2 and 4 go with their row, hence 3.
    struct Case {
        const char* name;
        Rows rows; // none: the start-up sample
        bool storeLabels;
        QStringList lines;
        int lostValues;
    };
    // clang-format off
    const Case cases[] = {
        {"the start-up sample: nothing to say", {}, true, {}, 0},
        {"text without a number reads as 0, a missing marker leaves its row out", {{u"x", u"y"}, {u"1", u"NA"}, {u"2", u"abc"}, {u"3", u"12abc"}}, true, {QStringLiteral("1 个单元格没有数，按 0 读入：B3“abc”"), QStringLiteral("1 个单元格除了数还有别的字，按开头的数读入：B4“12abc”为 12"), QStringLiteral("1 行有缺失值（空单元格、NA 等），没有读入：第 2 行")}, 1},
        {"a number beyond the range of a double reads as 0", {{u"1E999", u"2"}}, true, {QStringLiteral("1 个单元格的数超出范围，按 0 读入：A1“1E999”")}, 0},
        {"a hole leaves its row out", {{u"1", u"2", nullptr, u"4"}, {u"5", u"6", u"7", u"8"}}, true, {QStringLiteral("1 行有缺失值（空单元格、NA 等），没有读入：第 1 行")}, 3},
        {"the data end at an empty row", {{u"x", u"y"}, {u"1", u"2"}, {}, {u"3", u"4"}, {u"5", u"6"}}, true, {QStringLiteral("数据在第 3 行结束（A3 为空），其下 2 行的 4 个数没有读入")}, 4},
        {"one named column reads its numbers", {{u"A"}, {u"5"}, {u"6"}}, false, {}, 0},
        // Found by the fuzzer: a pasted quote that starts with a TAB counts as empty, but holds a number.
        {"a number after a control character", {{u"1", u"\t2"}, {u"3", u"4"}}, true, {QStringLiteral("1 行在空单元格处结束，其后的 1 个数没有读入：第 1 行")}, 1},
        {"numbers taken as labels are not stored", {{u"a", u"1", u"2"}, {u"3", u"4", u"5"}}, false, {QStringLiteral("A 列的 1 个数被当作序号读入，而“存储数据是否有序号”没有勾选，它们不会写回表格")}, 1},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        MemoryGrid grid;
        if (test.rows.empty())
            testing::FillStartupSample(grid);
        // For the sample case rows is empty, so this call adds nothing to the grid filled just
        // above.
        FillRows(grid, test.rows);
        auto data = std::make_unique<DataMatrix>();
        const GridLayout layout = ReadGrid(grid, *data, true);
        // The notice is worked out after the read, from the grid together with the matrix and
        // layout of that same read. storeLabels matters because numbers taken as labels are lost
        // only when labels are not written back; in the last case that is the 3 in A2.
        const ReadNotice notice = GridReadNotice(grid, *data, layout, test.storeLabels, false);
        EXPECT_EQ(notice.lines, test.lines);
        EXPECT_EQ(notice.lostValues, test.lostValues);
    }
}

TEST(GridReadNotice, RowsAfterTheThousandthAndValuesAfterTheTwentyFourth)
{
    MemoryGrid grid;
    for (int row = 1; row <= 1002; ++row)
        for (int column = 1; column <= 26; ++column)
            grid.setCell(row, column, double(row + column));
    auto data = std::make_unique<DataMatrix>();
    const GridLayout layout = ReadGrid(grid, *data, true);
    const ReadNotice notice = GridReadNotice(grid, *data, layout, true, false);
    // Rows 1001 and 1002 lose 2 × 26 = 52 numbers, and the 1000 rows that are read lose columns 25
    // and 26, another 2000. The dropped rows' own last two columns are counted once, with their
    // rows, so the total is 2052. The row list stops after five numbers.
    EXPECT_EQ(
        notice.lines,
        (QStringList{QStringLiteral("只读入前 1000 行数据，其后 2 行的 52 个数没有读入"),
                     QStringLiteral(
                         "每行只读入前 24 个数，1000 行中其后的 2000 个数没有读入：第 1、2、3、4、5 行等")}));
    EXPECT_EQ(notice.lostValues, 2052);
}

TEST(ReadRawText, NoticeNamesZeroValuesEndedRowsAndIgnoredLines)
{
    // After the header come 1004 data rows: three short ones, one of 31 ones, and the 1000 rows
    // appended below. The fourth row is 7 values over the limit of 24, and the last 4 rows are
    // over the limit of 1000.
    QString text = QStringLiteral("*A,B\r\n1,x\r\n2,,3\r\n1E999,1\r\n") + QStringLiteral("1,").repeated(30) +
                   QStringLiteral("1\r\n");
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("5,6\r\n");
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    ReadNotice notice;
    ReadRawText(*data, text, false, QStringLiteral(","), &notice);
    // Row numbers here count data rows, so the header is left out and "x" is in row 1. Unlike the
    // grid read, which leaves out a row with a hole, the text read keeps "2,,3" up to the empty
    // value: the row counts towards the 1000 and loses just the 3.
    EXPECT_EQ(notice.lines,
              (QStringList{QStringLiteral("1 个值没有数，按 0 读入：第 1 行第 2 个值“x”"),
                           QStringLiteral("1 个值超出范围，按 0 读入：第 3 行第 1 个值“1E999”"),
                           QStringLiteral("1 行在空值处结束，其后的 1 个值没有读入：数据第 2 行"),
                           QStringLiteral("每行只读入前 24 个值，1 行中其后的 7 个值没有读入：数据第 4 行"),
                           QStringLiteral("只读入前 1000 行数据，其后 4 行没有读入")}));
    EXPECT_EQ(data->RowCount, 1000);
}

TEST(ReadDataFromGrid, ALosingReadLeavesTheGridAsItWas)
{
    MemoryGrid grid;
    // The empty third row ends the data, so the 3 and 4 below it are not read. Rewriting the grid
    // from the matrix would erase them, which is why the snapshot has to match afterwards.
    FillRows(grid, {{u"x", u"y"}, {u"1", u"2"}, {}, {u"3", u"4"}});
    const QString before = GridSnapshot(grid);
    DataMatrix data;
    const ReadSummary summary = ReadDataFromGrid(grid, data, nullptr, true, true);
    EXPECT_EQ(data.RowCount, 1);
    EXPECT_EQ(GridSnapshot(grid), before);
    EXPECT_EQ(summary.notice.lines.last(), QStringLiteral("表格保持原样，没有整理，以免丢掉这些数"));
}

// Without stored labels the write-back would leave no header that the next read finds (a
// single name, or names that all look like numbers), and the names would be read as a row of
// data or the data end before they start. The load writes the label column too and the read
// leaves the grid as it is, so every save writes the data as they were read.
TEST(PrepareSaveText, AHeaderTheNextReadWouldMissIsKeptWithoutStoredLabels)
{
    // clang-format off
    // (A single name is a header to the read: that case needs the label column no more.)
    const struct { const char* name; QByteArray file; const char16_t* saved; bool labelColumnKept; } cases[] = {
        {"one column",    "*ID , A\r\nD1 , 5\r\nD2 , 6\r\n\r\n",           u"*A  \r\n  5\r\n  6\r\n", false},
        {"numeric names", "*ID , 2019 , 2020\r\nA , 1 , 2\r\nB , 3 , 4\r\n", u"*2019 , 2020\r\n   1 ,    2\r\n   3 ,    4\r\n", true},
    };
    // clang-format on
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("data.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope destroys the QFile, which flushes and closes it before LoadDataFile
            // opens the same path. Truncate removes what the previous case wrote.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(c.file);
        }
        MemoryGrid grid;
        auto data = std::make_unique<DataMatrix>();
        SnapshotHistory history;
        // The last argument says that labels are not stored. Under that setting the load has to
        // decide whether the label column can be left out of the grid.
        const FlowOutcome load = LoadDataFile(file, grid, *data, history, true, QStringLiteral(","), false);
        ASSERT_EQ(load.status, FlowStatus::Done);
        const QStringList kept{
            QStringLiteral("不带序号列的表格再读取时会把第 1 行的列名当作一行数据（只有一列，"
                           "或列名都像数），所以连序号列一起写入表格")};
        EXPECT_EQ(load.notice.lines, c.labelColumnKept ? kept : QStringList());
        // A save reads the grid and may write it back, so the second round catches a first save
        // that left a header which is then read as data; the row count would no longer be 2.
        for (int save = 1; save <= 2; ++save) {
            const SaveText text = PrepareSaveText(grid, *data, &history, true, false);
            ASSERT_TRUE(text.text) << "save " << save;
            // The text carries no labels even for the numeric names, where the label column stays
            // in the grid. Keeping it there serves the next read and does not change what the file
            // receives.
            EXPECT_EQ(*text.text, QString::fromUtf16(c.saved)) << "save " << save;
            EXPECT_EQ(data->RowCount, 2);
        }
    }
}

TEST(ReadDataFromGrid, LeavesAGridWhoseWriteBackTheNextReadWouldTakeForOtherData)
{
    // clang-format off
    const struct { const char* name; std::vector<std::vector<const char16_t*>> rows; bool storeLabels; const char16_t* why; int columns; } cases[] = {
        {"numeric names, labels not stored",    {{u"*ID", u"2019", u"2020"}, {u"A", u"1", u"2"}}, false,
         u"整理后的表格再读取时会把第 1 行的列名当作一行数据（只有一列，或列名都像数），所以表格保持原样，没有整理", 2},
        {"numeric labels, a word below them",   {{u"*ID", u"x"}, {u"1", u"5"}, {u"2", u"6"}, {}, {u"备注"}}, true,
         u"整理后的表格再读取时会把都像数的序号当作一列数据，所以表格保持原样，没有整理", 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryGrid grid;
        FillRows(grid, c.rows);
        const QString typed = GridSnapshot(grid);
        auto data = std::make_unique<DataMatrix>();
        // The grid must equal the typed one after each read. Had the first read tidied it, the
        // second would take 2019 and 2020 for a row of data, or the labels 1 and 2 for a data
        // column.
        for (int read = 1; read <= 2; ++read) {
            const ReadSummary summary = ReadDataFromGrid(grid, *data, nullptr, true, c.storeLabels);
            // Comparing the whole list also shows that no loss is reported: the grid is left alone
            // because of how it would be read next, not because a number was dropped.
            EXPECT_EQ(summary.notice.lines, QStringList{QString::fromUtf16(c.why)}) << "read " << read;
            EXPECT_EQ(data->ValidColumnCount, c.columns) << "read " << read;
            // rows[1] is the row under the header, so its first cell is the label of data row 1.
            EXPECT_EQ(data->RowLabels[1], QString::fromUtf16(c.rows[1][0])) << "read " << read;
            EXPECT_EQ(GridSnapshot(grid), typed) << "read " << read;
        }
    }
}

TEST(PrepareSaveText, RefusesASaveThatWouldLoseTheData)
{
    // clang-format off
    const struct { const char* name; std::vector<std::vector<const char16_t*>> rows; bool labelsFlag; bool storeLabels; const char16_t* text; const char16_t* detail; } cases[] = {
        {"a value after an empty cell", {{u"*ID", u"A", u"B", u"C"}, {u"D1", u"5", nullptr, u"7"}}, true, true,
         u"保存前读取表格时，有 2 个数没有读入，保存会丢掉它们，所以没有保存。请补全或删去有缺失值（空单元格、NA 等）的行，再保存。",
         u"1 行有缺失值（空单元格、NA 等），没有读入：第 2 行\n表格保持原样，没有整理，以免丢掉这些数"},
        {"numbers declared labels",     {{u"X", u"Y"}, {u"1", u"2"}, {u"3", u"4"}}, false, false,
         u"保存前读取表格时，有 2 个数没有读入，保存会丢掉它们，所以没有保存。请勾选“读取数据是否有序号”和“存储数据是否有序号”，重新提取文件或读取数据后再保存。",
         u"A 列的 2 个数被当作序号读入，而“存储数据是否有序号”没有勾选，它们不会写回表格\n表格保持原样，没有整理，以免丢掉这些数"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryGrid grid;
        FillRows(grid, c.rows);
        auto data = std::make_unique<DataMatrix>();
        // Each case loses two numbers, for different reasons: 5 and 7 go with their row because C2
        // is empty, while 1 and 3 are declared labels by labelsFlag and then not stored. The
        // refusal therefore suggests a different remedy each time.
        const SaveText save = PrepareSaveText(grid, *data, nullptr, c.labelsFlag, c.storeLabels);
        EXPECT_FALSE(save.text);
        // The refusal is dereferenced below, so the test has to stop here if there is none.
        ASSERT_TRUE(save.refusal);
        EXPECT_EQ(save.refusal->title, QStringLiteral("没有保存"));
        EXPECT_EQ(save.refusal->text, QString::fromUtf16(c.text));
        EXPECT_EQ(save.refusal->detail, QString::fromUtf16(c.detail));
        // FillRows stores numbers as strings too, so the second case expects the text "1" and not
        // a numeric cell.
        EXPECT_EQ(grid.cell(2, 1), CellValue(QString::fromUtf16(c.rows[1][0]))); // still in the grid
    }
}

TEST(PrepareSaveText, StartupSampleSavesInEveryStateOfTheBoxesUnlessItsNumbersBecomeLabels)
{
    for (const bool labelsFlag : {true, false}) {
        for (const bool storeLabels : {true, false}) {
            SCOPED_TRACE(QStringLiteral("read labels %1, store labels %2")
                             .arg(labelsFlag)
                             .arg(storeLabels)
                             .toStdString());
            MemoryGrid grid;
            testing::FillStartupSample(grid);
            auto data = std::make_unique<DataMatrix>();
            // This save also rewrites the grid according to storeLabels, which decides what the
            // second save finds in column A.
            const SaveText first = PrepareSaveText(grid, *data, nullptr, labelsFlag, storeLabels);
            ASSERT_TRUE(first.text);
            EXPECT_EQ(data->RowCount, 10);
            EXPECT_EQ(data->V[10][9], 36.0);
            const SaveText second = PrepareSaveText(grid, *data, nullptr, labelsFlag, storeLabels);
            // Without stored labels the first column of numbers is in column A; declared as
            // labels it would be dropped, so the second save is refused.
            const bool losesFirstColumn = !labelsFlag && !storeLabels;
            EXPECT_EQ(second.text.has_value(), !losesFirstColumn);
            if (losesFirstColumn) {
                ASSERT_TRUE(second.refusal);
                // One number is lost in each of the sample's ten data rows.
                EXPECT_TRUE(
                    second.refusal->text.startsWith(QStringLiteral("保存前读取表格时，有 10 个数没有读入")));
                // The first save put 0.2, a numeric cell, under the header in column A, and the
                // refused save must leave it there.
                EXPECT_EQ(grid.cell(2, 1), CellValue(0.2));
            } else {
                // Equal texts show that the grid left by the first save reads back as the same
                // data.
                EXPECT_EQ(*second.text, *first.text);
            }
        }
    }
}

} // namespace
} // namespace tabulix

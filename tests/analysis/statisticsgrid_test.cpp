// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/statisticsgrid.h"

#include "workspace/memorygrid.h"

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

// Column 1: 2, 4, 4, 4, 5, 5, 7, 9 (mean 5, population deviation 2).
// Column 2: −1, 1, … (mean 0, so no coefficient of variation).
class StatisticsGridTest : public testing::Test {
protected:
    // Rows and columns of the matrix count from 1. The values, row counts and names must be in
    // place before SummariseRows works on them. The template is written last, and each test then
    // fills figures over it, so cells that a fill leaves alone still show the template's text.
    void SetUp() override
    {
        ResetDataMatrix(*data);
        const double first[] = {2, 4, 4, 4, 5, 5, 7, 9};
        for (int i = 1; i <= 8; ++i) {
            data->V[i][1] = first[i - 1];
            // Odd rows get −1 and even rows 1, so the eight values sum to 0 and their squares to
            // 8: the sample variance is 8/7 and the population variance 8/8.
            data->V[i][2] = i % 2 == 0 ? 1.0 : -1.0;
            data->RowValueCount[i] = 2;
        }
        data->RowCount = 8;
        data->ColumnNames[1] = QStringLiteral("长度");
        data->ColumnNames[2] = QStringLiteral("偏差");
        SummariseRows(*data);
        WriteStatisticsTemplate(grid);
    }

    // Reads a cell as the text shown. Column 1 holds the labels, so data column k stands in grid
    // column k + 1.
    QString text(int row, int column) const { return CellText(grid.cell(row, column)); }

    // GoogleTest builds a new fixture object for each test, so a test may overwrite the values and
    // counts without touching the next one.
    std::unique_ptr<DataMatrix> data = std::make_unique<DataMatrix>();
    MemoryGrid grid;
};

TEST_F(StatisticsGridTest, ShowsTheElevenFiguresAtTheChosenDecimals)
{
    FillStatisticsGrid(grid, *data, StatisticsPattern(QStringLiteral("4 位小数")));
    // The figure shown where a coefficient of variation would divide by a mean of 0. It has 15
    // digits and then 294 zeros, which makes the 309 integer digits of the largest double,
    // followed by the four decimals of the pattern.
    const QString sentinel =
        QStringLiteral("179769313486231") + QString(294, QLatin1Char('0')) + QStringLiteral(".0000");
    // For the first column the squared distances from the mean 5 are 9, 1, 1, 1, 0, 0, 4 and 16,
    // together 32. That gives 32/7 = 4.5714 for the sample and 32/8 = 4 for the population; the
    // coefficients are 2.1381/5 = 0.4276 and 2/5 = 0.4.
    const struct {
        const char* label;
        QString first;
        QString second;
    } rows[] = {
        {"（统计项目）", QStringLiteral("长度"), QStringLiteral("偏差")},
        {" 频 数 (N)", QStringLiteral("8"), QStringLiteral("8")},
        {"最大值 (Max)", QStringLiteral("9.0000"), QStringLiteral("1.0000")},
        {"最小值 (Min)", QStringLiteral("2.0000"), QStringLiteral("-1.0000")},
        {"平均值 (Avg)", QStringLiteral("5.0000"), QStringLiteral("0.0000")},
        {"合计值 (Sum)", QStringLiteral("40.0000"), QStringLiteral("0.0000")},
        {"样本方差 (V)", QStringLiteral("4.5714"), QStringLiteral("1.1429")},   // 32/7, 8/7
        {"样本均方差 (δ)", QStringLiteral("2.1381"), QStringLiteral("1.0690")}, // √(32/7), √(8/7)
        {"样本变异系数(C)", QStringLiteral("0.4276"), sentinel},
        {"总体方差 (V)", QStringLiteral("4.0000"), QStringLiteral("1.0000")},
        {"总体均方差 (δ)", QStringLiteral("2.0000"), QStringLiteral("1.0000")},
        {"总体变异系数(C)", QStringLiteral("0.4000"), sentinel},
    };
    // Grid row 1 is the heading and rows 2 to 12 are the eleven figures; the array counts from 0,
    // hence row − 1.
    for (int row = 1; row <= 12; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(text(row, 1), QString::fromUtf8(rows[row - 1].label));
        EXPECT_EQ(text(row, 2), rows[row - 1].first);
        EXPECT_EQ(text(row, 3), rows[row - 1].second);
    }
    // The count is a number, the figures are texts.
    EXPECT_EQ(grid.cell(2, 2), CellValue(8.0));
    // Beyond the data columns the template stays.
    EXPECT_EQ(text(1, 4), QStringLiteral("第三列"));
    EXPECT_TRUE(IsEmptyCell(grid.cell(2, 4)));
}

TEST_F(StatisticsGridTest, MostDigitsUsesTheNumberTextAndANewChoiceRewritesEveryCell)
{
    FillStatisticsGrid(grid, *data, StatisticsPattern(QStringLiteral("1 位小数")));
    EXPECT_EQ(text(7, 2), QStringLiteral("4.6"));
    // The second fill goes to the same grid, so a cell that kept its old text would still read 4.6
    // in row 7.
    FillStatisticsGrid(grid, *data, StatisticsPattern(QStringLiteral("最大位数")));
    EXPECT_EQ(text(3, 2), QStringLiteral("9"));
    EXPECT_EQ(text(7, 2), QStringLiteral("4.57142857142857"));
    // At 15 significant digits √(32/7) ends in 940, and the closing zero is dropped, which leaves
    // 14 digits.
    EXPECT_EQ(text(8, 2), QStringLiteral("2.1380899352994"));
    EXPECT_EQ(text(12, 2), QStringLiteral("0.4"));
    // With this choice the figure for a mean of 0 appears in exponent form, not as the long row of
    // digits that four decimals give.
    EXPECT_EQ(text(9, 3), QStringLiteral("1.79769313486231E+308"));
}

TEST_F(StatisticsGridTest, ASingleRowHasNoSpread)
{
    // Only the counts are narrowed; the other rows and the second column keep their values in the
    // matrix. A sample variance over one row would divide by n − 1 = 0, and the table is expected
    // to show 0.00 for it.
    data->RowCount = 1;
    data->ValidColumnCount = 1;
    FillStatisticsGrid(grid, *data, StatisticsPattern(2));
    for (int row : {7, 8, 10, 11}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(text(row, 2), QStringLiteral("0.00"));
    }
    EXPECT_EQ(text(5, 2), QStringLiteral("2.00"));
    // The second column still has its name in the matrix, but it now lies beyond ValidColumnCount,
    // so its heading stays the template's.
    EXPECT_EQ(text(1, 3), QStringLiteral("第二列"));
}

TEST_F(StatisticsGridTest, WithoutDataTheTemplateStays)
{
    // This empties the matrix only. The template that SetUp wrote to the grid is still there, and
    // the fill must leave it untouched.
    ResetDataMatrix(*data);
    FillStatisticsGrid(grid, *data, StatisticsPattern(4));
    EXPECT_EQ(text(1, 2), QStringLiteral("第一列"));
    EXPECT_TRUE(IsEmptyCell(grid.cell(2, 2)));
}

TEST_F(StatisticsGridTest, AVarianceThatCannotBeFormedShowsAsAFailedStatistic)
{
    // The mean is 0 and each squared deviation would be 1E+400, far above the largest double of
    // about 1.8E+308. The pattern asks for no decimals, yet the failed figures are expected in
    // exponent form.
    data->V[1][1] = 1e200;
    data->V[2][1] = -1e200;
    data->RowCount = 2;
    data->ValidColumnCount = 1;
    FillStatisticsGrid(grid, *data, StatisticsPattern(0));
    EXPECT_EQ(text(8, 2), QStringLiteral("1.79769313486231E+308")); // the deviation itself fails
    EXPECT_EQ(text(7, 2), QStringLiteral("1.79769313486231E+308"));
}

TEST_F(StatisticsGridTest, CopiesTheWholeTableForASpreadsheet)
{
    // Two data columns: the template's third heading still shows, so the copy ends at D.
    FillStatisticsGrid(grid, *data, StatisticsPattern(2));
    grid.setCell(12, 3, QStringLiteral("a\tb")); // typed over a figure, with a TAB in it
    const QString text = StatisticsGridClipboardText(grid);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Twelve rows that each end in CR LF split into thirteen pieces, the last one empty.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines[12].isEmpty()); // every row ends with CR LF
    EXPECT_EQ(lines[0], QStringLiteral("（统计项目）\t长度\t偏差\t第三列"));
    // The copy is a rectangle four columns wide, so a row with nothing in column 4 still ends in a
    // TAB.
    EXPECT_EQ(lines[1], QStringLiteral(" 频 数 (N)\t8\t8\t"));
    EXPECT_EQ(lines[4], QStringLiteral("平均值 (Avg)\t5.00\t0.00\t"));
    EXPECT_EQ(lines[11], QStringLiteral("总体变异系数(C)\t0.40\t\"a\tb\"\t"));

    // A cell typed far right widens the copy to it, and the last column of the table counts.
    grid.setCell(7, StatisticsGridColumns, QStringLiteral("x"));
    // This cell lies one past the table's last column and must not reach the copy: row 7 keeps
    // exactly StatisticsGridColumns fields and ends in the x.
    grid.setCell(7, StatisticsGridColumns + 1, QStringLiteral("beyond the table"));
    const QStringList wide = StatisticsGridClipboardText(grid).split(QStringLiteral("\r\n"));
    EXPECT_EQ(wide[6].split(u'\t').size(), StatisticsGridColumns);
    EXPECT_TRUE(wide[6].endsWith(QStringLiteral("\tx")));
}

TEST(StatisticsGridCopy, AnEmptyGridCopiesItsTwelveEmptyRows)
{
    MemoryGrid grid;
    // No template was written here, so no cell sets a width and each row shrinks to its line end
    // without a TAB.
    EXPECT_EQ(StatisticsGridClipboardText(grid), QString(QStringLiteral("\r\n")).repeated(12));
}

TEST(StatisticsPattern, FollowsTheDecimalsList)
{
    const QStringList& items = StatisticsDecimalsItems();
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items[DefaultStatisticsDecimalsIndex], QStringLiteral("4 位小数"));
    EXPECT_EQ(StatisticsPattern(items[0]), QStringLiteral("0.0"));
    // The number of decimals runs one ahead of the index: item 0 gives one place and item 8 gives
    // nine. The last item breaks the series and maps to a bare 0.
    EXPECT_EQ(StatisticsPattern(items[8]), QStringLiteral("0.000000000"));
    EXPECT_EQ(StatisticsPattern(items[9]), QStringLiteral("0"));
}

} // namespace
} // namespace tabulix

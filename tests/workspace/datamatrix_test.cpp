// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/datamatrix.h"

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

// Pins the reset state of a data matrix, the column counts and display widths derived from its
// rows, and the reading of error baseline items. The matrix tests begin with a matrix that is
// already reset, set cells and counts by hand and then call the function they check. Order
// matters: SummariseRows turns RowValueCount into the column counts, and MeasureDataWidths comes
// after it because it measures only up to MaxColumnCount. The baseline tests pass items through
// SetErrorBaseline into a new SharedSettings for each item.
std::unique_ptr<DataMatrix> FreshMatrix()
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    return data;
}

TEST(DataMatrix, ResetGivesDefaultNamesLabelsAndWidths)
{
    auto data = FreshMatrix();
    // The matrix is made dirty first, so the second reset has to clear old content.
    data->V[5][5] = 3;
    data->RowCount = 7;
    ResetDataMatrix(*data);
    EXPECT_EQ(data->RowCount, 0);
    EXPECT_EQ(data->ValidColumnCount, 0);
    EXPECT_EQ(data->MaxColumnCount, 0);
    EXPECT_EQ(data->V[5][5], 0.0);
    EXPECT_EQ(data->ColumnNames[0], u"*ID");
    EXPECT_EQ(data->ColumnNames[1], u"X01");
    EXPECT_EQ(data->ColumnNames[24], u"X24");
    EXPECT_EQ(data->RowLabels[0], u"D000");
    EXPECT_EQ(data->RowLabels[7], u"D007");
    EXPECT_EQ(data->RowLabels[1000], u"D1000");
    EXPECT_EQ(DefaultRowLabel(42), u"D042");
    EXPECT_EQ(DefaultRowLabel(999), u"D999");
    EXPECT_EQ(DefaultRowLabel(1001), u"D1001");
    EXPECT_EQ(DefaultColumnName(9), u"X09");
    // Four fits the labels up to D999; D1000 is five wide but does not widen the default.
    EXPECT_EQ(data->LabelWidth, 4);
    EXPECT_EQ(data->ColumnWidths[0], 4);
    EXPECT_EQ(data->ColumnWidths[24], 3);
}

TEST(DataMatrix, SummaryTakesShortestAndLongestRow)
{
    auto data = FreshMatrix();
    data->RowCount = 4;
    const int counts[] = {9, 9, 10, 9};
    for (int i = 1; i <= 4; ++i)
        data->RowValueCount[i] = counts[i - 1];
    SummariseRows(*data);
    EXPECT_EQ(data->ValidColumnCount, 9);
    EXPECT_EQ(data->MaxColumnCount, 10);
    EXPECT_EQ(data->RedundantColumnCount(), 1);

    // The counts of the four rows are still in RowValueCount here, so the zeros show that RowCount
    // alone limits the scan.
    data->RowCount = 0;
    SummariseRows(*data);
    EXPECT_EQ(data->ValidColumnCount, 0);
    EXPECT_EQ(data->MaxColumnCount, 0);
}

TEST(DataMatrix, WidthsCoverNamesValuesAndLabelsByDisplayWidth)
{
    auto data = FreshMatrix();
    data->RowCount = 2;
    data->RowValueCount[1] = 2;
    data->RowValueCount[2] = 1;
    data->V[1][1] = -123.456;
    data->V[1][2] = 7;
    data->V[2][1] = 1;
    data->ColumnNames[2] = QStringLiteral("长度值"); // three double-byte characters
    data->RowLabels[2] = QStringLiteral("样品一号"); // four: width 8
    SummariseRows(*data);
    MeasureDataWidths(*data);
    // The value -123.456 takes eight characters and outgrows the three of X01.
    EXPECT_EQ(data->ColumnWidths[1], 8);
    EXPECT_EQ(data->ColumnWidths[2], 6);
    EXPECT_EQ(data->LabelWidth, 8);
    // Column 0 stands for the labels, so it follows LabelWidth although its name *ID needs only 3.
    EXPECT_EQ(data->ColumnWidths[0], 8);
    EXPECT_EQ(data->ColumnWidths[3], 3); // beyond MaxColumnCount: untouched
}

TEST(ErrorBaseline, ItemsGiveFractionAndTextWithoutBlanks)
{
    struct Case {
        const char16_t* item;
        double baseline;
        const char16_t* text;
    } cases[] = {
        // clang-format off
        {u" 15 ％", 0.15, u"15％"},
        {u" 0.5 ％", 0.005, u"0.5％"},
        {u" 200 ％", 2.0, u"200％"},
        {u" 0.0 ％", 0.0, u"0.0％"},
        {u" 1.0 ％", 0.01, u"1.0％"},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
        SharedSettings settings;
        SetErrorBaseline(settings, QString::fromUtf16(c.item));
        EXPECT_EQ(settings.ErrorBaseline, c.baseline);
        EXPECT_EQ(settings.ErrorBaselineText, QString::fromUtf16(c.text));
    }
}

TEST(ErrorBaseline, ListHoldsFiftyEightItemsWithFifteenPercentAtThirtySeven)
{
    const QStringList& items = ErrorBaselineItems();
    // Stops the test on a wrong size, since the fixed indexes below must exist.
    ASSERT_EQ(items.size(), 58);
    EXPECT_EQ(items.first(), u" 0.0 ％");
    EXPECT_EQ(items.at(15), u" 1.5 ％");
    EXPECT_EQ(items.at(16), u" 2.0 ％");
    EXPECT_EQ(items.at(32), u" 10 ％");
    EXPECT_EQ(items.at(DefaultErrorBaselineIndex()), u" 15 ％");
    EXPECT_EQ(items.at(43), u" 25 ％");
    EXPECT_EQ(items.at(51), u" 70 ％");
    EXPECT_EQ(items.last(), u" 200 ％");
    // Starts below zero so that the first item, 0.0, passes the strict comparison too.
    double previous = -1;
    for (const QString& item : items) {
        SCOPED_TRACE(item.toStdString());
        EXPECT_TRUE(item.startsWith(u' '));
        EXPECT_TRUE(item.endsWith(u" ％"));
        SharedSettings settings;
        SetErrorBaseline(settings, item);
        EXPECT_GT(settings.ErrorBaseline, previous); // strictly rising
        previous = settings.ErrorBaseline;
    }
}

} // namespace
} // namespace tabulix

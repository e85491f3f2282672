// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphpoints.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabulix {
namespace {

// Checks how two data columns become a set of points to plot. MakeSelection fills a selection,
// LoadGraphPoints turns it into points sorted by X, and Values copies the result out for
// comparison. The arrays count from 1, so both helpers step over element 0. The last test works
// one stage earlier and checks how a selection is filled from a data matrix.
OneVariableSelection MakeSelection(const std::vector<double>& y, const std::vector<double>& x)
{
    OneVariableSelection selection;
    selection.PointCount = static_cast<int>(y.size());
    for (std::size_t i = 0; i < y.size(); ++i) {
        // Both arrays are read over the length of y, so x must hold at least as many values.
        selection.YValues[i + 1] = y[i];
        selection.XValues[i + 1] = x[i];
    }
    selection.YName = QStringLiteral("第一列");
    selection.XName = QStringLiteral("第二列");
    return selection;
}

std::vector<double> Values(const Vector& v, int n)
{
    // Skips the unused element 0; v must reach index n, or the end iterator would pass the end of
    // the vector.
    return std::vector<double>(v.begin() + 1, v.begin() + 1 + n);
}

TEST(GraphPoints, SortsByXCarryingY)
{
    const GraphPoints points = LoadGraphPoints(MakeSelection({30, 10, 40, 20}, {3, 1, 4, 2}), false);
    ASSERT_EQ(points.n, 4);
    EXPECT_EQ(Values(points.X, 4), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(Values(points.Y, 4), (std::vector<double>{10, 20, 30, 40}));
    EXPECT_EQ(points.YName, QStringLiteral("第一列"));
    EXPECT_EQ(points.XName, QStringLiteral("第二列"));
}

TEST(GraphPoints, SwapExchangesValuesAndNamesAndSortsByTheNewX)
{
    const GraphPoints points = LoadGraphPoints(MakeSelection({30, 10, 40, 20}, {1, 4, 2, 3}), true);
    ASSERT_EQ(points.n, 4);
    EXPECT_EQ(Values(points.X, 4), (std::vector<double>{10, 20, 30, 40}));
    // After the swap the points are (30,1), (10,4), (40,2) and (20,3). Sorting by the new X gives
    // 10, 20, 30, 40 and takes Y along as 4, 3, 1, 2.
    EXPECT_EQ(Values(points.Y, 4), (std::vector<double>{4, 3, 1, 2}));
    EXPECT_EQ(points.YName, QStringLiteral("第二列"));
    EXPECT_EQ(points.XName, QStringLiteral("第一列"));
    EXPECT_EQ(points.YMin, 1);
    EXPECT_EQ(points.YMax, 4);
    EXPECT_EQ(points.XMin, 10);
    EXPECT_EQ(points.XMax, 40);
}

TEST(GraphPoints, ExtremesStartFromTheFirstPointNotFromZero)
{
    // With every Y below zero, a maximum that started at 0 would stay 0 instead of -3; with every
    // X above zero, a minimum that started at 0 would never reach 6.
    const GraphPoints points = LoadGraphPoints(MakeSelection({-5, -3, -9}, {7, 8, 6}), false);
    EXPECT_EQ(points.YMin, -9);
    EXPECT_EQ(points.YMax, -3);
    EXPECT_EQ(points.XMin, 6);
    EXPECT_EQ(points.XMax, 8);
}

TEST(GraphPoints, NoPointsGiveDefaultNamesAndZeroExtremes)
{
    // A negative count is treated like zero. The selection still holds a value pair and both
    // names, so the defaults below show that the count alone decides.
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        OneVariableSelection selection = MakeSelection({5}, {6});
        selection.PointCount = count;
        const GraphPoints points = LoadGraphPoints(selection, false);
        EXPECT_EQ(points.n, 0);
        EXPECT_EQ(points.YName, QStringLiteral("Y"));
        EXPECT_EQ(points.XName, QStringLiteral("X"));
        EXPECT_EQ(points.YMax, 0);
        EXPECT_EQ(points.XMin, 0);
    }
}

TEST(GraphPoints, CountBeyondTheStoredValuesIsCut)
{
    OneVariableSelection selection = MakeSelection({1, 2}, {2, 1});
    // The shorter vectors replace the filled ones, so the values are written again. The count of
    // 5000 then exceeds the two stored points.
    selection.YValues = MakeVector(2);
    selection.XValues = MakeVector(2);
    selection.YValues[1] = 1;
    selection.YValues[2] = 2;
    selection.XValues[1] = 2;
    selection.XValues[2] = 1;
    selection.PointCount = 5000;
    const GraphPoints points = LoadGraphPoints(selection, false);
    EXPECT_EQ(points.n, 2);
    EXPECT_EQ(Values(points.Y, 2), (std::vector<double>{2, 1}));
}

} // namespace
} // namespace tabulix

namespace tabulix {
namespace {

TEST(GraphSelection, LaunchCopiesTwoColumnsOrUsesRowNumbersAsFrequencyAxis)
{
    DataMatrix data;
    ResetDataMatrix(data);
    data.RowCount = 3;
    for (int i = 1; i <= 3; ++i) {
        data.V[i][1] = 10 * i;
        data.V[i][2] = -i;
    }
    data.ColumnNames[1] = QStringLiteral("第一列");
    data.ColumnNames[2] = QStringLiteral("第二列");

    SharedSettings settings;
    PrepareGraphSelection(settings, data, 2, 1);
    const OneVariableSelection& columns = settings.Selection;
    EXPECT_EQ(columns.PointCount, 3);
    EXPECT_EQ(columns.YValues[3], -3);
    EXPECT_EQ(columns.XValues[3], 30);
    EXPECT_EQ(columns.YName, QStringLiteral("第二列"));
    EXPECT_EQ(columns.XName, QStringLiteral("第一列"));
    EXPECT_EQ(columns.AnalysisTitle, QStringLiteral("一元相关分析"));

    // The same settings are filled again, and both references name the same Selection, so the
    // checks through columns must come before this call. X column 0 stands for the row numbers 1
    // to 3.
    PrepareGraphSelection(settings, data, 1, 0);
    const OneVariableSelection& rows = settings.Selection;
    EXPECT_EQ(rows.XColumn, 0);
    EXPECT_EQ(rows.XValues[1], 1);
    EXPECT_EQ(rows.XValues[3], 3);
    EXPECT_EQ(rows.XName, QStringLiteral("N"));
    EXPECT_EQ(rows.AnalysisTitle, QStringLiteral("一元频数分析"));
}

} // namespace
} // namespace tabulix

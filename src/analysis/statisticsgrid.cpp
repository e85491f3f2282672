// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/statisticsgrid.h"

#include "core/format.h"
#include "core/numbertext.h"
#include "core/statistics.h"
#include "workspace/clipboardtext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tabulix {

namespace {

// Builds the table of descriptive statistics, with the labels in grid column 1 and data column j
// in grid column j + 1. The template goes in first, then the fill overwrites headings with column
// names and writes the figures, and the clipboard text is taken from whatever the grid holds at
// that moment. The row labels and the figures computed in the fill are matched by position alone,
// so a statistic must be added, moved or removed in both.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StatisticsGrid)
};

QStringList StatisticRowLabels()
{
    return {
        Texts::tr("（统计项目）"), Texts::tr(" 频 数 (N)"),     Texts::tr("最大值 (Max)"),
        Texts::tr("最小值 (Min)"), Texts::tr("平均值 (Avg)"),   Texts::tr("合计值 (Sum)"),
        Texts::tr("样本方差 (V)"), Texts::tr("样本均方差 (δ)"), Texts::tr("样本变异系数(C)"),
        Texts::tr("总体方差 (V)"), Texts::tr("总体均方差 (δ)"), Texts::tr("总体变异系数(C)"),
    };
}

// The square of a deviation as returned; a failed deviation or an overflowing square shows
// as a failed statistic.
double Variance(double deviation)
{
    // Squaring the sentinel would turn the failure mark into an ordinary-looking number.
    if (deviation == OverflowSentinel) {
        return OverflowSentinel;
    }
    // A deviation of 1E200 is finite, but its square exceeds the double range and becomes the
    // sentinel.
    const double square = deviation * deviation;
    return std::isfinite(square) ? square : OverflowSentinel;
}

Vector ColumnValues(const DataMatrix& data, int n, int column)
{
    Vector x = MakeVector(n);
    for (int i = 1; i <= n; ++i) {
        At(x, i) = At(At(data.V, i), column);
    }
    return x;
}

} // namespace

QStringList StatisticsDecimalsItems()
{
    QStringList items;
    // Index d - 1 holds d decimals, so the default index 3 selects four.
    for (int d = 1; d <= 9; ++d)
        items << Texts::tr("%1 位小数").arg(d);
    items << Texts::tr("最大位数");
    return items;
}

QString StatisticsPattern(const QString& item)
{
    const double decimals = ParseNumber(item);
    // The item's leading number decides, so a translation must keep the digit in front. Anything
    // outside 1 to 14, such as the last item without a number, gives 0 and with it the pattern
    // "0".
    return StatisticsPattern(decimals >= 1.0 && decimals <= 14.0 ? static_cast<int>(decimals) : 0);
}

QString StatisticsPattern(int decimals)
{
    if (decimals < 1) {
        return QStringLiteral("0");
    }
    return QStringLiteral("0.") + QString(std::min(decimals, 14), QLatin1Char('0'));
}

QString StatisticsValueText(double value, const QString& pattern)
{
    return pattern == QLatin1String("0") ? NumberText(value) : Format(value, pattern);
}

void WriteStatisticsTemplate(SpreadsheetGrid& grid)
{
    const QStringList labels = StatisticRowLabels();
    for (int row = 1; row <= StatisticsGridRows; ++row) {
        grid.setCell(row, 1, labels[row - 1]);
    }
    grid.setCell(1, 2, Texts::tr("第一列"));
    grid.setCell(1, 3, Texts::tr("第二列"));
    grid.setCell(1, 4, Texts::tr("第三列"));
}

void FillStatisticsGrid(SpreadsheetGrid& grid, const DataMatrix& data, const QString& pattern)
{
    const int n = std::clamp(data.RowCount, 0, MaxRows);
    const int q = std::clamp(data.ValidColumnCount, 0, MaxColumns);
    for (int i = 1; i <= q; ++i) {
        grid.setCell(1, i + 1, At(data.ColumnNames, i));
    }
    for (int j = 1; j <= q; ++j) {
        const Vector x = ColumnValues(data, n, j);
        const double sampleDeviation = SampleStdDev(n, x);
        const double populationDeviation = PopulationStdDev(n, x);
        const double figures[] = {
            Maximum(n, x),
            Minimum(n, x),
            Mean(n, x),
            Sum(n, x),
            Variance(sampleDeviation),
            sampleDeviation,
            SampleCV(n, x),
            Variance(populationDeviation),
            populationDeviation,
            PopulationCV(n, x),
        };
        // The count is written as a number and does not follow the chosen decimals.
        grid.setCell(2, j + 1, static_cast<double>(n));
        // The ten figures fill rows 3 to 12, below the name and the count.
        int row = 3;
        for (double figure : figures) {
            grid.setCell(row++, j + 1, StatisticsValueText(figure, pattern));
        }
    }
}

QString StatisticsGridClipboardText(const SpreadsheetGrid& grid)
{
    int lastColumn = 1;
    // Searches from the right and stops at the first column with a filled cell. An empty table
    // still yields column 1.
    for (int column = StatisticsGridColumns; column > 1 && lastColumn == 1; --column) {
        for (int row = 1; row <= StatisticsGridRows; ++row) {
            if (!IsEmptyCell(grid.cell(row, column))) {
                lastColumn = column;
                break;
            }
        }
    }
    CellBlock block;
    for (int row = 1; row <= StatisticsGridRows; ++row) {
        QStringList cells;
        for (int column = 1; column <= lastColumn; ++column) {
            cells << CellText(grid.cell(row, column));
        }
        block << cells;
    }
    return ClipboardText(block);
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/errorreport.h"

#include "support/errorselection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tabulix {
namespace {

using testing::ErrorSelection;

// Checks the text of the systematic error report, which compares a measured column Y with a
// reference column X. Small columns become a SharedSettings through ErrorSelection,
// ErrorReportText turns it into a report, and the result is compared whole once and otherwise line
// by line through lineStartingWith. Two further tests cover how a data matrix fills such a
// selection and how the list of decimals maps to numbers. The fixed date keeps the closing date
// line the same on each run; it prints as 2024年3月5日, without leading zeros.
const QDate kDate(2024, 3, 5);

// Builds Y = 1.1·X for X = 1…10, so each point lies 10 % above its reference. ErrorSelection takes
// Y first and then X; swapping them would turn the error into a negative one.
SharedSettings oneTenthHigh()
{
    std::vector<double> y;
    std::vector<double> x;
    for (int i = 1; i <= 10; ++i) {
        x.push_back(i);
        y.push_back(1.1 * i);
    }
    return ErrorSelection(y, x);
}

// The line of the report that begins with start, without its line end; empty when none.
QString lineStartingWith(const QString& report, const QString& start)
{
    // The first match wins, so a prefix has to be long enough to tell similar lines apart: "线性相关系数
    // R" finds the figure, while "线性相关系数（R）" belongs to the explanation further down.
    for (const QString& line : report.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(start)) {
            return line;
        }
    }
    return {};
}

TEST(ErrorReportText, ReportsAColumnTenPercentHighAgainstItsReference)
{
    // The text opens with a blank line, and its last line has no line end. The figures follow from
    // the data: the means give (6.05 − 5.5) / 5.5 = 10 %, and the deviation of X is √(82.5 / 10) =
    // 2.8723, so it divides by n and not by n − 1.
    const QString expected =
        QStringLiteral("\r\n"
                       "　　　　误 差 分 析 报 告　　　　<Tabulix软件>\r\n"
                       "\r\n"
                       "共有 10 对数据参与误差分析（一般应设定 X 值比 Y 值更可信些）。\r\n"
                       "报告中：Y 代表 {测量值} 数据列；X 代表 {标准值} 数据列。\r\n"
                       "\r\n"
                       "最小差值 = 0.1000 ； 最大差值 = 1.0000\r\n"
                       "Y 平均值 = 6.0500 ； X 平均值 = 5.5000\r\n"
                       "Y 均方差 = 3.1595 ； X 均方差 = 2.8723\r\n"
                       "原始数据的平均相对误差 = 10.0000％\r\n"
                       "原始数据的15％分布概率 Tx= 100％\r\n"
                       "\r\n"
                       "线性相关拟合函数（ Y = A + B * X ）各参数如下：\r\n"
                       "参数 A = 0.0000 ； 参数 B = 1.1000\r\n"
                       "线性相关系数 R= 1.0000　{判定为 ：完全相关 R＝1 }\r\n"
                       "拟合标准差 S= 0.0000 ；15％拟合概率 T= 100％\r\n"
                       "绝对系统误差 = 0.0000 ；相对系统误差 = 10.0000％\r\n"
                       "\r\n"
                       "说明：\r\n"
                       "原始数据k％分布概率Tx表示：Y(i)分布在X(i)上下k％范围内的概率；\r\n"
                       "上值越接近100％，指示两列数组中对应数据越接近；不同于拟合概率。\r\n"
                       "线性相关系数（R）一般要求大于0.7，当接近 1 时为最优拟合。\r\n"
                       "\r\n"
                       "                              分析日期：2024年3月5日");
    EXPECT_EQ(ErrorReportText(oneTenthHigh(), 4, kDate), expected);
}

// The number of decimals governs the means, S and the other measured figures, but the shares Tx
// and T stay whole percentages.
TEST(ErrorReportText, RewritesEveryFigureAtTheChosenDecimalsButKeepsTheShares)
{
    SharedSettings settings = oneTenthHigh();
    // The baseline is given with blanks and shows up in the report as "5.0％", with the blanks gone
    // and the decimal kept. Tx drops to 0％ because it compares Y with X, while T stays at 100％
    // because it compares Y with the fitted line, which passes through the points.
    SetErrorBaseline(settings, QStringLiteral(" 5.0 ％")); // 10 % apart: no point within 5 %
    const QString report = ErrorReportText(settings, 14, kDate);
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("Y 平均值")),
              QStringLiteral("Y 平均值 = 6.05000000000000 ； X 平均值 = 5.50000000000000"));
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("原始数据的5.0％")),
              QStringLiteral("原始数据的5.0％分布概率 Tx= 0％"));
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("拟合标准差")),
              QStringLiteral("拟合标准差 S= 0.00000000000000 ；5.0％拟合概率 T= 100％"));
}

TEST(ErrorReportText, IdenticalColumnsShowNoError)
{
    const SharedSettings settings = ErrorSelection({3, 1, 4, 1, 5}, {3, 1, 4, 1, 5});
    const QString report = ErrorReportText(settings, 3, kDate);
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("最小差值")),
              QStringLiteral("最小差值 = 0.000 ； 最大差值 = 0.000"));
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("原始数据的平均")),
              QStringLiteral("原始数据的平均相对误差 = 0.000％"));
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("原始数据的15％")),
              QStringLiteral("原始数据的15％分布概率 Tx= 100％"));
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("绝对系统误差")),
              QStringLiteral("绝对系统误差 = 0.000 ；相对系统误差 = 0.000％"));
}

// The mean relative error is (mean Y − mean X) / mean X and keeps its sign, as in (1.5 − 3) / 3 =
// −50 %. With a mean X of zero the divisor becomes mean Y: (2 − 0) / 2 = 100 %. With both means
// zero the report shows the fixed figure 10000 %.
TEST(ErrorReportText, RelatesTheMeanErrorToYWhenTheMeanOfXIsZero)
{
    const struct {
        const char* name;
        std::vector<double> y;
        std::vector<double> x;
        QString line;
    } cases[] = {
        {"mean of X zero", {1, 3}, {-1, 1}, QStringLiteral("原始数据的平均相对误差 = 100.0000％")},
        {"both means zero", {2, -2}, {-1, 1}, QStringLiteral("原始数据的平均相对误差 = 10000.0000％")},
        {"Y below X", {1, 2}, {2, 4}, QStringLiteral("原始数据的平均相对误差 = -50.0000％")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString report = ErrorReportText(ErrorSelection(c.y, c.x), 4, kDate);
        EXPECT_EQ(lineStartingWith(report, QStringLiteral("原始数据的平均")), c.line);
    }
}

// A correlation of −2 lies outside −1…1 and so marks a failed fit without being mistaken for a
// result. The parameters, S and T are then zero, and the line with the systematic errors is left
// out of the report altogether.
TEST(ErrorReportText, AFailedFitShowsMinusTwoAndNoSystematicError)
{
    // All X equal: the straight line cannot be fitted.
    const QString report = ErrorReportText(ErrorSelection({1, 2, 3}, {2, 2, 2}), 4, kDate);
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("参数 A")),
              QStringLiteral("参数 A = 0.0000 ； 参数 B = 0.0000"));
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("线性相关系数 R")),
              QStringLiteral("线性相关系数 R= -2.0000　{判定为 ：------相关系数异常 }"));
    EXPECT_EQ(lineStartingWith(report, QStringLiteral("拟合标准差")),
              QStringLiteral("拟合标准差 S= 0.0000 ；15％拟合概率 T= 0％"));
    EXPECT_TRUE(lineStartingWith(report, QStringLiteral("绝对系统误差")).isEmpty());
}

// The systematic errors need a correlation above 0.5; at 0.5 itself the line is missing. The
// second data set uses values that binary fractions hold exactly, so R lands on the limit and not
// beside it. Both cases also show that a class of correlation includes its upper end.
TEST(ErrorReportText, ACorrelationOfExactlyOneHalfGivesNoSystematicError)
{
    // X = 1…5 and Y = 1, 3, 2, 5, 4: Sxy = 8, Sxx = 10, Syy = 10, R = 0.8.
    const QString good = ErrorReportText(ErrorSelection({1, 3, 2, 5, 4}, {1, 2, 3, 4, 5}), 4, kDate);
    EXPECT_EQ(lineStartingWith(good, QStringLiteral("线性相关系数 R")),
              QStringLiteral("线性相关系数 R= 0.8000　{判定为 ：中度相关 0.5＜R≤0.8 }"));
    EXPECT_FALSE(lineStartingWith(good, QStringLiteral("绝对系统误差")).isEmpty());
    // X = −1, 0, 1 and Y = 0, 1, 0.5: Sxy = 0.5, Sxx = 2, Syy = 0.5, so R² = 0.25.
    const QString half = ErrorReportText(ErrorSelection({0, 1, 0.5}, {-1, 0, 1}), 4, kDate);
    EXPECT_EQ(lineStartingWith(half, QStringLiteral("线性相关系数 R")),
              QStringLiteral("线性相关系数 R= 0.5000　{判定为 ：低度相关 0.3＜R≤0.5 }"));
    EXPECT_TRUE(lineStartingWith(half, QStringLiteral("绝对系统误差")).isEmpty());
}

TEST(PrepareErrorSelection, TakesEveryRowOfTheTwoColumnsAndTheirNames)
{
    // Rows and columns of the matrix count from 1, as do the values of the selection, so
    // YValues[2] is the second row: 10 · 2 = 20.
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    data->RowCount = 3;
    for (int i = 1; i <= 3; ++i) {
        data->V[i][1] = i;
        data->V[i][3] = 10.0 * i;
    }
    data->ColumnNames[3] = QStringLiteral("第三列");
    SharedSettings settings;
    // The Y column comes before the X column in the arguments: column 3 is the measured one and
    // column 1 the reference. Only column 3 was given a name above, so X appears under the name
    // X01.
    PrepareErrorSelection(settings, *data, 3, 1);
    const OneVariableSelection& s = settings.Selection;
    EXPECT_EQ(s.PointCount, 3);
    EXPECT_EQ(s.YValues[2], 20.0);
    EXPECT_EQ(s.XValues[3], 3.0);
    EXPECT_EQ(s.YName, QStringLiteral("第三列"));
    EXPECT_EQ(s.XName, QStringLiteral("X01"));
    EXPECT_EQ(s.AnalysisTitle, QStringLiteral("系统误差分析"));
    EXPECT_EQ(lineStartingWith(ErrorReportText(settings, 3, kDate), QStringLiteral("报告中")),
              QStringLiteral("报告中：Y 代表 {第三列} 数据列；X 代表 {X01} 数据列。"));
}

TEST(ErrorReportDecimals, FollowsTheDecimalsList)
{
    const QStringList& items = ErrorReportDecimalsItems();
    // Stops the test when the size differs, since the fixed index below relies on it. The entries
    // run from 3 to 14 decimals, so index i stands for i + 3 and items[7] gives 10.
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.front(), QStringLiteral("3 位小数"));
    EXPECT_EQ(items[DefaultErrorReportDecimalsIndex], QStringLiteral("4 位小数"));
    EXPECT_EQ(items.back(), QStringLiteral("14 位小数"));
    EXPECT_EQ(ErrorReportDecimals(items[7]), 10);
}

} // namespace
} // namespace tabulix

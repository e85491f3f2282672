// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/errorreport.h"

#include "analysis/graphpoints.h"
#include "core/crlf.h"
#include "core/fitquality.h"
#include "core/format.h"
#include "core/numbertext.h"
#include "core/statistics.h"
#include "regression/onevariablefit.h"
#include "workspace/textrules.h"

#include <algorithm>
#include <cmath>

namespace tabulix {

namespace {

// A figure of the report's own that overflows shows as a failed statistic.
double Checked(double value)
{
    return std::isfinite(value) ? value : OverflowSentinel;
}

struct Differences {
    double smallest = 0.0;
    double largest = 0.0;
};

Differences AbsoluteDifferences(int n, const Vector& y, const Vector& x)
{
    Differences d{OverflowSentinel, 0.0};
    for (int i = 1; i <= n; ++i) {
        const double difference = Checked(std::fabs(At(y, i) - At(x, i)));
        if (difference < d.smallest) {
            d.smallest = difference;
        }
        if (difference > d.largest) {
            d.largest = difference;
        }
    }
    if (n == 0) {
        d.smallest = 0.0;
    }
    return d;
}

// The mean relative error in percent, relative to the mean of X, or of Y when that of X is 0.
double MeanRelativeError(double meanY, double meanX)
{
    if (meanX != 0.0) {
        return Checked((meanY - meanX) / meanX * 100.0);
    }
    if (meanY != 0.0) {
        return Checked((meanY - meanX) / meanY * 100.0);
    }
    return 10000.0;
}

} // namespace

const QStringList& ErrorReportDecimalsItems()
{
    static const QStringList items = [] {
        QStringList list;
        for (int d = 3; d <= 14; ++d) {
            list << QString::number(d) + QStringLiteral(" 位小数");
        }
        return list;
    }();
    return items;
}

void PrepareErrorSelection(SharedSettings& settings, const DataMatrix& data, int yColumn, int xColumn)
{
    // The error button needs an X column (the main window refuses it otherwise), so the
    // points are those the graph window gets; only the title differs.
    PrepareGraphSelection(settings, data, yColumn, xColumn);
    settings.Selection.AnalysisTitle = QStringLiteral("系统误差分析");
}

int ErrorReportDecimals(const QString& item)
{
    const double decimals = ParseNumber(item);
    return decimals < 3.0 ? 3 : (decimals > 14.0 ? 14 : static_cast<int>(decimals));
}

QString ErrorReportText(const SharedSettings& settings, int decimals, const QDate& date)
{
    const OneVariableSelection& s = settings.Selection;
    const int n =
        std::clamp(s.PointCount, 0, static_cast<int>(std::min(s.YValues.size(), s.XValues.size())) - 1);
    const Vector& y = s.YValues;
    const Vector& x = s.XValues;
    const QString pattern = QStringLiteral("0.") + QString(std::clamp(decimals, 3, 14), QLatin1Char('0'));
    const auto fixed = [&](double v) { return Format(v, pattern); };
    const auto plain = [](double v) { return NumberText(v); };

    QString text = CrLf;
    text += QStringLiteral("　　　　误 差 分 析 报 告　　　　<Tabulix软件>") + CrLf + CrLf;
    text += QStringLiteral("共有 ") + QString::number(n) +
            QStringLiteral(" 对数据参与误差分析（一般应设定 X 值比 Y 值更可信些）。") + CrLf;
    text += QStringLiteral("报告中：Y 代表 {") + s.YName + QStringLiteral("} 数据列；X 代表 {") + s.XName +
            QStringLiteral("} 数据列。") + CrLf + CrLf;

    const Differences d = AbsoluteDifferences(n, y, x);
    text += QStringLiteral("最小差值 = ") + fixed(d.smallest) + QStringLiteral(" ； 最大差值 = ") +
            fixed(d.largest) + CrLf;
    const double meanY = Mean(n, y);
    const double meanX = Mean(n, x);
    text += QStringLiteral("Y 平均值 = ") + fixed(meanY) + QStringLiteral(" ； X 平均值 = ") + fixed(meanX) +
            CrLf;
    text += QStringLiteral("Y 均方差 = ") + fixed(PopulationStdDev(n, y)) +
            QStringLiteral(" ； X 均方差 = ") + fixed(PopulationStdDev(n, x)) + CrLf;
    text += QStringLiteral("原始数据的平均相对误差 = ") + fixed(MeanRelativeError(meanY, meanX)) +
            QStringLiteral("％") + CrLf;
    const double tx = FitProbability(n, y, x, settings.ErrorBaseline);
    text += QStringLiteral("原始数据的") + settings.ErrorBaselineText + QStringLiteral("分布概率 Tx= ") +
            plain(tx * 100.0) + QStringLiteral("％") + CrLf + CrLf;

    const FitResult fit = FitCurveFunction({.index = 1,
                                            .linearTerm = LinearTerm::Off,
                                            .n = n,
                                            .y = &y,
                                            .x = &x,
                                            .lowerBranch = true,
                                            .errorBaseline = settings.ErrorBaseline});
    const QString grade = TrimBlanks(CorrelationGrade(fit.R));
    text += QStringLiteral("线性相关拟合函数（ Y = A + B * X ）各参数如下：") + CrLf;
    text +=
        QStringLiteral("参数 A = ") + fixed(fit.A) + QStringLiteral(" ； 参数 B = ") + fixed(fit.B) + CrLf;
    text += QStringLiteral("线性相关系数 R= ") + fixed(fit.R) + QStringLiteral("　{判定为 ：") + grade +
            QStringLiteral(" }") + CrLf;
    text += QStringLiteral("拟合标准差 S= ") + fixed(fit.S) + QStringLiteral(" ；") +
            settings.ErrorBaselineText + QStringLiteral("拟合概率 T= ") + plain(fit.T * 100.0) +
            QStringLiteral("％") + CrLf;
    if (fit.R > 0.5) {
        text += QStringLiteral("绝对系统误差 = ") + fixed(fit.A) + QStringLiteral(" ；相对系统误差 = ") +
                fixed(Checked((fit.B - 1.0) * 100.0)) + QStringLiteral("％") + CrLf;
    }

    text += CrLf + QStringLiteral("说明：") + CrLf;
    text += QStringLiteral("原始数据k％分布概率Tx表示：Y(i)分布在X(i)上下k％范围内的概率；") + CrLf;
    text += QStringLiteral("上值越接近100％，指示两列数组中对应数据越接近；不同于拟合概率。") + CrLf;
    text += QStringLiteral("线性相关系数（R）一般要求大于0.7，当接近 1 时为最优拟合。") + CrLf;
    text += CrLf + QString(30, QLatin1Char(' ')) + QStringLiteral("分析日期：") +
            Format(date, QStringLiteral("yyyy年m月d日"));
    return text;
}

} // namespace tabulix

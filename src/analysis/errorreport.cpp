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

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tabulix {

namespace {

// Builds a plain-text report on how far a column Y departs from a reference column X.
// PrepareErrorSelection first stores the points, names and title in the shared settings;
// ErrorReportText then reads that selection together with the error baseline and changes nothing
// in it. The report goes from direct comparisons of the two columns to a straight-line fit, whose
// intercept and slope express the systematic error. Figures computed here pass through Checked, so
// an overflow appears as the sentinel instead of an infinity.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

// A figure of the report's own that overflows shows as a failed statistic.
double Checked(double value)
{
    // NaN fails this test as well as the infinities, so an undefined quotient also becomes the
    // sentinel.
    return std::isfinite(value) ? value : OverflowSentinel;
}

struct Differences {
    double smallest = 0.0;
    double largest = 0.0;
};

Differences AbsoluteDifferences(int n, const Vector& y, const Vector& x)
{
    // The minimum starts at the sentinel so that the first difference below it takes over. If the
    // differences have all overflowed, it stays there and shows as failed.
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
    // With no points the loop leaves the sentinel in place, which would read as an overflow, so
    // the smallest difference is set to 0 like the largest.
    if (n == 0) {
        d.smallest = 0.0;
    }
    return d;
}

// The mean relative error in percent, relative to the mean of X, or of Y when that of X is 0.
double MeanRelativeError(double meanY, double meanX)
{
    // The sign is kept: means of 52 for Y and 50 for X give 4, and 48 against 50 gives -4. When
    // the mean of X is 0, dividing by that of Y avoids a division by zero.
    if (meanX != 0.0) {
        return Checked((meanY - meanX) / meanX * 100.0);
    }
    if (meanY != 0.0) {
        return Checked((meanY - meanX) / meanY * 100.0);
    }
    return 10000.0;
}

} // namespace

QStringList ErrorReportDecimalsItems()
{
    QStringList list;
    // Item i stands for i + 3 decimals, so the default index 1 is four decimals. The bounds must
    // match the clamps in ErrorReportDecimals and ErrorReportText.
    for (int d = 3; d <= 14; ++d)
        list << Texts::tr("%1 位小数").arg(d);
    return list;
}

void PrepareErrorSelection(SharedSettings& settings, const DataMatrix& data, int yColumn, int xColumn)
{
    // The error button needs an X column (the main window refuses it otherwise), so the
    // points are those the graph window gets; only the title differs.
    PrepareGraphSelection(settings, data, yColumn, xColumn);
    // Set after the call, which fills the same Selection, so that a title stored there can't
    // replace this one.
    settings.Selection.AnalysisTitle = Texts::tr("系统误差分析");
}

int ErrorReportDecimals(const QString& item)
{
    const double decimals = ParseNumber(item);
    // The limits are tested on the double before the cast, so a huge number can't overflow the
    // int. A fraction is cut off: 7.8 gives 7, and 20 gives 14.
    return decimals < 3.0 ? 3 : (decimals > 14.0 ? 14 : static_cast<int>(decimals));
}

QString ErrorReportText(const SharedSettings& settings, int decimals, const QDate& date)
{
    const OneVariableSelection& s = settings.Selection;
    // Slot 0 of the vectors is not a point, so two vectors of 11 elements allow at most 10 points,
    // whatever PointCount says. The shorter vector sets the limit.
    const int n =
        std::clamp(s.PointCount, 0, static_cast<int>(std::min(s.YValues.size(), s.XValues.size())) - 1);
    const Vector& y = s.YValues;
    const Vector& x = s.XValues;
    // Four decimals give "0.0000". The clamp is repeated because a caller may pass a count that
    // didn't come from ErrorReportDecimals.
    const QString pattern = QStringLiteral("0.") + QString(std::clamp(decimals, 3, 14), QLatin1Char('0'));
    const auto fixed = [&](double v) { return Format(v, pattern); };
    // Used for the two probabilities, Tx and T, which therefore don't follow the chosen number of
    // decimals.
    const auto plain = [](double v) { return NumberText(v); };

    QString text = CrLf;
    text += Texts::tr("　　　　误 差 分 析 报 告　　　　<Tabulix软件>") + CrLf + CrLf;
    text += Texts::tr("共有 %1 对数据参与误差分析（一般应设定 X 值比 Y 值更可信些）。").arg(n) + CrLf;
    // Both names go into one arg call, which substitutes them together. With chained calls, a
    // column name containing "%2" would itself be replaced.
    text += Texts::tr("报告中：Y 代表 {%1} 数据列；X 代表 {%2} 数据列。").arg(s.YName, s.XName) + CrLf + CrLf;

    const Differences d = AbsoluteDifferences(n, y, x);
    text += Texts::tr("最小差值 = %1 ； 最大差值 = %2").arg(fixed(d.smallest), fixed(d.largest)) + CrLf;
    const double meanY = Mean(n, y);
    const double meanX = Mean(n, x);
    text += Texts::tr("Y 平均值 = %1 ； X 平均值 = %2").arg(fixed(meanY), fixed(meanX)) + CrLf;
    text += Texts::tr("Y 均方差 = %1 ； X 均方差 = %2")
                .arg(fixed(PopulationStdDev(n, y)), fixed(PopulationStdDev(n, x))) +
            CrLf;
    text += Texts::tr("原始数据的平均相对误差 = %1％").arg(fixed(MeanRelativeError(meanY, meanX))) + CrLf;
    // Compares Y directly with X, so it can be low even for a perfect line such as Y = 2X; fit.T
    // further down belongs to the fitted line. Both are fractions, hence the factor 100.
    const double tx = FitProbability(n, y, x, settings.ErrorBaseline);
    text += Texts::tr("原始数据的%1分布概率 Tx= %2％").arg(settings.ErrorBaselineText, plain(tx * 100.0)) +
            CrLf + CrLf;

    // Curve 1 without its linear term is the line Y = A + B * X. The request holds pointers into
    // the selection's vectors, which outlive the call.
    const FitResult fit = FitCurveFunction({.index = 1,
                                            .linearTerm = LinearTerm::Off,
                                            .n = n,
                                            .y = &y,
                                            .x = &x,
                                            .lowerBranch = true,
                                            .errorBaseline = settings.ErrorBaseline});
    const QString grade = TrimBlanks(CorrelationGrade(fit.R));
    text += Texts::tr("线性相关拟合函数（ Y = A + B * X ）各参数如下：") + CrLf;
    text += Texts::tr("参数 A = %1 ； 参数 B = %2").arg(fixed(fit.A), fixed(fit.B)) + CrLf;
    text += Texts::tr("线性相关系数 R= %1　{判定为 ：%2 }").arg(fixed(fit.R), grade) + CrLf;
    text += Texts::tr("拟合标准差 S= %1 ；%2拟合概率 T= %3％")
                .arg(fixed(fit.S), settings.ErrorBaselineText, plain(fit.T * 100.0)) +
            CrLf;
    // The systematic error is stated just for a clear positive correlation. Perfect agreement
    // means A = 0 and B = 1, so A is the constant offset and B = 1.02 gives a relative error of 2
    // percent.
    if (fit.R > 0.5) {
        text += Texts::tr("绝对系统误差 = %1 ；相对系统误差 = %2％")
                    .arg(fixed(fit.A), fixed(Checked((fit.B - 1.0) * 100.0))) +
                CrLf;
    }

    text += CrLf + Texts::tr("说明：") + CrLf;
    text += Texts::tr("原始数据k％分布概率Tx表示：Y(i)分布在X(i)上下k％范围内的概率；") + CrLf;
    text += Texts::tr("上值越接近100％，指示两列数组中对应数据越接近；不同于拟合概率。") + CrLf;
    text += Texts::tr("线性相关系数（R）一般要求大于0.7，当接近 1 时为最优拟合。") + CrLf;
    // The second argument of tr is a hint that tells translators apart this string from others; it
    // never reaches the report.
    text += CrLf + QString(30, QLatin1Char(' ')) + Texts::tr("分析日期：") +
            Format(date, Texts::tr("yyyy年m月d日", "the date pattern of the report"));
    return text;
}

} // namespace tabulix

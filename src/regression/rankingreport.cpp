// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/rankingreport.h"

#include "core/crlf.h"
#include "core/curves.h"
#include "core/format.h"
#include "core/keysort.h"
#include "core/numbertext.h"
#include "regression/fitaccuracy.h"
#include "regression/fitreview.h"
#include "regression/onevariablefit.h"
#include "regression/rankingstatistics.h"
#include "workspace/textrules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace tabulix {
namespace {

// Fits the catalogue functions one after another to the same points and turns the results into the
// ranking's texts. RankingReport runs the fits and hands each one to an optional observer;
// CheckedRankingReport supplies an observer that checks the fit at once and gathers notes, flags
// and statistics records, leaving the report text itself unchanged. RankingFlaggedLines later
// finds the blocks again by reading the finished report, so the heading text and the height of a
// block are shared between the code that writes them and the code that searches for them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RankingReport)
};

// Function 0, the constant, is not ranked. Arrays of LastRanked + 1 entries let a function's
// number serve directly as its index, with slot 0 left unused.
constexpr int FirstRanked = 1;
constexpr int LastRanked = 28;

QString Figure(double v)
{
    return RoundedNumberText(v, 12);
}

// A figure left-aligned in a column of 20 characters.
QString PaddedFigure(double v)
{
    // leftJustified pads but does not cut: a figure longer than 20 characters stays whole and
    // pushes the rest of its line to the right.
    return Figure(v).leftJustified(20, QLatin1Char(' '));
}

} // namespace

QString RankedFormulaText(int index, LinearTerm linearTerm, bool failed)
{
    QString formula;
    // The straight line's formula does not depend on linearTerm, because its fit ignores that
    // setting; the other functions add their terms to A or to A + B*X.
    if (CurveCatalogue(index).shape == CurveShape::StraightLine) {
        formula = QStringLiteral("Y = A + B*X");
    } else {
        formula = linearTerm == LinearTerm::On ? QStringLiteral("Y = A + B*X") : QStringLiteral("Y = A");
        formula += QStringLiteral(" + ") + CurveCatalogue(index).formula;
    }
    if (failed)
        formula += QStringLiteral("  (Err?\?)"); // "?\?": two question marks, not a trigraph
    return formula;
}

namespace {

// "第01个函数：线性函数"
QString FunctionHeading(int index)
{
    return Texts::tr("第%1个函数：%2")
        .arg(Format(index, QStringLiteral("#00")), ShownName(CurveCatalogue(index)));
}

// Writes five lines: the heading with the formula, two lines of figures, the T line and an empty
// one. RankingFlaggedLines marks four lines from the heading on, so a line added or removed here
// must be matched there.
QString FunctionBlock(int index, LinearTerm linearTerm, const FitResult& fit,
                      const QString& errorBaselineText)
{
    QString block;
    const QString between = Texts::tr("；", "between the figures of a line");
    // The failure mark follows usable() rather than ok, so a fit that has parameters but whose R
    // is −2 is marked as well.
    block += FunctionHeading(index) + QStringLiteral("  ") +
             RankedFormulaText(index, linearTerm, !fit.usable()) + CrLf;
    block += QStringLiteral("A= ") + PaddedFigure(fit.A) + between + QStringLiteral("B= ") +
             PaddedFigure(fit.B) + between + QStringLiteral("C= ") + Figure(fit.C) + CrLf;
    block += QStringLiteral("D= ") + PaddedFigure(fit.D) + between + QStringLiteral("R= ") +
             PaddedFigure(fit.R) + between + QStringLiteral("S= ") + Figure(fit.S) + CrLf;
    block += Texts::tr("%1拟合概率 T= %2").arg(errorBaselineText, PercentText(fit.T)) + CrLf;
    block += CrLf;
    return block;
}

// Serves both the fit and its later check, so that both work on identical settings. The vectors
// are passed on as pointers and must outlive the use of the result.
CurveFitRequest RankedFitRequest(const RankingRequest& request, int index)
{
    return {.index = index,
            .linearTerm = request.linearTerm,
            .n = request.n,
            .y = request.Y,
            .x = request.X,
            .lowerBranch = true,
            .errorBaseline = request.errorBaseline};
}

QString DataLine(const RankingRequest& request)
{
    // With swapped set, the names have already changed places and only the column numbers still
    // have to: yColumn = 2 and xColumn = 5 print column 5 beside yName and column 2 beside xName.
    const int firstColumn = request.swapped ? request.xColumn : request.yColumn;
    const int secondColumn = request.swapped ? request.yColumn : request.xColumn;
    // All the texts go into one arg() call, which replaces the markers in a single pass; in
    // chained calls a column name containing "%3" would itself be taken for a marker.
    return Texts::tr("Ｙ代表第%1列(%2)、Ｘ代表第%3列(%4)数据，每列 %5 行数据。")
        .arg(QString::number(firstColumn), TrimBlanks(request.yName), QString::number(secondColumn),
             TrimBlanks(request.xName), QString::number(request.n));
}

// The reference figures under their heading, two to a line and R with S on the last, so
// that no line runs beyond what the report panel shows.
QString ReferenceFigureLines(const AccuracyCheck& check, const QStringList& names)
{
    const QStringList figures = ReferenceFigures(check, names);
    const qsizetype coefficients = figures.size() - 2; // R and S come last
    QString lines = QStringLiteral("  ") + ReferenceFiguresHeading() + CrLf;
    const auto addLine = [&lines](const QStringList& pieces) {
        lines += QStringLiteral("    ") + pieces.join(QStringLiteral("  ")) + CrLf;
    };
    // The min keeps R off the coefficient lines: five figures leave three coefficients, so j = 0
    // takes two, j = 2 takes one, and R and S follow on a line of their own.
    for (qsizetype j = 0; j < coefficients; j += 2)
        addLine(figures.mid(j, std::min<qsizetype>(2, coefficients - j)));
    addLine(figures.mid(coefficients));
    return lines;
}

// The entry of the accuracy notes for fit i, or nothing when it has nothing to tell.
QString RankedFitNote(const RankingRequest& request, int i, const FitResult& fit,
                      const std::optional<CurveFitCheck>& check)
{
    // The empty result matters to CheckedRankingReport, which appends every note and writes the
    // heading only when the joined text is not empty.
    if (!check || !Tells(*check))
        return {};
    QString note = FunctionHeading(i) + CrLf;
    if (check->accuracy.warns)
        note += QStringLiteral("  ") + AccuracyWarningLine(check->accuracy) + CrLf +
                ReferenceFigureLines(check->accuracy, CurveParameterNames(i, request.linearTerm));
    if (check->branchesMixed)
        note += QStringLiteral("  ") + BranchNoteText(*check, fit.R) + CrLf;
    return note;
}

// "第03、27个函数" for the functions listed.
// "第01、05个函数"
QString FunctionList(const std::vector<int>& indices)
{
    QStringList numbers;
    for (int index : indices)
        numbers << Format(index, QStringLiteral("#00"));
    return Texts::tr("第%1个函数").arg(numbers.join(Texts::tr("、", "between the numbers of functions")));
}

// The heading of a block as FunctionHeading writes it in the language in use, its number
// caught: "^第(\d\d)个函数：".
QRegularExpression FunctionHeadingPattern()
{
    // The same translatable text as in FunctionHeading, so that the pattern fits a report written
    // in the language in use; the two must be changed together.
    const QString heading = Texts::tr("第%1个函数：%2");
    const qsizetype number = heading.indexOf(QStringLiteral("%1"));
    const qsizetype name = heading.indexOf(QStringLiteral("%2"));
    // Also true when %2 is missing, since name is then −1. The pattern returned matches no line,
    // so nothing gets marked.
    if (number < 0 || name < number)
        return QRegularExpression(QStringLiteral("^$."));
    // For the untranslated heading number is 1 and name is 7: left(1) gives "第", and mid(3, 4)
    // gives "个函数：", the text between the two markers.
    return QRegularExpression(u'^' + QRegularExpression::escape(heading.left(number)) +
                              QStringLiteral("(\\d\\d)") +
                              QRegularExpression::escape(heading.mid(number + 2, name - number - 2)));
}

} // namespace

std::vector<int> RankingOrder(const Vector& R)
{
    Vector keys = MakeVector(LastRanked);
    Vector companions = MakeVector(LastRanked);
    for (int i = FirstRanked; i <= LastRanked; ++i) {
        // A position that R does not reach counts as a failed fit, so a short vector still yields
        // an order of all the functions.
        At(keys, i) = static_cast<std::size_t>(i) < R.size() ? At(R, i) : -2.0;
        At(companions, i) = i;
    }
    // Sorts the keys in ascending order and moves each function number along with its R; reading
    // from the back then gives falling R.
    KeySort(keys, companions, FirstRanked, LastRanked);
    std::vector<int> order;
    for (int p = LastRanked; p >= FirstRanked; --p) {
        // The function numbers travel through the sort as doubles and are rounded back to integers
        // here.
        const auto index = static_cast<int>(std::lround(At(companions, p)));
        if (index >= FirstRanked && index <= LastRanked)
            order.push_back(index);
    }
    return order;
}

QString RankingReport(const RankingRequest& request, const RankedFitObserver& observe)
{
    QString text;
    text.reserve(12000);
    text += Texts::tr("      按函数逐项进行一元相关分析    ----   ") + CrLf + CrLf;
    text += DataLine(request) + CrLf + CrLf;

    // Keeps each block as first written, so that the second listing repeats it without fitting
    // again.
    std::array<QString, LastRanked + 1> blocks;
    Vector keys = MakeVector(LastRanked);
    // One object is used for all the fits, so an observer must take what it needs from it during
    // its call. Without an observer the fits are not asked for their workings.
    FitWorkings workings;
    for (int i = FirstRanked; i <= LastRanked; ++i) {
        const FitResult fit = FitCurveFunction(RankedFitRequest(request, i), observe ? &workings : nullptr);
        if (observe)
            observe(i, fit, workings);
        At(keys, i) = fit.R;
        At(blocks, i) = FunctionBlock(i, request.linearTerm, fit, request.errorBaselineText);
        text += At(blocks, i);
    }

    text += Texts::tr("********** 按相关系数(R)由大到小排列数据后，显示如下：**********") + CrLf + CrLf;
    for (const int index : RankingOrder(keys))
        text += At(blocks, index);

    text += Texts::tr("说明：Ｒ表示拟合相关系数，一般> 0.8 为高度相关，接近 1 时最优。") + CrLf;
    text += Texts::tr("　　　Ｓ表示拟合标准差，越小越好，须联系数据的平均值对比分析。") + CrLf + CrLf;
    text += Texts::tr("　　　----------------  End  ----------------  ") +
            Format(request.date, QStringLiteral("yyyy-mm-dd")) + CrLf;
    return text;
}

CheckedRanking CheckedRankingReport(const RankingRequest& request, RankingStatistics statistics)
{
    QString notes;
    CheckedRanking ranking;
    // Captures notes and ranking by reference, which holds because it is called only while
    // RankingReport runs below. The calls come in function order, and so ranking.fits is in that
    // order too.
    const RankedFitObserver review = [&](int i, const FitResult& fit, const FitWorkings& workings) {
        const CurveFitRequest fitRequest = RankedFitRequest(request, i);
        RankedFit ranked;
        ranked.index = i;
        ranked.fit = fit;
        std::optional<CurveFitCheck> check;
        if (statistics == RankingStatistics::On) {
            // One call gives both the accuracy check and the statistics record; without statistics
            // only the check is made and the record keeps its default state.
            ReviewedCurveFit reviewed =
                ReviewCurveFit(fitRequest, fit, CheckDepth::Screen, &workings, StatisticsDetail::Summary);
            check = std::move(reviewed.accuracy);
            ranked.statistics = std::move(reviewed.statistics);
        } else {
            check = CheckCurveFit(fitRequest, fit, CheckDepth::Screen, &workings);
        }
        // Without a check both flags stay false, so the fit is neither marked nor named in a
        // warning.
        ranked.branchesMixed = check && check->branchesMixed;
        ranked.untrusted = check && check->accuracy.warns;
        notes += RankedFitNote(request, i, fit, check);
        ranking.fits.push_back(std::move(ranked));
    };
    ranking.report = RankingReport(request, review);
    if (!notes.isEmpty())
        ranking.notes = CrLf + Texts::tr("【本程序附加的精度检查，不属于上面的报告】") + CrLf + notes;
    // Has to wait until RankingReport has returned, since the block compares all the fits.
    if (statistics == RankingStatistics::On)
        ranking.statistics = RankingStatisticsBlock(ranking.fits, request.linearTerm);
    return ranking;
}

QString RankingConfirmationQuestion()
{
    return Texts::tr(
        "当数据的行数超过几十行后，计算时间将逐渐增加，有可能从几分钟逐步增加到几十分钟。请你耐心等待！");
}

QString CheckedRanking::text(const RankingTextParts& parts) const
{
    // A part not asked for becomes an empty string, which leaves only the order to decide.
    const QString block = parts.statistics ? statistics : QString();
    const QString added = parts.notes ? notes : QString();
    if (parts.statisticsFirst)
        return block + report + added;
    return report + added + block;
}

std::vector<FlaggedLine> RankingFlaggedLines(const CheckedRanking& ranking)
{
    // An empty entry means that the function has no flag and its blocks are passed over.
    std::array<std::optional<RankingFlag>, LastRanked + 1> flags;
    for (const RankedFit& fit : ranking.fits) {
        if (fit.index < FirstRanked || fit.index > LastRanked)
            continue;
        if (fit.untrusted)
            At(flags, fit.index) = RankingFlag::Untrusted;
        else if (fit.branchesMixed)
            At(flags, fit.index) = RankingFlag::BranchesMixed;
    }
    std::vector<FlaggedLine> lines;
    // The line numbers count within the report alone; where text() puts the statistics block
    // first, they have to be shifted by the lines of that block.
    const QStringList reportLines = ranking.report.split(CrLf);
    constexpr int BlockLines = 4; // a block's empty fifth line is not marked
    const QRegularExpression heading = FunctionHeadingPattern();
    for (qsizetype k = 0; k < reportLines.size(); ++k) {
        const QRegularExpressionMatch match = heading.match(reportLines.at(k));
        if (!match.hasMatch())
            continue;
        const int index = match.captured(1).toInt();
        if (index < FirstRanked || index > LastRanked || !At(flags, index))
            continue;
        for (int l = 0; l < BlockLines && k + l < reportLines.size(); ++l)
            lines.push_back({static_cast<int>(k + l), *At(flags, index)});
    }
    return lines;
}

QStringList RankingWarningLines(const CheckedRanking& ranking)
{
    std::vector<int> untrusted;
    std::vector<int> mixed;
    for (const RankedFit& fit : ranking.fits) {
        if (fit.untrusted)
            untrusted.push_back(fit.index);
        // Tested independently of untrusted: a fit with both flags is named in both warnings,
        // although its lines in the report carry only one flag.
        if (fit.branchesMixed)
            mixed.push_back(fit.index);
    }
    QStringList lines;
    if (!untrusted.empty())
        lines << Texts::tr(
                     "精度警告：%1的拟合数值只保留不到 6 位有效数字，不可信；--accurate 列出稳定解法（QR "
                     "分解）的结果。")
                     .arg(FunctionList(untrusted));
    if (!mixed.empty())
        lines << Texts::tr(
                     "双值提示：%1的各点分别取了 ±√ 的较近一支，所列公式（取 + 号）的 R 与所示的不同；--"
                     "accurate 列出这些 R。")
                     .arg(FunctionList(mixed));
    return lines;
}

QString RankingElapsedText(double elapsedDays)
{
    // For example, 8.64 s is 0.0001 days and is shown as 10.000.
    return Texts::tr("算时：") + Format(elapsedDays * 100000, QStringLiteral("0.000"));
}

} // namespace tabulix

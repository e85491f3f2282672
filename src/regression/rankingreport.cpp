// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/rankingreport.h"

#include "core/crlf.h"
#include "core/curves.h"
#include "core/format.h"
#include "core/keysort.h"
#include "core/numbertext.h"
#include "regression/fitaccuracy.h"
#include "regression/onevariablefit.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace tabulix {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RankingReport)
};

constexpr int FirstRanked = 1;
constexpr int LastRanked = 28;

QString Figure(double v)
{
    return RoundedNumberText(v, 12);
}

// A figure left-aligned in a column of 20 characters.
QString PaddedFigure(double v)
{
    return Figure(v).leftJustified(20, QLatin1Char(' '));
}

QString FormulaText(int index, LinearTerm linearTerm, bool failed)
{
    QString formula;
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

// "第01个函数：线性函数"
QString FunctionHeading(int index)
{
    return Texts::tr("第%1个函数：%2")
        .arg(Format(index, QStringLiteral("#00")), ShownName(CurveCatalogue(index)));
}

QString FunctionBlock(int index, LinearTerm linearTerm, const FitResult& fit,
                      const QString& errorBaselineText)
{
    QString block;
    const QString between = Texts::tr("；", "between the figures of a line");
    block +=
        FunctionHeading(index) + QStringLiteral("  ") + FormulaText(index, linearTerm, !fit.usable()) + CrLf;
    block += QStringLiteral("A= ") + PaddedFigure(fit.A) + between + QStringLiteral("B= ") +
             PaddedFigure(fit.B) + between + QStringLiteral("C= ") + Figure(fit.C) + CrLf;
    block += QStringLiteral("D= ") + PaddedFigure(fit.D) + between + QStringLiteral("R= ") +
             PaddedFigure(fit.R) + between + QStringLiteral("S= ") + Figure(fit.S) + CrLf;
    block += Texts::tr("%1拟合概率 T= %2").arg(errorBaselineText, PercentText(fit.T)) + CrLf;
    block += CrLf;
    return block;
}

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
    const int firstColumn = request.swapped ? request.xColumn : request.yColumn;
    const int secondColumn = request.swapped ? request.yColumn : request.xColumn;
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
    for (qsizetype j = 0; j < coefficients; j += 2)
        addLine(figures.mid(j, std::min<qsizetype>(2, coefficients - j)));
    addLine(figures.mid(coefficients));
    return lines;
}

// The entry of the accuracy notes for fit i, or nothing when it has nothing to tell.
QString RankedFitNote(const RankingRequest& request, int i, const FitResult& fit, const FitWorkings& workings)
{
    const auto check = CheckCurveFit(RankedFitRequest(request, i), fit, CheckDepth::Screen, &workings);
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

} // namespace

QString RankingReport(const RankingRequest& request, const RankedFitObserver& observe)
{
    QString text;
    text.reserve(12000);
    text += Texts::tr("      按函数逐项进行一元相关分析    ----   ") + CrLf + CrLf;
    text += DataLine(request) + CrLf + CrLf;

    std::array<QString, LastRanked + 1> blocks;
    Vector keys = MakeVector(LastRanked);
    Vector companions = MakeVector(LastRanked);
    FitWorkings workings;
    for (int i = FirstRanked; i <= LastRanked; ++i) {
        const FitResult fit = FitCurveFunction(RankedFitRequest(request, i), observe ? &workings : nullptr);
        if (observe)
            observe(i, fit, workings);
        At(keys, i) = fit.R;
        At(companions, i) = i;
        At(blocks, i) = FunctionBlock(i, request.linearTerm, fit, request.errorBaselineText);
        text += At(blocks, i);
    }

    text += Texts::tr("********** 按相关系数(R)由大到小排列数据后，显示如下：**********") + CrLf + CrLf;
    KeySort(keys, companions, FirstRanked, LastRanked);
    for (int p = LastRanked; p >= FirstRanked; --p) {
        const auto index = static_cast<std::size_t>(std::lround(At(companions, p)));
        if (index >= FirstRanked && index <= LastRanked)
            text += blocks[index];
    }

    text += Texts::tr("说明：Ｒ表示拟合相关系数，一般> 0.8 为高度相关，接近 1 时最优。") + CrLf;
    text += Texts::tr("　　　Ｓ表示拟合标准差，越小越好，须联系数据的平均值对比分析。") + CrLf + CrLf;
    text += Texts::tr("　　　----------------  End  ----------------  ") +
            Format(request.date, QStringLiteral("yyyy-mm-dd")) + CrLf;
    return text;
}

CheckedRanking CheckedRankingReport(const RankingRequest& request)
{
    QString notes;
    const RankedFitObserver check = [&](int i, const FitResult& fit, const FitWorkings& workings) {
        notes += RankedFitNote(request, i, fit, workings);
    };
    CheckedRanking ranking;
    ranking.report = RankingReport(request, check);
    if (!notes.isEmpty())
        ranking.notes = CrLf + Texts::tr("【本程序附加的精度检查，不属于上面的报告】") + CrLf + notes;
    return ranking;
}

QString RankingConfirmationQuestion()
{
    return Texts::tr(
        "当数据的行数超过几十行后，计算时间将逐渐增加，有可能从几分钟逐步增加到几十分钟。请你耐心等待！");
}

QString RankingAccuracyWarningLine()
{
    return Texts::tr(
        "精度警告：有的函数的拟合数值不可信，或所列公式与拟合所用的分支不同；--accurate 列出这些函数。");
}

QString RankingElapsedText(double elapsedDays)
{
    return Texts::tr("算时：") + Format(elapsedDays * 100000, QStringLiteral("0.000"));
}

} // namespace tabulix

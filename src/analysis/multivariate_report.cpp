// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/multivariate.h"

#include "core/crlf.h"
#include "core/format.h"
#include "core/numbertext.h"
#include "workspace/textrules.h"

#include <algorithm>

namespace tabulix {

namespace {

// The combo boxes only offer kinds 0…34; anything else reads as the linear kind.
const TermKind& CatalogueKind(int kind)
{
    const auto& catalogue = TermKindCatalogue();
    return (kind >= 0 && kind < TermKindCount) ? At(catalogue, kind) : catalogue[0];
}

QString ColumnChoiceText(const MultivariateColumn& column)
{
    return QStringLiteral("[") + CatalogueKind(column.kind).name + QStringLiteral(",") +
           QString::number(column.option) + QStringLiteral("]");
}

bool AnyNonLinearKind(const MultivariateChoices& choices)
{
    return std::any_of(choices.columns.begin() + 1, choices.columns.end(),
                       [](const MultivariateColumn& column) { return column.used && column.kind != 0; });
}

} // namespace

QString MultivariateReport(const MultivariateWorkspace& workspace, const MultivariateChoices& choices,
                           const MultivariateRun& run, const BaselineSetting& baseline, const QDate& date)
{
    const int ycol = run.yColumn;
    const MultivariateColumn& y = At(choices.columns, ycol);
    const QString yName = TrimBlanks(At(workspace.names, ycol));

    QStringList lines;
    lines << (AnyNonLinearKind(choices) ? QStringLiteral("　　非线性多元相关分析报告　　")
                                        : QStringLiteral("　　多元线性相关分析报告　　")) +
                 QStringLiteral("  　<Tabulix>");
    lines << QString();
    lines << QStringLiteral("原始数据共：") + QString::number(workspace.columns) +
                 QStringLiteral(" 列 ；选定参与相关分析共：") + QString::number(run.terms + 1) +
                 QStringLiteral(" 列；每列有：") + QString::number(workspace.rows) +
                 QStringLiteral(" 行数据。");
    lines << QStringLiteral("选定第 ") + QString::number(ycol) + QStringLiteral(" 列(") + yName +
                 QStringLiteral(")") + ColumnChoiceText(y) + QStringLiteral("进行专题分析；共选定自变量：") +
                 QString::number(run.terms) + QStringLiteral(" 列。");

    QStringList entries;
    QStringList pieces;
    for (int t = 1; t <= run.terms; ++t) {
        const int j = At(run.columnMap, t);
        const MultivariateColumn& column = At(choices.columns, j);
        entries << QStringLiteral("X") + TwoDigits(j) + QStringLiteral("(") + At(workspace.names, j) +
                       QStringLiteral(")") + ColumnChoiceText(column) + QStringLiteral("； ");
        QString termText = CatalogueKind(column.kind).termText;
        termText.replace(QLatin1Char('X'), QStringLiteral("X") + TwoDigits(j));
        pieces << QStringLiteral("　+　") + RoundedNumberText(At(run.coefficients, t), 12) + termText;
    }
    lines << GatherLines(QStringLiteral("　"), entries, QStringLiteral("　"), ReportWidth);
    lines << QString();
    lines << QStringLiteral("相关分析拟合函数如下： ----- X") + TwoDigits(ycol) + QStringLiteral("(") +
                 yName + QStringLiteral(")") + ColumnChoiceText(y);
    lines << GatherLines(QStringLiteral("Y = ") + RoundedNumberText(run.coefficients[0], 12), pieces,
                         QString(), ReportWidth);
    lines << QString();
    lines << QStringLiteral("综合相关系数 R= ") + NumberText(run.R) + QStringLiteral("    判定为 ：") +
                 run.grade;
    lines << QStringLiteral("拟合标准差 S= ") + NumberText(run.S) + QStringLiteral(" ； Y原始平均值 = ") +
                 NumberText(run.meanY);
    lines << QStringLiteral("多元回归") + baseline.ErrorBaselineText + QStringLiteral("拟合概率 T= ") +
                 PercentText(run.T) + QStringLiteral("  (此数越接近100％越好)");
    lines << QString();
    lines << QString(15, QChar(0x3000)) + Format(date, QStringLiteral("yyyy-mm-dd"));
    return JoinCrLf(lines);
}

QStringList GatherLines(const QString& start, const QStringList& pieces, const QString& restart, int width)
{
    QStringList lines;
    QString line = start;
    for (const QString& piece : pieces) {
        if (DisplayWidth(line + piece) > width) {
            lines << line;
            line = restart;
        }
        line += piece;
    }
    lines << line;
    return lines;
}

} // namespace tabulix

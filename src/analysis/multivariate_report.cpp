// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/multivariate.h"

#include "core/crlf.h"
#include "core/format.h"
#include "core/numbertext.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

#include <algorithm>

namespace tabulix {

namespace {

// Writes the text report of a finished run, from the column choices, the workspace's names and the
// figures in the run. Each term gives one entry for the variable list and one piece of the fitted
// function; GatherLines then packs both lists into lines of limited display width. The run must be
// a successful one, since the Y column, the column map and the coefficients are read without a
// check.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MultivariateReport)
};

// The combo boxes only offer kinds 0…34; anything else reads as the linear kind.
const TermKind& CatalogueKind(int kind)
{
    const auto& catalogue = TermKindCatalogue();
    return (kind >= 0 && kind < TermKindCount) ? At(catalogue, kind) : catalogue[0];
}

QString ColumnChoiceText(const MultivariateColumn& column)
{
    return QStringLiteral("[") + ShownName(CatalogueKind(column.kind)) + QStringLiteral(",") +
           QString::number(column.option) + QStringLiteral("]");
}

bool AnyNonLinearKind(const MultivariateChoices& choices)
{
    // Starts at element 1 because element 0 is no column. The Y column counts too: a transformed Y
    // alone makes the report a nonlinear one.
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
    lines << (AnyNonLinearKind(choices) ? Texts::tr("　　非线性多元相关分析报告　　")
                                        : Texts::tr("　　多元线性相关分析报告　　")) +
                 QStringLiteral("  　<Tabulix>");
    lines << QString();
    // The Y column is not among the terms, hence the + 1 for the columns taking part.
    lines << Texts::tr("原始数据共：%1 列 ；选定参与相关分析共：%2 列；每列有：%3 行数据。")
                 .arg(QString::number(workspace.columns), QString::number(run.terms + 1),
                      QString::number(workspace.rows));
    lines << Texts::tr("选定第 %1 列(%2)%3进行专题分析；共选定自变量：%4 列。")
                 .arg(QString::number(ycol), yName, ColumnChoiceText(y), QString::number(run.terms));

    QStringList entries;
    QStringList pieces;
    for (int t = 1; t <= run.terms; ++t) {
        // Term numbers and column numbers differ as soon as Y or an unused column lies in between:
        // with Y in column 1 and columns 2, 3 and 5 used, term 3 is column 5 and takes
        // coefficients[3].
        const int j = At(run.columnMap, t);
        const MultivariateColumn& column = At(choices.columns, j);
        entries << QStringLiteral("X") + TwoDigits(j) + QStringLiteral("(") + At(workspace.names, j) +
                       QStringLiteral(")") + ColumnChoiceText(column) + Texts::tr("； ");
        QString termText = CatalogueKind(column.kind).termText;
        // Works on a copy, so the catalogue keeps its plain X. Every capital X in the text is
        // replaced, so a term that names X twice shows the column number in both places.
        termText.replace(QLatin1Char('X'), QStringLiteral("X") + TwoDigits(j));
        // The plus is part of the piece whatever the sign of the coefficient, and it moves with
        // its term when the line breaks.
        pieces << QStringLiteral("　+　") + RoundedNumberText(At(run.coefficients, t), 12) + termText;
    }
    lines << GatherLines(QStringLiteral("　"), entries, QStringLiteral("　"), ReportWidth);
    lines << QString();
    lines << Texts::tr("相关分析拟合函数如下： ----- X%1(%2)%3")
                 .arg(TwoDigits(ycol), yName, ColumnChoiceText(y));
    // The restart text is empty here because each piece already begins with its own blank and
    // plus.
    lines << GatherLines(QStringLiteral("Y = ") + RoundedNumberText(run.coefficients[0], 12), pieces,
                         QString(), ReportWidth);
    lines << QString();
    lines << Texts::tr("综合相关系数 R= %1    判定为 ：%2").arg(NumberText(run.R), run.grade);
    lines << Texts::tr("拟合标准差 S= %1 ； Y原始平均值 = %2").arg(NumberText(run.S), NumberText(run.meanY));
    lines << Texts::tr("多元回归%1拟合概率 T= %2  (此数越接近100％越好)")
                 .arg(baseline.ErrorBaselineText, PercentText(run.T));
    lines << QString();
    lines << QString(15, QChar(0x3000)) + Format(date, QStringLiteral("yyyy-mm-dd"));
    return JoinCrLf(lines);
}

QStringList GatherLines(const QString& start, const QStringList& pieces, const QString& restart, int width)
{
    QStringList lines;
    QString line = start;
    for (const QString& piece : pieces) {
        // Display width is measured instead of length because the texts mix Chinese and Latin
        // characters. With width 10, a start of width 4, a restart of width 1 and two pieces of
        // width 4, the first piece makes 8; the second would make 12, so the line is written out
        // and the next one has width 5. Pieces are never split: one wider than the limit gives an
        // overlong line.
        if (DisplayWidth(line + piece) > width) {
            lines << line;
            line = restart;
        }
        line += piece;
    }
    // The line still being gathered has not been written yet. Without pieces it is just the start
    // text, so the result has at least one line.
    lines << line;
    return lines;
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/statisticstexts.h"

#include "core/crlf.h"
#include "core/numbertext.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace tabulix {
namespace {

// Turns a fit's statistics record into the forms in which it leaves the program: aligned text,
// tab-separated text and JSON. CellsOf picks the figures of one parameter for both the table and
// the TSV; what differs is the number format, with Shown for reading, Exact for copying and Json
// for machines. A figure that could not be formed stays a missing optional up to that last step,
// where it becomes a dash, an empty field or null. AlignColumns works on any rows of cells and
// measures them by display width, not by character count.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StatisticsTexts)
};

const QString Missing = QStringLiteral("—");

QString Shown(const std::optional<double>& value)
{
    return value ? NumberText(*value) : Missing;
}

// All the digits a double holds, for the copy: it round-trips.
QString Exact(const std::optional<double>& value)
{
    return value ? QString::number(*value, 'g', 17) : QString();
}

QJsonValue Json(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString LevelText(ConfidenceLevel level)
{
    return QString::number(LevelPercent(level)) + u'%';
}

// One row of the parameter table before its numbers are formatted. CellsOf fills it by position,
// so the order of the fields matters there.
struct ParameterCells {
    QString name;
    std::optional<double> value, se, t, p, low, high;
};

// The interval is asked for once, so its two ends are both present or both missing.
ParameterCells CellsOf(const ParameterStatistics& parameter, ConfidenceLevel level)
{
    const std::optional<Interval> interval = parameter.interval(level);
    return {parameter.name,
            parameter.value,
            parameter.standardError,
            parameter.t,
            parameter.p,
            interval ? std::optional<double>(interval->low) : std::nullopt,
            interval ? std::optional<double>(interval->high) : std::nullopt};
}

// Characters that East Asian fonts and terminals show two columns wide.
bool IsWide(char32_t c)
{
    // U+303F lies inside a wide range but is itself a half-width character, hence the exception. √
    // (U+221A) lies in none of the ranges and counts one column here.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The columns a cell takes where the table is read. Chinese fonts give every character that
// GBK writes in two bytes (√, —, ±, ×) two columns, as DisplayWidth counts; Latin fonts give
// those one, and two only to the East Asian wide characters.
int CellWidth(const QString& cell)
{
    static const QString Gbk = QStringLiteral("GBK");
    // The translation chooses the way of counting. Without one, translate returns the source text
    // "GBK", so the untranslated program counts as Chinese fonts show.
    if (QCoreApplication::translate("StatisticsTexts", "GBK",
                                    "how aligned tables count columns: GBK as Chinese fonts show characters, "
                                    "Unicode as Latin fonts do") == Gbk)
        return DisplayWidth(cell);
    int width = 0;
    // Counting code points and not UTF-16 units keeps a character such as U+20000, stored as a
    // surrogate pair, at two columns instead of two separately judged halves.
    for (const char32_t c : cell.toUcs4())
        width += IsWide(c) ? 2 : 1;
    return width;
}

} // namespace

// Works in two passes, since no cell can be padded before the widest of its column is known. Rows
// may differ in length; a short row simply ends early.
QStringList AlignColumns(const std::vector<QStringList>& rows, const std::vector<bool>& rightAligned)
{
    std::vector<int> widths;
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            const auto column = static_cast<std::size_t>(c);
            // One new entry is enough, because c rises from 0 in each row and so is never more
            // than one past the end of widths.
            if (widths.size() <= column)
                widths.push_back(0);
            widths[column] = std::max(widths[column], CellWidth(row.at(c)));
        }
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const auto column = static_cast<std::size_t>(c);
            const QString& cell = row.at(c);
            // In a column 6 wide, a cell of two wide characters takes 4 columns and gets 2 blanks.
            const QString padding(std::max(0, widths[column] - CellWidth(cell)), u' ');
            // Columns past the end of rightAligned are left-aligned.
            const bool right = column < rightAligned.size() && rightAligned[column];
            if (c > 0)
                line += QStringLiteral("  ");
            if (right)
                line += padding + cell;
            else
                line += c == row.size() - 1 ? cell : cell + padding;
        }
        lines << line;
    }
    return lines;
}

QStringList StatisticsTableHeadings(ConfidenceLevel level)
{
    const QString percent = LevelText(level);
    // Seven headings in the order in which StatisticsTableRows and StatisticsTsv write the cells;
    // a change here has to be made in both of them.
    return {Texts::tr("参数"),
            Texts::tr("数值"),
            Texts::tr("标准误"),
            Texts::tr("t 值"),
            Texts::tr("p 值"),
            Texts::tr("%1 置信下限").arg(percent),
            Texts::tr("%1 置信上限").arg(percent)};
}

std::vector<QStringList> StatisticsTableRows(const FitStatistics& statistics, ConfidenceLevel level)
{
    std::vector<QStringList> rows;
    for (const ParameterStatistics& parameter : statistics.parameters) {
        const ParameterCells c = CellsOf(parameter, level);
        rows.push_back(
            {c.name, Shown(c.value), Shown(c.se), Shown(c.t), Shown(c.p), Shown(c.low), Shown(c.high)});
    }
    return rows;
}

QStringList StatisticsFigureLines(const FitStatistics& s)
{
    QStringList lines;
    // A record without a solution gives only its n here, but the notes and the reasons below are
    // still printed.
    if (!s.solved()) {
        lines << Texts::tr("n = %1，没有统计记录。").arg(s.n);
    } else {
        QString counts = Texts::tr("n = %1，参数 p = %2，剩余自由度 = %3")
                             .arg(s.n)
                             .arg(s.parameterCount)
                             .arg(s.degreesOfFreedom);
        // Added only for a singular term matrix, where the parameter count alone would hide that
        // fewer terms are independent.
        if (s.rank < s.parameterCount)
            counts += Texts::tr("（项矩阵的秩只有 %1）").arg(s.rank);
        lines << counts;
        lines << Texts::tr("残差平方和 RSS = %1，残差标准差 σ = %2").arg(Shown(s.rss), Shown(s.residualSd));
        lines << Texts::tr("R² = %1，调整 R² = %2").arg(Shown(s.rSquared), Shown(s.adjustedRSquared));
        // Each arg call fills the lowest-numbered marker still left, so the calls have to follow
        // the order %1 to %4.
        lines << Texts::tr("F = %1（自由度 %2 和 %3），F 的 p 值 = %4")
                     .arg(Shown(s.fStatistic))
                     .arg(s.fNumeratorDf)
                     .arg(s.fDenominatorDf)
                     .arg(Shown(s.fP));
        // The four texts fill %1 to %4 in one call, which leaves %5 for the number that follows.
        lines << Texts::tr(
                     "对数似然 lnL = %1，AIC = %2，AICc = %3，BIC = %4（k = %5：参数个数加 1，σ 计在内）")
                     .arg(Shown(s.logLikelihood), Shown(s.aic), Shown(s.aicc), Shown(s.bic))
                     .arg(s.informationParameters);
    }
    for (const QString& note : s.notes)
        lines << Texts::tr("说明：") + note;
    // The band is no figure of the table; the picture that draws it says where it cannot.
    for (const UnformedFigure& unformed : s.unformed)
        if (unformed.figure != StatisticsFigure::Band)
            lines << Texts::tr("无法形成 %1：%2").arg(FigureLabel(unformed.figure), unformed.reason);
    return lines;
}

QString StatisticsHeading(ConfidenceLevel level)
{
    return Texts::tr("【本程序附加的统计详情，置信水平 %1】").arg(LevelText(level));
}

QString NoStatisticsForHandSetParameters()
{
    return Texts::tr("没有统计记录：手动设定的参数不是拟合的结果。");
}

QString NoStatisticsWithoutTerms()
{
    return Texts::tr("没有统计记录：没有可以拟合的项。");
}

// The rows are built apart from the headings so that a record without parameters leaves the table
// out altogether, headings included.
QString StatisticsText(const FitStatistics& statistics, ConfidenceLevel level)
{
    QStringList lines{QString(), StatisticsHeading(level)};
    std::vector<QStringList> table{StatisticsTableHeadings(level)};
    const std::vector<QStringList> rows = StatisticsTableRows(statistics, level);
    table.insert(table.end(), rows.begin(), rows.end());
    // The parameter names are left-aligned and the numbers right-aligned.
    if (!rows.empty())
        lines << AlignColumns(table, {false, true, true, true, true, true, true});
    lines << StatisticsFigureLines(statistics);
    return JoinCrLf(lines);
}

// Numbers go through Exact, so a pasted value reads back as the same double. The block of
// parameters and the block of figures are parted by an empty line.
QString StatisticsTsv(const FitStatistics& s, ConfidenceLevel level)
{
    QStringList lines{StatisticsTableHeadings(level).join(u'\t')};
    for (const ParameterStatistics& parameter : s.parameters) {
        const ParameterCells c = CellsOf(parameter, level);
        lines << QStringList{c.name,     Exact(c.value), Exact(c.se),  Exact(c.t),
                             Exact(c.p), Exact(c.low),   Exact(c.high)}
                     .join(u'\t');
    }
    lines << QString();
    // A missing figure keeps its name and TAB with an empty field behind them, so the line still
    // has two fields.
    const auto figure = [&lines](const QString& name, const std::optional<double>& value) {
        lines << name + u'\t' + Exact(value);
    };
    lines << QStringLiteral("n\t%1").arg(s.n) << QStringLiteral("p\t%1").arg(s.parameterCount)
          << Texts::tr("剩余自由度\t%1").arg(s.degreesOfFreedom);
    figure(QStringLiteral("RSS"), s.rss);
    figure(Texts::tr("残差标准差"), s.residualSd);
    figure(QStringLiteral("R²"), s.rSquared);
    figure(Texts::tr("调整 R²"), s.adjustedRSquared);
    figure(QStringLiteral("F"), s.fStatistic);
    figure(Texts::tr("F 的 p 值"), s.fP);
    figure(QStringLiteral("lnL"), s.logLikelihood);
    figure(QStringLiteral("AIC"), s.aic);
    figure(QStringLiteral("AICc"), s.aicc);
    figure(QStringLiteral("BIC"), s.bic);
    for (const QString& note : s.notes)
        lines << Texts::tr("说明") + u'\t' + note;
    for (const UnformedFigure& unformed : s.unformed)
        if (unformed.figure != StatisticsFigure::Band)
            lines << Texts::tr("无法形成 %1").arg(FigureLabel(unformed.figure)) + u'\t' + unformed.reason;
    // The join puts LF between the lines only; the one added here ends the last line as well.
    return lines.join(u'\n') + u'\n';
}

// Missing figures are written as null and keep their keys, so a reader finds the same keys in each
// record. QJsonObject sorts its keys, so the order of insertion does not show in the output.
QJsonObject StatisticsJson(const FitStatistics& s)
{
    QJsonArray parameters;
    for (const ParameterStatistics& parameter : s.parameters) {
        QJsonObject intervals;
        // Unlike the table and the TSV, which show one level, this writes an interval for each of
        // ConfidenceLevels, keyed by its percentage as text: "95" for 95 percent. The value is the
        // pair low, high, or null.
        for (ConfidenceLevel level : ConfidenceLevels) {
            const std::optional<Interval> interval = parameter.interval(level);
            intervals.insert(QString::number(LevelPercent(level)),
                             interval ? QJsonValue(QJsonArray{interval->low, interval->high})
                                      : QJsonValue(QJsonValue::Null));
        }
        parameters.append(QJsonObject{{QStringLiteral("name"), parameter.name},
                                      {QStringLiteral("value"), parameter.value},
                                      {QStringLiteral("se"), Json(parameter.standardError)},
                                      {QStringLiteral("t"), Json(parameter.t)},
                                      {QStringLiteral("p"), Json(parameter.p)},
                                      {QStringLiteral("ci"), intervals}});
    }
    QJsonArray residuals;
    for (double e : s.residuals)
        residuals.append(e);
    QJsonArray leverages;
    for (double h : s.leverages)
        leverages.append(h);
    QJsonArray standardised;
    // A residual that could not be standardised is written as null and keeps its place, so the
    // positions after it do not shift.
    for (const std::optional<double>& r : s.standardisedResiduals)
        standardised.append(Json(r));
    QJsonArray unformed;
    // The band is listed here too, although the text and the TSV leave it out.
    for (const UnformedFigure& figure : s.unformed)
        unformed.append(QJsonObject{{QStringLiteral("figure"), FigureKey(figure.figure)},
                                    {QStringLiteral("reason"), figure.reason}});
    return QJsonObject{
        {QStringLiteral("n"), s.n},
        {QStringLiteral("parameterCount"), s.parameterCount},
        {QStringLiteral("rank"), s.rank},
        {QStringLiteral("degreesOfFreedom"), s.degreesOfFreedom},
        {QStringLiteral("hasConstant"), s.hasConstant},
        {QStringLiteral("parameters"), parameters},
        {QStringLiteral("rss"), Json(s.rss)},
        {QStringLiteral("residualSd"), Json(s.residualSd)},
        {QStringLiteral("rSquared"), Json(s.rSquared)},
        {QStringLiteral("adjustedRSquared"), Json(s.adjustedRSquared)},
        {QStringLiteral("f"), Json(s.fStatistic)},
        {QStringLiteral("fDf"), QJsonArray{s.fNumeratorDf, s.fDenominatorDf}},
        {QStringLiteral("fP"), Json(s.fP)},
        {QStringLiteral("logLikelihood"), Json(s.logLikelihood)},
        {QStringLiteral("informationParameters"), s.informationParameters},
        {QStringLiteral("aic"), Json(s.aic)},
        {QStringLiteral("aicc"), Json(s.aicc)},
        {QStringLiteral("bic"), Json(s.bic)},
        {QStringLiteral("residuals"), residuals},
        {QStringLiteral("leverages"), leverages},
        {QStringLiteral("standardisedResiduals"), standardised},
        {QStringLiteral("unformed"), unformed},
        {QStringLiteral("notes"), QJsonArray::fromStringList(s.notes)},
    };
}

} // namespace tabulix

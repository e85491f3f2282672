// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/nlreport.h"

#include "core/crlf.h"
#include "core/numbertext.h"
#include "regression/statisticstexts.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace tabulix {

namespace {

// Writes one nonlinear fit as a text report and as a JSON record. Both go through the parameters
// with an index j into the run's parallel lists of names, starts, fixed flags and values. The
// statistics cover the free parameters alone, so a second index k follows them and moves on only
// when a free parameter takes its entry. A run without a fit still gives a report and a record,
// with no parameter figures in either. WeightDescription, StatusKey and NonlinearOutcomeLine put
// the choices and the outcome into words.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NonlinearReport)
};

const QString Missing = QStringLiteral("—");

QJsonValue Json(const std::optional<double>& value)
{
    // An absent figure is written as null, which keeps it apart from a real zero.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString ColumnText(const QString& name, int column)
{
    // Real columns have numbers from 1; zero or less means that the row number served as the
    // variable.
    return column > 0 ? Texts::tr("%1（第 %2 列）").arg(name).arg(column) : Texts::tr("行号 N");
}

QString DataLine(const NonlinearData& data, const NonlinearRun& run)
{
    QStringList xs;
    for (std::size_t k = 0; k < data.xColumns.size(); ++k) {
        // A single column is labelled "X", several are labelled "x1", "x2" and so on, k being
        // counted from 0.
        const QString label =
            data.xColumns.size() == 1 ? QStringLiteral("X") : QStringLiteral("x%1").arg(k + 1);
        xs << label + QStringLiteral(" = ") +
                  ColumnText(data.xNames.value(static_cast<qsizetype>(k)), data.xColumns[k]);
    }
    return Texts::tr("数据：Y = %1，%2，n = %3")
        .arg(ColumnText(data.yName, data.yColumn), xs.join(Texts::tr("，", "between the items of a list")))
        .arg(run.n);
}

QString StartsLine(const NonlinearRun& run)
{
    QStringList starts;
    for (std::size_t j = 0; j < run.starts.size(); ++j) {
        // Fixed is tested first, so a fixed parameter is shown as fixed even when its start was
        // also typed.
        const QString how = run.fixed[j]         ? Texts::tr("固定")
                            : run.typedStarts[j] ? Texts::tr("输入")
                                                 : Texts::tr("自动");
        starts << Texts::tr("%1 = %2（%3）")
                      .arg(run.parameterNames[static_cast<qsizetype>(j)], NumberText(run.starts[j]), how);
    }
    return Texts::tr("初值：") + starts.join(Texts::tr("，", "between the items of a list"));
}

// The statistics table of the fitted parameters, with a line for each fixed one in its place.
QStringList TableLines(const NonlinearRun& run)
{
    std::vector<QStringList> rows{StatisticsTableHeadings(run.level)};
    const std::vector<QStringList> fitted = StatisticsTableRows(run.statistics, run.level);
    std::size_t k = 0;
    for (std::size_t j = 0; j < run.starts.size(); ++j) {
        // With a and c free and b fixed, the rows are fitted[0], the line for b, then fitted[1].
        // The line for b fills all seven columns with dashes where a fixed value has no statistic.
        // If the statistics hold fewer rows than there are free parameters, the surplus parameters
        // get no line.
        if (run.fixed[j])
            rows.push_back({run.parameterNames[static_cast<qsizetype>(j)], NumberText(run.fit.values[j]),
                            Texts::tr("（固定）"), Missing, Missing, Missing, Missing});
        else if (k < fitted.size())
            rows.push_back(fitted[k++]);
    }
    return AlignColumns(rows, {false, true, true, true, true, true, true});
}

} // namespace

QString WeightDescription(const NonlinearData& data, WeightMode mode)
{
    switch (mode) {
    case WeightMode::None:
        return Texts::tr("不加权（默认）");
    case WeightMode::InverseY:
        return Texts::tr("1/y");
    // Only this mode reads the sigma column, so the other two can be described without one.
    case WeightMode::Sigma:
        return Texts::tr("1/σ²（σ 取 %1）").arg(ColumnText(data.sigmaName, data.sigmaColumn));
    }
    return {};
}

QString StatusKey(const NonlinearRun& run)
{
    // Tested before the status, so a run that produced no fit reads "failed" whatever its status
    // field holds. The keys are left untranslated, unlike the outcome line.
    if (!run.fitted())
        return QStringLiteral("failed");
    switch (run.fit.status) {
    case NonlinearStatus::Converged:
        return QStringLiteral("converged");
    case NonlinearStatus::NotConverged:
        return QStringLiteral("notConverged");
    case NonlinearStatus::Cancelled:
        return QStringLiteral("cancelled");
    case NonlinearStatus::Failed:
        break;
    }
    return QStringLiteral("failed");
}

QString NonlinearOutcomeLine(const NonlinearRun& run)
{
    // A message on the run takes precedence; the solver's own reason is used only when there is
    // none.
    if (!run.fitted())
        return Texts::tr("没有拟合：%1").arg(run.message ? run.message->text : run.fit.reason);
    const QString iterations = Texts::tr("迭代 %1 次。").arg(run.fit.iterations);
    switch (run.fit.status) {
    case NonlinearStatus::Converged:
        return Texts::tr("已收敛：%1").arg(run.fit.reason) + iterations;
    case NonlinearStatus::NotConverged:
        return Texts::tr("未收敛：%1").arg(run.fit.reason) + iterations;
    // The solver's reason is left out here, but the iteration count still follows.
    case NonlinearStatus::Cancelled:
        return Texts::tr("已取消：以下是取消前找到的最好的点。") + iterations;
    case NonlinearStatus::Failed:
        break;
    }
    return {};
}

QString NonlinearReportText(const NonlinearData& data, const NonlinearRun& run)
{
    QStringList lines{Texts::tr("【非线性拟合（本程序附加）】")};
    lines << Texts::tr("模型：%1　y = %2").arg(run.modelTitle, run.formula);
    lines << DataLine(data, run);
    lines << Texts::tr("权重：%1").arg(WeightDescription(data, run.weights));
    // A run that stopped before it had starting values has none to list, so the line is omitted.
    if (!run.starts.empty())
        lines << StartsLine(run);
    lines << Texts::tr("结果：") + NonlinearOutcomeLine(run);
    // The table reads fit.values for fixed parameters, so it is built only for a fitted run.
    if (run.fitted())
        lines << QString() << TableLines(run) << QString() << StatisticsFigureLines(run.statistics);
    return JoinCrLf(lines);
}

QJsonObject NonlinearJson(const NonlinearData& data, const NonlinearRun& run)
{
    const FitStatistics& s = run.statistics;
    QJsonArray parameters;
    std::size_t k = 0;
    // The fitted() test in the condition gives an unfitted run an empty parameter array and keeps
    // the loop from reading values that may not be there.
    for (std::size_t j = 0; j < run.starts.size() && run.fitted(); ++j) {
        QJsonObject parameter{{QStringLiteral("name"), run.parameterNames[static_cast<qsizetype>(j)]},
                              {QStringLiteral("value"), run.fit.values[j]},
                              {QStringLiteral("start"), run.starts[j]},
                              {QStringLiteral("startTyped"), static_cast<bool>(run.typedStarts[j])},
                              {QStringLiteral("fixed"), static_cast<bool>(run.fixed[j])}};
        std::optional<double> se, t, p;
        std::optional<Interval> interval;
        // For a fixed parameter, or one beyond the end of the statistics, the four optionals stay
        // empty and k does not move. The keys se, t, p and ci are then still written, as null.
        if (!run.fixed[j] && k < s.parameters.size()) {
            const ParameterStatistics& statistics = s.parameters[k++];
            se = statistics.standardError;
            t = statistics.t;
            p = statistics.p;
            // The interval is formed at the run's confidence level, the one written below as
            // "level".
            interval = statistics.interval(run.level);
        }
        parameter.insert(QStringLiteral("se"), Json(se));
        parameter.insert(QStringLiteral("t"), Json(t));
        parameter.insert(QStringLiteral("p"), Json(p));
        // The interval is a pair in the order low, high, or a single null rather than a pair of
        // nulls.
        parameter.insert(QStringLiteral("ci"), interval
                                                   ? QJsonValue(QJsonArray{interval->low, interval->high})
                                                   : QJsonValue(QJsonValue::Null));
        parameters.append(parameter);
    }
    QJsonArray xColumns;
    for (std::size_t c = 0; c < data.xColumns.size(); ++c)
        xColumns.append(QJsonObject{{QStringLiteral("column"), data.xColumns[c]},
                                    {QStringLiteral("name"), data.xNames.value(static_cast<qsizetype>(c))}});
    // These are the same three words that ComparisonJson writes, so a change to one has to be made
    // in both.
    const QString weights = run.weights == WeightMode::None       ? QStringLiteral("none")
                            : run.weights == WeightMode::InverseY ? QStringLiteral("y")
                                                                  : QStringLiteral("sigma");
    // An empty model name is written as null, and the statistics are null as a whole when nothing
    // was fitted.
    QJsonObject record{
        {QStringLiteral("model"),
         run.modelName.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(run.modelName)},
        {QStringLiteral("formula"), run.formula},
        {QStringLiteral("y"),
         QJsonObject{{QStringLiteral("column"), data.yColumn}, {QStringLiteral("name"), data.yName}}},
        {QStringLiteral("x"), xColumns},
        {QStringLiteral("n"), run.n},
        {QStringLiteral("weights"), weights},
        {QStringLiteral("level"), LevelPercent(run.level)},
        {QStringLiteral("status"), StatusKey(run)},
        {QStringLiteral("converged"), run.converged()},
        {QStringLiteral("reason"), run.fitted() ? run.fit.reason : QString()},
        {QStringLiteral("iterations"), run.fit.iterations},
        {QStringLiteral("parameters"), parameters},
        {QStringLiteral("rss"), Json(s.rss)},
        {QStringLiteral("undetermined"), QJsonArray::fromStringList(run.fit.undetermined)},
        {QStringLiteral("statistics"),
         run.fitted() ? QJsonValue(StatisticsJson(s)) : QJsonValue(QJsonValue::Null)},
    };
    // The key exists only with sigma weights; its absence means that no sigma column was used.
    if (run.weights == WeightMode::Sigma)
        record.insert(QStringLiteral("sigmaColumn"), data.sigmaColumn);
    return record;
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/nlreport.h"

#include "core/crlf.h"
#include "core/numbertext.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace tabulix {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("NonlinearReport", text);
}

const QString Missing = QStringLiteral("—");

QString Shown(const std::optional<double>& value)
{
    return value ? NumberText(*value) : Missing;
}

QString Exact(const std::optional<double>& value)
{
    return value ? QString::number(*value, 'g', 17) : QString();
}

QJsonValue Json(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString ColumnText(const QString& name, int column)
{
    return column > 0 ? Tr("%1（第 %2 列）").arg(name).arg(column) : Tr("行号 N");
}

QString DataLine(const NonlinearData& data, const NonlinearRun& run)
{
    QStringList xs;
    for (std::size_t k = 0; k < data.xColumns.size(); ++k) {
        const QString label =
            data.xColumns.size() == 1 ? QStringLiteral("X") : QStringLiteral("x%1").arg(k + 1);
        xs << label + QStringLiteral(" = ") +
                  ColumnText(data.xNames.value(static_cast<qsizetype>(k)), data.xColumns[k]);
    }
    return Tr("数据：Y = %1，%2，n = %3")
        .arg(ColumnText(data.yName, data.yColumn), xs.join(QStringLiteral("，")))
        .arg(run.n);
}

QString StartsLine(const NonlinearRun& run)
{
    QStringList starts;
    for (std::size_t j = 0; j < run.starts.size(); ++j) {
        const QString how = run.fixed[j] ? Tr("固定") : run.typedStarts[j] ? Tr("输入") : Tr("自动");
        starts << QStringLiteral("%1 = %2（%3）")
                      .arg(run.parameterNames[static_cast<qsizetype>(j)], NumberText(run.starts[j]), how);
    }
    return Tr("初值：") + starts.join(QStringLiteral("，"));
}

QString LevelText(ConfidenceLevel level)
{
    return QString::number(LevelPercent(level)) + u'%';
}

QStringList TableLines(const NonlinearRun& run)
{
    const FitStatistics& s = run.statistics;
    const QString percent = LevelText(run.level);
    std::vector<QStringList> rows{{Tr("参数"), Tr("数值"), Tr("标准误"), Tr("t 值"), Tr("p 值"),
                                   Tr("%1 置信下限").arg(percent), Tr("%1 置信上限").arg(percent)}};
    std::size_t k = 0;
    for (std::size_t j = 0; j < run.starts.size(); ++j) {
        const QString name = run.parameterNames[static_cast<qsizetype>(j)];
        if (run.fixed[j]) {
            rows.push_back(
                {name, NumberText(run.fit.values[j]), Tr("（固定）"), Missing, Missing, Missing, Missing});
            continue;
        }
        if (k >= s.parameters.size())
            break;
        const ParameterStatistics& parameter = s.parameters[k++];
        const std::optional<Interval> interval = parameter.interval(run.level);
        rows.push_back({name, NumberText(parameter.value), Shown(parameter.standardError), Shown(parameter.t),
                        Shown(parameter.p), interval ? NumberText(interval->low) : Missing,
                        interval ? NumberText(interval->high) : Missing});
    }
    return AlignedColumns(rows, {false, true, true, true, true, true, true});
}

QStringList FigureLines(const NonlinearRun& run)
{
    const FitStatistics& s = run.statistics;
    QStringList lines;
    lines << Tr("n = %1，拟合的参数 p = %2，剩余自由度 = %3")
                 .arg(s.n)
                 .arg(s.parameterCount)
                 .arg(s.degreesOfFreedom);
    lines << Tr("残差平方和 RSS = %1，残差标准差 σ = %2").arg(Shown(s.rss), Shown(s.residualSd));
    lines << Tr("R² = %1，调整 R² = %2").arg(Shown(s.rSquared), Shown(s.adjustedRSquared));
    lines << Tr("对数似然 lnL = %1，AIC = %2，AICc = %3，BIC = %4（k = %5：参数个数加 1，σ 计在内）")
                 .arg(Shown(s.logLikelihood), Shown(s.aic), Shown(s.aicc), Shown(s.bic))
                 .arg(s.informationParameters);
    if (!run.fit.undetermined.isEmpty())
        lines << Tr("不能确定的参数：%1").arg(run.fit.undetermined.join(QStringLiteral("、")));
    for (const QString& note : s.notes)
        lines << Tr("说明：") + note;
    // The F test is that of a linear model; a nonlinear report does not show it.
    for (const UnformedFigure& unformed : s.unformed)
        if (unformed.figure != StatisticsFigure::FStatistic && unformed.figure != StatisticsFigure::FPValue)
            lines << Tr("无法形成 %1：%2").arg(FigureLabel(unformed.figure), unformed.reason);
    return lines;
}

} // namespace

QStringList AlignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& rightAligned)
{
    std::vector<int> widths;
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            const auto column = static_cast<std::size_t>(c);
            if (widths.size() <= column)
                widths.push_back(0);
            widths[column] = std::max(widths[column], DisplayWidth(row[c]));
        }
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const auto column = static_cast<std::size_t>(c);
            const QString padding(std::max(0, widths[column] - DisplayWidth(row[c])), u' ');
            const bool right = column < rightAligned.size() && rightAligned[column];
            if (c > 0)
                line += QStringLiteral("  ");
            if (right)
                line += padding + row[c];
            else
                line += c == row.size() - 1 ? row[c] : row[c] + padding;
        }
        lines << line;
    }
    return lines;
}

QString WeightDescription(const NonlinearData& data, WeightMode mode)
{
    switch (mode) {
    case WeightMode::None:
        return Tr("不加权（默认）");
    case WeightMode::InverseY:
        return Tr("1/y");
    case WeightMode::Sigma:
        return Tr("1/σ²（σ 取 %1）").arg(ColumnText(data.sigmaName, data.sigmaColumn));
    }
    return {};
}

QString StatusKey(const NonlinearRun& run)
{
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
    if (!run.fitted())
        return Tr("没有拟合：%1").arg(run.message ? run.message->text : run.fit.reason);
    const QString iterations = Tr("迭代 %1 次。").arg(run.fit.iterations);
    switch (run.fit.status) {
    case NonlinearStatus::Converged:
        return Tr("已收敛：%1").arg(run.fit.reason) + iterations;
    case NonlinearStatus::NotConverged:
        return Tr("未收敛：%1").arg(run.fit.reason) + iterations;
    case NonlinearStatus::Cancelled:
        return Tr("已取消：以下是取消前找到的最好的点。") + iterations;
    case NonlinearStatus::Failed:
        break;
    }
    return {};
}

QString NonlinearReportText(const NonlinearData& data, const NonlinearRun& run)
{
    QStringList lines{Tr("【非线性拟合（本程序附加）】")};
    lines << Tr("模型：%1　y = %2").arg(run.modelTitle, run.formula);
    lines << DataLine(data, run);
    lines << Tr("权重：%1").arg(WeightDescription(data, run.weights));
    if (!run.starts.empty())
        lines << StartsLine(run);
    lines << Tr("结果：") + NonlinearOutcomeLine(run);
    if (run.fitted()) {
        lines << QString() << TableLines(run) << QString();
        lines << FigureLines(run);
    }
    return JoinCrLf(lines);
}

QJsonObject NonlinearJson(const NonlinearData& data, const NonlinearRun& run)
{
    const FitStatistics& s = run.statistics;
    QJsonArray parameters;
    std::size_t k = 0;
    for (std::size_t j = 0; j < run.starts.size() && run.fitted(); ++j) {
        QJsonObject parameter{{QStringLiteral("name"), run.parameterNames[static_cast<qsizetype>(j)]},
                              {QStringLiteral("value"), run.fit.values[j]},
                              {QStringLiteral("start"), run.starts[j]},
                              {QStringLiteral("startTyped"), static_cast<bool>(run.typedStarts[j])},
                              {QStringLiteral("fixed"), static_cast<bool>(run.fixed[j])}};
        std::optional<double> se, t, p;
        std::optional<Interval> interval;
        if (!run.fixed[j] && k < s.parameters.size()) {
            const ParameterStatistics& statistics = s.parameters[k++];
            se = statistics.standardError;
            t = statistics.t;
            p = statistics.p;
            interval = statistics.interval(run.level);
        }
        parameter.insert(QStringLiteral("se"), Json(se));
        parameter.insert(QStringLiteral("t"), Json(t));
        parameter.insert(QStringLiteral("p"), Json(p));
        parameter.insert(QStringLiteral("ci"), interval
                                                   ? QJsonValue(QJsonArray{interval->low, interval->high})
                                                   : QJsonValue(QJsonValue::Null));
        parameters.append(parameter);
    }
    QJsonArray xColumns;
    for (std::size_t c = 0; c < data.xColumns.size(); ++c)
        xColumns.append(QJsonObject{{QStringLiteral("column"), data.xColumns[c]},
                                    {QStringLiteral("name"), data.xNames.value(static_cast<qsizetype>(c))}});
    QJsonArray residuals;
    for (double e : s.residuals)
        residuals.append(e);
    QJsonArray unformed;
    for (const UnformedFigure& figure : s.unformed)
        if (figure.figure != StatisticsFigure::FStatistic && figure.figure != StatisticsFigure::FPValue)
            unformed.append(QJsonObject{{QStringLiteral("figure"), FigureKey(figure.figure)},
                                        {QStringLiteral("reason"), figure.reason}});
    const QString weights = run.weights == WeightMode::None       ? QStringLiteral("none")
                            : run.weights == WeightMode::InverseY ? QStringLiteral("y")
                                                                  : QStringLiteral("sigma");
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
        {QStringLiteral("message"), run.message ? run.message->text : QString()},
        {QStringLiteral("iterations"), run.fit.iterations},
        {QStringLiteral("parameters"), parameters},
        {QStringLiteral("rank"), s.rank},
        {QStringLiteral("degreesOfFreedom"), s.degreesOfFreedom},
        {QStringLiteral("rss"), Json(s.rss)},
        {QStringLiteral("residualSd"), Json(s.residualSd)},
        {QStringLiteral("rSquared"), Json(s.rSquared)},
        {QStringLiteral("adjustedRSquared"), Json(s.adjustedRSquared)},
        {QStringLiteral("logLikelihood"), Json(s.logLikelihood)},
        {QStringLiteral("aic"), Json(s.aic)},
        {QStringLiteral("aicc"), Json(s.aicc)},
        {QStringLiteral("bic"), Json(s.bic)},
        {QStringLiteral("undetermined"), QJsonArray::fromStringList(run.fit.undetermined)},
        {QStringLiteral("residuals"), residuals},
        {QStringLiteral("unformed"), unformed},
        {QStringLiteral("notes"), QJsonArray::fromStringList(s.notes)},
    };
    if (run.weights == WeightMode::Sigma)
        record.insert(QStringLiteral("sigmaColumn"), data.sigmaColumn);
    return record;
}

QString NonlinearTsv(const NonlinearRun& run)
{
    const FitStatistics& s = run.statistics;
    const QString percent = LevelText(run.level);
    QStringList lines{QStringList{Tr("参数"), Tr("数值"), Tr("标准误"), Tr("t 值"), Tr("p 值"),
                                  Tr("%1 置信下限").arg(percent), Tr("%1 置信上限").arg(percent), Tr("固定")}
                          .join(u'\t')};
    std::size_t k = 0;
    for (std::size_t j = 0; j < run.starts.size() && run.fitted(); ++j) {
        QStringList cells{run.parameterNames[static_cast<qsizetype>(j)], Exact(run.fit.values[j])};
        if (run.fixed[j] || k >= s.parameters.size()) {
            cells << QString() << QString() << QString() << QString() << QString() << QStringLiteral("1");
        } else {
            const ParameterStatistics& parameter = s.parameters[k++];
            const std::optional<Interval> interval = parameter.interval(run.level);
            cells << Exact(parameter.standardError) << Exact(parameter.t) << Exact(parameter.p)
                  << (interval ? Exact(interval->low) : QString())
                  << (interval ? Exact(interval->high) : QString()) << QStringLiteral("0");
        }
        lines << cells.join(u'\t');
    }
    lines << QString();
    const auto figure = [&lines](const QString& name, const std::optional<double>& value) {
        lines << name + u'\t' + Exact(value);
    };
    lines << QStringLiteral("n\t%1").arg(s.n) << QStringLiteral("p\t%1").arg(s.parameterCount)
          << Tr("剩余自由度\t%1").arg(s.degreesOfFreedom);
    figure(QStringLiteral("RSS"), s.rss);
    figure(Tr("残差标准差"), s.residualSd);
    figure(QStringLiteral("R²"), s.rSquared);
    figure(Tr("调整 R²"), s.adjustedRSquared);
    figure(QStringLiteral("lnL"), s.logLikelihood);
    figure(QStringLiteral("AIC"), s.aic);
    figure(QStringLiteral("AICc"), s.aicc);
    figure(QStringLiteral("BIC"), s.bic);
    lines << Tr("状态") + u'\t' + StatusKey(run);
    return lines.join(u'\n') + u'\n';
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/nlwindow.h"

#include "core/crlf.h"
#include "core/numbertext.h"
#include "nonlinear/modelcatalogue.h"
#include "nonlinear/nlreport.h"

#include <QCoreApplication>

#include <algorithm>

namespace tabulix {

namespace {

// Runs a fit or a comparison for the nonlinear window and turns the result into a picture, a
// report and a status line. RunNonlinearWindow fills one outcome, and Draw rebuilds the picture
// and report from the data, fit and comparison held there. After a comparison, ChooseComparedModel
// swaps another ranked model into that outcome without fitting again. The remaining functions give
// the texts of the controls and map list positions back to values, so the order of each list and
// its mapping must change together.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NonlinearWindow)
};

void Draw(NonlinearWindowOutcome& outcome)
{
    // Stands in when nothing was fitted, so that the picture is still drawn from the data.
    const NonlinearRun empty;
    const NonlinearRun& run = outcome.fit ? *outcome.fit : empty;
    outcome.picture = DrawNonlinearPicture(outcome.data, run);
    // Draw runs again for each newly chosen model; without a comparison the fit's report is
    // appended, so old text has to go first.
    outcome.report.clear();
    if (outcome.comparison)
        outcome.report = ComparisonReportText(outcome.data, *outcome.comparison, run.weights) + CrLf;
    if (outcome.fit)
        outcome.report += NonlinearReportText(outcome.data, *outcome.fit);
}

} // namespace

NonlinearData NonlinearDataOfPoints(const GraphPoints& points, int yColumn, int xColumn)
{
    NonlinearData data;
    data.yName = points.YName;
    data.xNames = {points.XName};
    data.yColumn = yColumn;
    data.xColumns = {xColumn};
    // One x variable, hence one inner vector; the loop keeps it as long as y.
    data.x.resize(1);
    // The points are counted from 1 to n: with n = 3, positions 1, 2 and 3 are appended in that
    // order, and n = 0 adds nothing.
    for (int i = 1; i <= points.n; ++i) {
        data.y.push_back(At(points.Y, i));
        data.x.front().push_back(At(points.X, i));
    }
    return data;
}

NonlinearWindowOutcome RunNonlinearWindow(const NonlinearWindowRequest& request,
                                          const NonlinearWindowHooks& hooks)
{
    NonlinearWindowOutcome outcome;
    outcome.data = request.data;
    if (!request.compare) {
        outcome.fit = RunNonlinearFit(request.data, request.choices, {hooks.cancel, hooks.fitStep});
        outcome.status = NonlinearOutcomeLine(*outcome.fit);
        if (outcome.fit->message)
            outcome.message = outcome.fit->message;
        Draw(outcome);
        return outcome;
    }
    outcome.comparison = CompareNonlinearModels(request.data, request.choices.weights, request.choices.level,
                                                {hooks.cancel, hooks.comparisonStep});
    if (outcome.comparison->message)
        outcome.message = outcome.comparison->message;
    // Looks at the first entry alone, so it relies on the comparison putting its best ranked model
    // at the front.
    const bool ranked = !outcome.comparison->models.empty() && outcome.comparison->models.front().ranked;
    // Cancelling decides the status line even when some models were ranked; the best of those is
    // still drawn below.
    outcome.status =
        outcome.comparison->cancelled ? Texts::tr("比较被取消。")
        : ranked ? Texts::tr("比较完毕：按 AICc 最好的是%1。").arg(outcome.comparison->models.front().caption)
                 : Texts::tr("比较完毕：没有可以排序的模型。");
    if (ranked) {
        ChooseComparedModel(outcome, 0);
    } else {
        outcome.fit.reset();
        Draw(outcome);
    }
    return outcome;
}

void ChooseComparedModel(NonlinearWindowOutcome& outcome, int model)
{
    // The position is tested before it is used as an index, so -1 from a list without a selection
    // leaves the outcome as it was.
    if (!outcome.comparison || model < 0 || model >= static_cast<int>(outcome.comparison->models.size()) ||
        !outcome.comparison->models[static_cast<std::size_t>(model)].ranked)
        return;
    outcome.chosen = model;
    // Must come before Draw, which reads the fit and not the chosen position.
    outcome.fit = outcome.comparison->models[static_cast<std::size_t>(model)].run;
    Draw(outcome);
}

QStringList RankedModelItems(const NonlinearComparison& comparison)
{
    QStringList items;
    // Counts ranked entries, not positions: an unranked entry is skipped without using up a
    // number.
    int rank = 0;
    for (const ModelRanking& entry : comparison.models)
        if (entry.ranked)
            items << Texts::tr("%1. %2  ΔAICc = %3")
                         .arg(++rank)
                         .arg(entry.caption, NumberText(entry.deltaAicc));
    return items;
}

QString NonlinearWindowTitle()
{
    return Texts::tr("非线性拟合");
}

QString RadiansNote()
{
    return Texts::tr("角度用弧度；sind、cosd、tand 用度");
}

QStringList NonlinearModelItems()
{
    QStringList items;
    for (const CatalogueModel& model : ModelCatalogue())
        items << model.caption + QStringLiteral("  y = ") + model.formula;
    return items;
}

QStringList WeightItems()
{
    return {Texts::tr("不加权（默认）"), Texts::tr("1/y"), Texts::tr("1/σ²，σ 取右边的列")};
}

WeightMode WeightModeOfItem(int item)
{
    // Follows the order of WeightItems; an item outside the list, such as -1, means no weighting.
    return item == 1 ? WeightMode::InverseY : item == 2 ? WeightMode::Sigma : WeightMode::None;
}

QStringList LevelItems()
{
    QStringList items;
    for (ConfidenceLevel level : ConfidenceLevels)
        items << QString::number(LevelPercent(level)) + u'%';
    return items;
}

ConfidenceLevel LevelOfItem(int item)
{
    // Item -1 is taken as 0 and an item past the end as the last level, so the index stays inside
    // the array.
    return ConfidenceLevels[static_cast<std::size_t>(
        std::clamp(item, 0, static_cast<int>(ConfidenceLevels.size()) - 1))];
}

QString ColumnItem(const DataMatrix& data, int column)
{
    // The clamp protects the name lookup; the number shown is the column as passed in.
    return Texts::tr("%1（第 %2 列）")
        .arg(At(data.ColumnNames, std::clamp(column, 0, MaxColumns)))
        .arg(column);
}

QString FitProgressText(int iteration, double rss)
{
    return Texts::tr("正在拟合：第 %1 次迭代，残差平方和 RSS = %2").arg(iteration).arg(NumberText(rss));
}

QString ComparisonProgressText(int model, int count, const QString& caption)
{
    // The caption goes in last, so a percent sign in it cannot be taken for a placeholder.
    return Texts::tr("正在比较所有模型：第 %1/%2 个，%3").arg(model).arg(count).arg(caption);
}

} // namespace tabulix

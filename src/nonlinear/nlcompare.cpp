// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/nlcompare.h"

#include "core/crlf.h"
#include "core/numbertext.h"
#include "nonlinear/modelcatalogue.h"
#include "nonlinear/nlreport.h"
#include "regression/statisticstexts.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace tabulix {

namespace {

// Fits the catalogue models one after another, orders them by AICc and writes the result as a text
// report or as JSON. CompareNonlinearModels makes an entry for each model it finishes with, either
// ranked or with the reason why not, then sorts the entries and fills in the AICc differences. The
// two writers take the entries in the order they find them and count the ranks themselves, so they
// depend on that sort. A comparison with a message holds no models, while a cancelled one keeps
// those finished before the stop.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NonlinearCompare)
};

QString Shown(const std::optional<double>& value)
{
    return value ? NumberText(*value) : QStringLiteral("—");
}

QJsonValue Json(const std::optional<double>& value)
{
    // A missing figure becomes an explicit null, so its key stays in the object.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Why a model that ran takes no part in the ranking, or nothing.
std::optional<QString> NotRanked(const NonlinearRun& run)
{
    if (run.message)
        return run.message->text;
    if (!run.converged())
        return Texts::tr("未收敛：%1").arg(run.fit.reason);
    // Since an entry is ranked only when nothing is returned here, the sort and the ΔAICc loop can
    // dereference aicc without a test.
    if (!run.statistics.aicc)
        return run.statistics.reasonUnformed(StatisticsFigure::Aicc).value_or(Texts::tr("AICc 无法形成。"));
    return std::nullopt;
}

QString DomainWhy(XDomain domain)
{
    // The text only tells Positive from the rest, so it makes sense only after InDomain has
    // refused the data.
    return domain == XDomain::Positive ? Texts::tr("模型要求 X > 0。") : Texts::tr("模型要求 X ≥ 0。");
}

} // namespace

NonlinearComparison CompareNonlinearModels(const NonlinearData& data, WeightMode weights,
                                           ConfidenceLevel level, const ComparisonHooks& hooks)
{
    NonlinearComparison comparison;
    if (data.y.empty()) {
        comparison.message = UserMessage{Texts::tr("比较所有模型"), Texts::tr("没有数据点。")};
        return comparison;
    }
    // Past this check there is exactly one X column, which data.x.front() below relies on.
    if (data.x.size() != 1) {
        comparison.message =
            UserMessage{Texts::tr("比较所有模型"), Texts::tr("目录中的模型只用一个 X 列，请只选一个 X 列。")};
        return comparison;
    }
    const std::vector<CatalogueModel>& catalogue = ModelCatalogue();
    int position = 0;
    for (const CatalogueModel& model : catalogue) {
        // Models outside their domain are counted too, so the position runs up to the catalogue's
        // size.
        ++position;
        // The flag is optional. It is read here between models and also handed to RunNonlinearFit,
        // so a stop can take effect during a fit.
        if (hooks.cancel && hooks.cancel->load()) {
            comparison.cancelled = true;
            break;
        }
        if (hooks.model)
            hooks.model(position, static_cast<int>(catalogue.size()), model.caption);
        ModelRanking entry;
        entry.name = model.name;
        entry.caption = model.caption;
        if (!InDomain(model.domain, data.x.front())) {
            // The run stays default-constructed here, so readers have to look at ranked or
            // fitted() before using its figures.
            entry.why = DomainWhy(model.domain);
        } else {
            NonlinearChoices choices;
            choices.model = model.name;
            choices.weights = weights;
            choices.level = level;
            entry.run = RunNonlinearFit(data, choices, {hooks.cancel, {}});
            // The interrupted model is dropped before push_back: its partial fit appears neither
            // in the ranking nor among the others.
            if (entry.run.fit.status == NonlinearStatus::Cancelled) {
                comparison.cancelled = true;
                break;
            }
            const std::optional<QString> why = NotRanked(entry.run);
            entry.ranked = !why;
            entry.why = why.value_or(QString());
        }
        comparison.models.push_back(std::move(entry));
    }
    // Two unranked entries compare as equal, and the stable sort then keeps their catalogue order,
    // as it does for equal AICc. For example, 12, unranked A, 10, unranked B becomes 10, 12, A, B.
    std::stable_sort(comparison.models.begin(), comparison.models.end(),
                     [](const ModelRanking& a, const ModelRanking& b) {
                         if (a.ranked != b.ranked)
                             return a.ranked;
                         return a.ranked && *a.run.statistics.aicc < *b.run.statistics.aicc;
                     });
    // Ranked entries come first after the sort, so an unranked front means that there are none.
    // AICc values of 10 and 12.5 give differences of 0 and 2.5; unranked entries keep 0.0, which
    // is not a result.
    if (!comparison.models.empty() && comparison.models.front().ranked) {
        const double best = *comparison.models.front().run.statistics.aicc;
        for (ModelRanking& entry : comparison.models)
            if (entry.ranked)
                entry.deltaAicc = *entry.run.statistics.aicc - best;
    }
    return comparison;
}

QString ComparisonReportText(const NonlinearData& data, const NonlinearComparison& comparison,
                             WeightMode weights)
{
    QStringList lines{Texts::tr("【按 AICc 排序的非线性模型（本程序附加）】")};
    if (comparison.message) {
        lines << comparison.message->text;
        return JoinCrLf(lines);
    }
    lines << Texts::tr("数据：n = %1，权重：%2").arg(data.y.size()).arg(WeightDescription(data, weights));
    std::vector<QStringList> table{{Texts::tr("序"), Texts::tr("模型"), Texts::tr("公式"), Texts::tr("n − p"),
                                    Texts::tr("RSS"), Texts::tr("R²"), Texts::tr("AICc"),
                                    Texts::tr("ΔAICc")}};
    int rank = 0;
    for (const ModelRanking& entry : comparison.models) {
        if (!entry.ranked)
            continue;
        const FitStatistics& s = entry.run.statistics;
        table.push_back({QString::number(++rank), entry.caption, entry.run.formula,
                         QString::number(s.degreesOfFreedom), Shown(s.rss), Shown(s.rSquared), Shown(s.aicc),
                         NumberText(entry.deltaAicc)});
    }
    // The counter also tells whether the table has any row beyond its headings.
    if (rank > 0)
        lines << AlignColumns(table, {false, false, false, true, true, true, true, true});
    else
        lines << Texts::tr("没有可以排序的模型。");
    QStringList others;
    // Both texts go into one arg call, so a percent sign in the caption is not taken for the
    // second placeholder.
    for (const ModelRanking& entry : comparison.models)
        if (!entry.ranked)
            others << Texts::tr("%1：%2").arg(entry.caption, entry.why);
    if (!others.isEmpty())
        lines << QString() << Texts::tr("不参加排序的模型：") << others;
    if (comparison.cancelled)
        lines << QString() << Texts::tr("比较被取消：只列出了取消前拟合的模型。");
    lines << QString() << Texts::tr("说明：AICc 越小越好；ΔAICc 小于 2 的模型与最好的模型相差不大。");
    return JoinCrLf(lines);
}

QJsonObject ComparisonJson(const NonlinearData& data, const NonlinearComparison& comparison,
                           WeightMode weights)
{
    QJsonArray models;
    int rank = 0;
    for (const ModelRanking& entry : comparison.models) {
        // The rank goes up only for ranked entries; the others get null and leave no gap in the
        // numbering.
        QJsonObject model{
            {QStringLiteral("name"), entry.name},
            {QStringLiteral("caption"), entry.caption},
            {QStringLiteral("ranked"), entry.ranked},
            {QStringLiteral("rank"), entry.ranked ? QJsonValue(++rank) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("why"), entry.why}};
        // A model can have a fit and still be unranked, for instance when it did not converge; it
        // then shows its fit with a null deltaAicc. Without a fit these three keys are absent.
        if (entry.run.fitted()) {
            model.insert(QStringLiteral("fit"), NonlinearJson(data, entry.run));
            model.insert(QStringLiteral("aicc"), Json(entry.run.statistics.aicc));
            model.insert(QStringLiteral("deltaAicc"),
                         entry.ranked ? QJsonValue(entry.deltaAicc) : QJsonValue(QJsonValue::Null));
        }
        models.append(model);
    }
    return QJsonObject{
        {QStringLiteral("n"), static_cast<int>(data.y.size())},
        {QStringLiteral("weights"), weights == WeightMode::None       ? QStringLiteral("none")
                                    : weights == WeightMode::InverseY ? QStringLiteral("y")
                                                                      : QStringLiteral("sigma")},
        {QStringLiteral("cancelled"), comparison.cancelled},
        {QStringLiteral("models"), models},
    };
}

} // namespace tabulix

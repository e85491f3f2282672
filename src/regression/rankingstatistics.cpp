// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/rankingstatistics.h"

#include "core/crlf.h"
#include "core/format.h"
#include "core/numbertext.h"
#include "regression/statisticstexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tabulix {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("RankingStatistics", text);
}

const QString Missing = QStringLiteral("—");

QString Decimals(const std::optional<double>& value, const QString& pattern)
{
    return value ? Format(*value, pattern) : Missing;
}

QString FunctionCell(int index)
{
    return QStringLiteral("第") + Format(index, QStringLiteral("#00")) + QStringLiteral("个函数：") +
           CurveCatalogue(index).name;
}

QString Marks(const RankedFit& fit)
{
    QString marks;
    if (fit.branchesMixed)
        marks += QStringLiteral("±");
    if (fit.untrusted)
        marks += QStringLiteral("⚠");
    return marks;
}

std::optional<double> PrintedR(const FitStatistics& statistics)
{
    if (!statistics.rSquared)
        return std::nullopt;
    return std::sqrt(std::max(0.0, *statistics.rSquared));
}

} // namespace

QStringList AiccHeadings()
{
    return {Tr("名次"),
            Tr("函数"),
            Tr("公式"),
            QStringLiteral("n−p"),
            Tr("R(所列公式)"),
            Tr("调整R²"),
            QStringLiteral("AICc"),
            QStringLiteral("ΔAICc"),
            Tr("标记")};
}

std::vector<AiccRow> AiccRows(const std::vector<RankedFit>& fits, LinearTerm linearTerm)
{
    std::vector<const RankedFit*> order;
    for (const RankedFit& fit : fits)
        order.push_back(&fit);
    std::stable_sort(order.begin(), order.end(), [](const RankedFit* a, const RankedFit* b) {
        const auto& x = a->statistics.aicc;
        const auto& y = b->statistics.aicc;
        if (x && y)
            return *x < *y;
        return x.has_value() && !y.has_value();
    });
    const RankedFit* best = order.empty() || !order.front()->statistics.aicc ? nullptr : order.front();
    std::vector<AiccRow> rows;
    int place = 0;
    for (const RankedFit* fit : order) {
        const FitStatistics& s = fit->statistics;
        AiccRow row;
        row.index = fit->index;
        row.ranked = s.aicc.has_value();
        std::optional<double> delta;
        if (row.ranked && best)
            delta = *s.aicc - *best->statistics.aicc;
        row.cells << (row.ranked ? QString::number(++place) : Missing) << FunctionCell(fit->index)
                  << RankedFormulaText(fit->index, linearTerm, false)
                  << (s.solved() ? QString::number(s.n - s.parameterCount) : Missing)
                  << Decimals(PrintedR(s), QStringLiteral("0.0000000000"))
                  << Decimals(s.adjustedRSquared, QStringLiteral("0.0000000000"))
                  << Decimals(s.aicc, QStringLiteral("0.000")) << Decimals(delta, QStringLiteral("0.000"))
                  << Marks(*fit);
        rows.push_back(std::move(row));
    }
    return rows;
}

QString RankingStatisticsBlock(const std::vector<RankedFit>& fits, LinearTerm linearTerm)
{
    const std::vector<AiccRow> rows = AiccRows(fits, linearTerm);
    std::vector<QStringList> cells{AiccHeadings()};
    for (const AiccRow& row : rows)
        cells.push_back(row.cells);
    QStringList lines{QString(), Tr("【本程序附加的统计排序，不属于上面的报告】按 AICc 排序（越小越好）")};
    lines << AlignColumns(cells, {true, false, false, true, true, true, true, true, false});
    lines << Tr("说明：R、调整R² 和 AICc 来自稳定解法（QR 分解）对所列公式的拟合。"
                "AICc = AIC + 2k(k+1)/(n−k−1)，AIC = −2·lnL + 2k，")
          << Tr("　　　k 为参数个数加 1（σ 计在内）；ΔAICc 小于 2 的模型与最优者难以区分。")
          << Tr("　　　± 双值函数：各点分别取了 ±√ 的较近一支，上面报告中的 R 不是所列公式的 R；"
                "本表按所列公式（各点都取 +√X）计算。")
          << Tr("　　　⚠ 上面报告中这个拟合的数值只保留不到 6 位有效数字。");
    for (const AiccRow& row : rows) {
        if (row.ranked)
            continue;
        const auto fit =
            std::find_if(fits.begin(), fits.end(), [&](const RankedFit& f) { return f.index == row.index; });
        const std::optional<QString> reason = fit->statistics.reasonUnformed(StatisticsFigure::Aicc);
        lines << Tr("　　　%1 没有 AICc：%2").arg(FunctionCell(row.index), reason.value_or(QString()));
    }
    return JoinCrLf(lines);
}

} // namespace tabulix

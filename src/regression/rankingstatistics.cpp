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

// Ranks fitted functions by their AICc and prints the ranking as a block of plain text. AiccRows
// sorts the fits, works out places and distances to the best fit, and fills the text cells of each
// row; RankingStatisticsBlock lays the rows out under AiccHeadings and adds the notes. RankedAicc
// decides for the sort, the places and the ΔAICc column alike whether a fit takes part, so these
// cannot disagree. A fit left out keeps its row and carries a reason, which the block groups at
// its end.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RankingStatistics)
};

// Stands in a cell whose figure does not exist, so that it is not taken for a zero.
const QString Missing = QStringLiteral("—");

QString Decimals(const std::optional<double>& value, const QString& pattern)
{
    return value ? Format(*value, pattern) : Missing;
}

// The wording is looked up in the translation context RankingReport, not in that of Texts, so its
// translation has to be kept there.
QString FunctionCell(int index)
{
    return QCoreApplication::translate("RankingReport", "第%1个函数：%2")
        .arg(Format(index, QStringLiteral("#00")), ShownName(CurveCatalogue(index)));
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

// A negative R², say −0.02, is raised to 0 first because its root would be NaN; a missing R² stays
// missing.
std::optional<double> PrintedR(const FitStatistics& statistics)
{
    if (!statistics.rSquared)
        return std::nullopt;
    return std::sqrt(std::max(0.0, *statistics.rSquared));
}

// The AICc a fit is ranked by: none where the record has none, and none for a singular term
// matrix, which is a formula with fewer parameters under another name (tanh X on large X
// is the constant 1) and would tie with it.
std::optional<double> RankedAicc(const FitStatistics& s)
{
    return s.rank == s.parameterCount ? s.aicc : std::nullopt;
}

// A fit that has an AICc but a short rank, such as rank 2 with 3 parameters, is explained here.
// Otherwise the reason comes from the record, and is empty when the record gives none.
QString UnrankedReason(const FitStatistics& s)
{
    if (s.aicc && s.rank < s.parameterCount)
        return Texts::tr("项矩阵奇异（秩 %1，参数 %2 个），这个公式等于参数更少的公式，不参加排序。")
            .arg(s.rank)
            .arg(s.parameterCount);
    return s.reasonUnformed(StatisticsFigure::Aicc).value_or(QString());
}

} // namespace

// The order has to match the cells filled in AiccRows and the alignment flags in
// RankingStatisticsBlock.
QStringList AiccHeadings()
{
    return {Texts::tr("名次"),      Texts::tr("函数"),        Texts::tr("公式"),
            QStringLiteral("n−p"),  Texts::tr("R(所列公式)"), Texts::tr("调整R²"),
            QStringLiteral("AICc"), QStringLiteral("ΔAICc"),  Texts::tr("标记")};
}

std::vector<AiccRow> AiccRows(const std::vector<RankedFit>& fits, LinearTerm linearTerm)
{
    std::vector<const RankedFit*> order;
    for (const RankedFit& fit : fits)
        order.push_back(&fit);
    // Two unranked fits compare as equal and a ranked one goes before an unranked one, which keeps
    // the ordering strict. The stable sort leaves ties and unranked fits in the order of the
    // input.
    std::stable_sort(order.begin(), order.end(), [](const RankedFit* a, const RankedFit* b) {
        const std::optional<double> x = RankedAicc(a->statistics);
        const std::optional<double> y = RankedAicc(b->statistics);
        if (x && y)
            return *x < *y;
        return x.has_value() && !y.has_value();
    });
    // After the sort a ranked fit, if there is one, stands in front; a front without AICc means
    // that no fit is ranked.
    const std::optional<double> best = order.empty() ? std::nullopt : RankedAicc(order.front()->statistics);
    std::vector<AiccRow> rows;
    int place = 0;
    for (const RankedFit* fit : order) {
        const FitStatistics& s = fit->statistics;
        AiccRow row;
        row.index = fit->index;
        const std::optional<double> aicc = RankedAicc(s);
        row.ranked = aicc.has_value();
        if (!row.ranked)
            row.unrankedReason = UnrankedReason(s);
        std::optional<double> delta;
        if (aicc && best)
            delta = *aicc - *best;
        // AICc values of 10, 12.5 and none give the places 1, 2 and —, with ΔAICc 0.000, 2.500 and
        // —. Equal values still get successive places. A singular fit shows — for its AICc even
        // when the record holds one.
        row.cells << (row.ranked ? QString::number(++place) : Missing) << FunctionCell(fit->index)
                  << RankedFormulaText(fit->index, linearTerm, false)
                  << (s.solved() ? QString::number(s.n - s.parameterCount) : Missing)
                  << Decimals(PrintedR(s), QStringLiteral("0.0000000000"))
                  << Decimals(s.adjustedRSquared, QStringLiteral("0.0000000000"))
                  << Decimals(aicc, QStringLiteral("0.000")) << Decimals(delta, QStringLiteral("0.000"))
                  << Marks(*fit);
        rows.push_back(std::move(row));
    }
    return rows;
}

QString RankingStatisticsBlock(const std::vector<RankedFit>& fits, LinearTerm linearTerm)
{
    const std::vector<AiccRow> rows = AiccRows(fits, linearTerm);
    // The headings go in as the first row, so that their widths count for the columns too.
    std::vector<QStringList> cells{AiccHeadings()};
    for (const AiccRow& row : rows)
        cells.push_back(row.cells);
    QStringList lines{QString(),
                      Texts::tr("【本程序附加的统计排序，不属于函数逐项分析报告】按 AICc 排序（越小越好）")};
    lines << AlignColumns(cells, {true, false, false, true, true, true, true, true, false});
    lines << Texts::tr("说明：R、调整R² 和 AICc 来自稳定解法（QR 分解）对所列公式的拟合。"
                       "AICc = AIC + 2k(k+1)/(n−k−1)，AIC = −2·lnL + 2k，")
          << Texts::tr("　　　k 为参数个数加 1（σ 计在内）；ΔAICc 小于 2 的模型与最优者难以区分。")
          << Texts::tr(
                 "　　　± 双值函数：各点分别取了 ±√ 的较近一支，函数逐项分析报告中的 R 不是所列公式的 R；"
                 "本表按所列公式（各点都取 +√X）计算。")
          << Texts::tr("　　　⚠ 函数逐项分析报告中这个拟合的数值只保留不到 6 位有效数字。");
    // Functions that cannot be ranked, those with the same reason on one line.
    std::vector<std::pair<QString, std::vector<int>>> reasons;
    // Reasons are compared by their exact text and kept in order of first appearance. Functions 3
    // and 8, both of rank 1 with 2 parameters, share one line; a function of rank 2 with 3
    // parameters gets another.
    for (const AiccRow& row : rows) {
        if (row.ranked)
            continue;
        const QString& reason = row.unrankedReason;
        const auto same =
            std::find_if(reasons.begin(), reasons.end(), [&](const auto& r) { return r.first == reason; });
        if (same == reasons.end())
            reasons.push_back({reason, {row.index}});
        else
            same->second.push_back(row.index);
    }
    for (const auto& [reason, indices] : reasons) {
        QStringList numbers;
        for (int index : indices)
            numbers << Format(index, QStringLiteral("#00"));
        lines << Texts::tr("　　　第%1个函数没有 AICc：%2")
                     .arg(numbers.join(QCoreApplication::translate("RankingReport", "、",
                                                                   "between the numbers of functions")),
                          reason);
    }
    return JoinCrLf(lines);
}

} // namespace tabulix

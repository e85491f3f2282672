// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/accuracy.h"
#include "cli/command.h"
#include "cli/graphsession.h"

#include "analysis/graphdrawing.h"
#include "regression/rankingreport.h"

namespace tabulix::cli {

namespace {

int RunRank(Context& context)
{
    const std::optional<GraphSession> session = OpenGraphSession(context);
    if (!session)
        return ExitUsage;
    const CheckedRanking ranking = CheckedRankingReport(GraphRankingRequest(
        session->points, session->linearTerm, session->swapped, context.settings(), context.date()));
    for (const QString& line : RankingWarningLines(ranking))
        context.printError(line);
    context.print(ranking.text({.notes = context.has(QStringLiteral("--accurate")), .statistics = false}));
    return ExitSuccess;
}

const Registrar rankCommand({
    .name = QStringLiteral("rank"),
    .summary = QStringLiteral("fit catalogue functions 1…28 and rank them by R"),
    .operands = {QStringLiteral("FILE")},
    .options = WithAccurateOption(GraphOptions()),
    .run = RunRank,
    .details = QStringLiteral(
        "Prints the report of the graph window's button 函数逐项分析: one block per function\n"
        "with A, B, C, D, R, S and T, then the same blocks by falling R (failed fits, marked\n"
        "(Err?\?), last). The window's confirmation for more than 89 points is not asked.\n"),
});

} // namespace

} // namespace tabulix::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/accuracy.h"
#include "cli/command.h"
#include "cli/graphsession.h"
#include "cli/statistics.h"

#include "analysis/graphdrawing.h"
#include "core/crlf.h"
#include "regression/rankingreport.h"
#include "regression/rankingstatistics.h"
#include "regression/statisticstexts.h"

#include <QJsonArray>

namespace tabulix::cli {

namespace {

// Fits the catalogue functions to one set of points and delivers the ranking twice, as printed
// text and as a JSON record. RunRank opens the session, has the ranking computed once, prints
// warnings and report, and then passes the same result to RecordRanking, which uses RankedFitJson
// for each fit. The session must be opened first, because that also prepares the settings handed
// to the ranking request.
QJsonObject RankedFitJson(const RankedFit& ranked, LinearTerm linearTerm)
{
    const FitResult& fit = ranked.fit;
    QJsonObject json = CurveFunctionJson(ranked.index, linearTerm);
    // The figures below are written even when ok is false, so a reader of the record must test ok
    // before using them.
    json.insert(QStringLiteral("ok"), fit.usable());
    json.insert(QStringLiteral("parameters"), QJsonObject{{QStringLiteral("A"), fit.A},
                                                          {QStringLiteral("B"), fit.B},
                                                          {QStringLiteral("C"), fit.C},
                                                          {QStringLiteral("D"), fit.D}});
    json.insert(QStringLiteral("R"), fit.R);
    json.insert(QStringLiteral("S"), fit.S);
    json.insert(QStringLiteral("T"), fit.T);
    json.insert(QStringLiteral("branchesMixed"), ranked.branchesMixed);
    json.insert(QStringLiteral("untrusted"), ranked.untrusted);
    json.insert(QStringLiteral("statistics"), StatisticsJson(ranked.statistics));
    return json;
}

// The two orders, byR and byAicc, list catalogue indexes, not positions in the functions array.
void RecordRanking(Context& context, const GraphSession& session, const CheckedRanking& ranking)
{
    QJsonArray functions;
    Vector R = MakeVector(static_cast<int>(ranking.fits.size()));
    for (const RankedFit& ranked : ranking.fits) {
        functions.append(RankedFitJson(ranked, session.linearTerm));
        // R is addressed by catalogue index, not by position in fits. The test keeps out index 0
        // and any index past the end of the vector.
        if (ranked.index >= 1 && static_cast<std::size_t>(ranked.index) < R.size())
            At(R, ranked.index) = ranked.fit.R;
    }
    QJsonArray byR;
    for (const int index : RankingOrder(R))
        byR.append(index);
    QJsonArray byAicc;
    // Rows that AICc could not rank are left out, so this list can be shorter than functions, or
    // empty.
    for (const AiccRow& row : AiccRows(ranking.fits, session.linearTerm))
        if (row.ranked)
            byAicc.append(row.index);
    context.record().insert(QStringLiteral("points"), PointsJson(session));
    context.record().insert(QStringLiteral("mode"), session.linearTerm == LinearTerm::On ? 1 : 0);
    context.record().insert(QStringLiteral("functions"), functions);
    context.record().insert(QStringLiteral("byR"), byR);
    context.record().insert(QStringLiteral("byAicc"), byAicc);
    // The record takes ranking.report whatever --accurate and --stats say; RunRank passes those
    // two switches to ranking.text for the printed form.
    context.record().insert(QStringLiteral("report"), ToLf(ranking.report));
}

int RunRank(Context& context)
{
    // A bad --stats value ends the command before the data are read. The level itself is not kept,
    // as only the option's presence matters below.
    if (!StatsLevel(context))
        return ExitUsage;
    const std::optional<GraphSession> session = OpenGraphSession(context);
    if (!session)
        return ExitUsage;
    const CheckedRanking ranking = CheckedRankingReport(GraphRankingRequest(
        session->points, session->linearTerm, session->swapped, context.settings(), context.date()));
    for (const QString& line : RankingWarningLines(ranking))
        context.printError(line, ErrorKind::Warning);
    context.print(ranking.text({.notes = context.has(QStringLiteral("--accurate")),
                                .statistics = context.has(QStringLiteral("--stats"))}));
    RecordRanking(context, *session, ranking);
    // Failed fits do not change the exit status; they show in the ok field of their function.
    return ExitSuccess;
}

// The options build on GraphOptions, not FitOptions, so --function and --params are not offered.
// The backslash in the failure mark keeps two question marks and a bracket from forming a
// trigraph; the printed text has no backslash.
const Registrar rankCommand({
    .name = QStringLiteral("rank"),
    .summary = QStringLiteral("fit catalogue functions 1…28 and rank them by R"),
    .operands = {QStringLiteral("FILE")},
    .options = WithStatsOption(WithAccurateOption(GraphOptions())),
    .run = RunRank,
    .details = QStringLiteral(
        "Prints the report of the graph window's button 函数逐项分析: one block per function\n"
        "with A, B, C, D, R, S and T, then the same blocks by falling R (failed fits, marked\n"
        "(Err?\?), last). The window's confirmation for more than 89 points is not asked.\n"
        "--stats appends the program's ranking of the functions by AICc; --accurate the\n"
        "reference figures of the fits that cannot be trusted and the branch notes.\n"),
    .machineRecord = true,
});

} // namespace

} // namespace tabulix::cli

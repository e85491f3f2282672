// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/accuracy.h"
#include "cli/command.h"
#include "cli/graphsession.h"
#include "cli/statistics.h"
#include "regression/statisticstexts.h"

#include "analysis/fittexts.h"
#include "analysis/graphdrawing.h"

#include <array>

namespace tabulix::cli {

namespace {

// Fits one function by running the same drawing step as the graph window and reporting its outcome
// as text and JSON. RunFit builds a request and a session from the options, draws, and prints the
// parameter texts and the two result lines. The helpers above it turn the outcome into the
// record's "fit" object. Accuracy and statistics are then reported from that same outcome. A
// failed fit goes through all of these steps too and differs in its messages, figures and exit
// status.
QJsonObject Parameters(const GraphFitOutcome& outcome)
{
    return {{QStringLiteral("A"), outcome.A},
            {QStringLiteral("B"), outcome.B},
            {QStringLiteral("C"), outcome.C},
            {QStringLiteral("D"), outcome.D}};
}

QJsonObject FitJson(const GraphDrawingRequest& request, const GraphFitOutcome& outcome,
                    const std::array<QString, 4>& boxes)
{
    QJsonObject texts;
    // The key is built from the position: index 0 gives "A" and index 3 gives "D", so the order of
    // boxes must match A, B, C, D.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        texts.insert(QString(QChar(u'A' + static_cast<char16_t>(i))), boxes[i]);
    QJsonObject fit{{QStringLiteral("ok"), outcome.ok},
                    {QStringLiteral("handSet"), request.handSet},
                    {QStringLiteral("parameters"), Parameters(outcome)},
                    {QStringLiteral("parameterTexts"), texts},
                    {QStringLiteral("R"), outcome.R},
                    {QStringLiteral("S"), outcome.S},
                    {QStringLiteral("T"), outcome.T},
                    {QStringLiteral("correlationLine"), outcome.correlationLine},
                    {QStringLiteral("figuresLine"), outcome.figuresLine}};
    // The key printedR is present only when the branches are mixed; a reader of the record must
    // expect it to be absent otherwise.
    if (outcome.accuracy && outcome.accuracy->branchesMixed)
        fit.insert(QStringLiteral("printedR"), outcome.accuracy->printedR);
    return fit;
}

int RunFit(Context& context)
{
    const std::optional<ConfidenceLevel> level = StatsLevel(context);
    if (!level)
        return ExitUsage;
    // Handed to FitDrawingRequest to be filled in, and kept here because the points are written
    // from it after the drawing. The code below relies on it being set whenever a request is
    // returned.
    std::optional<GraphSession> session;
    const std::optional<GraphDrawingRequest> request = FitDrawingRequest(context, session);
    if (!request)
        return ExitUsage;
    const GraphDrawing drawing = DrawGraph(*request);
    for (const UserMessage& message : drawing.messages)
        context.printError(message.text);
    // This relies on the drawing holding a fit for a request made by FitDrawingRequest. The
    // reference points into drawing, which must therefore live as long as outcome is used.
    const GraphFitOutcome& outcome = *drawing.fit;
    // Texts already set in the outcome win; otherwise they are formed from the four numbers. The
    // printed lines and the record both use boxes, so they show the same digits.
    const std::array<QString, 4> boxes = outcome.parameterTexts
                                             ? *outcome.parameterTexts
                                             : ParameterTexts(outcome.A, outcome.B, outcome.C, outcome.D);
    const char* const letters[] = {"A", "B", "C", "D"};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        context.printLine(QLatin1String(letters[i]) + QStringLiteral(" = ") + boxes[i]);
    context.printLine(outcome.correlationLine);
    context.printLine(outcome.figuresLine);
    context.record().insert(QStringLiteral("function"),
                            CurveFunctionJson(request->index, request->linearTerm));
    context.record().insert(QStringLiteral("points"), PointsJson(*session));
    context.record().insert(QStringLiteral("fit"), FitJson(*request, outcome, boxes));
    // The note is only a warning: it does not change the exit status, which depends on outcome.ok
    // alone.
    if (outcome.accuracy && outcome.accuracy->branchesMixed)
        context.printError(BranchNoteText(*outcome.accuracy, outcome.R), ErrorKind::Warning);
    // Hand-set parameters and the constant solve nothing, so there is nothing to check.
    if (outcome.accuracy)
        ReportAccuracy(context, outcome.accuracy->accuracy, outcome.parameterNames);
    else
        context.record().insert(QStringLiteral("accuracy"), QJsonValue::Null);
    ReportStatistics(context, outcome.statistics, *level, NoStatisticsForHandSetParameters());
    return outcome.ok ? ExitSuccess : ExitFailure;
}

const Registrar fitCommand({
    .name = QStringLiteral("fit"),
    .summary = QStringLiteral("fit one catalogue function to a Y and an X column"),
    .operands = {QStringLiteral("FILE")},
    .options = WithStatsOption(WithAccurateOption(FitOptions())),
    .run = RunFit,
    .details = QStringLiteral(
        "Prints what the graph window shows after one drawing: the parameter boxes A, B, C, D,\n"
        "the correlation line (相关系数 R = …) and the figures line (拟合标准差 S = …). A failed\n"
        "fit prints the window's message to standard error, the figures of the failure\n"
        "(R = -2) to standard output, and exits with status 1.\n"
        "tabulix-cli functions lists the catalogue functions with their indices and formulas.\n"),
    .machineRecord = true,
});

} // namespace

} // namespace tabulix::cli

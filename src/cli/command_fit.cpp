// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/accuracy.h"
#include "cli/command.h"
#include "cli/graphsession.h"

#include "analysis/fittexts.h"
#include "analysis/graphdrawing.h"

#include <array>

namespace tabulix::cli {

namespace {

int RunFit(Context& context)
{
    std::optional<GraphSession> session;
    const std::optional<GraphDrawingRequest> request = FitDrawingRequest(context, session);
    if (!request)
        return ExitUsage;
    const GraphDrawing drawing = DrawGraph(*request);
    for (const UserMessage& message : drawing.messages)
        context.printError(message.text);
    const GraphFitOutcome& outcome = *drawing.fit;
    const std::array<QString, 4> boxes = outcome.parameterTexts
                                             ? *outcome.parameterTexts
                                             : ParameterTexts(outcome.A, outcome.B, outcome.C, outcome.D);
    const char* const letters[] = {"A", "B", "C", "D"};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        context.printLine(QLatin1String(letters[i]) + QStringLiteral(" = ") + boxes[i]);
    context.printLine(outcome.correlationLine);
    context.printLine(outcome.figuresLine);
    if (outcome.accuracy && outcome.accuracy->branchesMixed)
        context.printError(BranchNoteText(*outcome.accuracy, outcome.R));
    // Hand-set parameters and the constant solve nothing, so there is nothing to check.
    if (outcome.accuracy)
        ReportAccuracy(context, outcome.accuracy->accuracy, outcome.parameterNames);
    return outcome.ok ? ExitSuccess : ExitFailure;
}

const Registrar fitCommand({
    .name = QStringLiteral("fit"),
    .summary = QStringLiteral("fit one catalogue function to a Y and an X column"),
    .operands = {QStringLiteral("FILE")},
    .options = WithAccurateOption(FitOptions()),
    .run = RunFit,
    .details = QStringLiteral(
        "Prints what the graph window shows after one drawing: the parameter boxes A, B, C, D,\n"
        "the correlation line (相关系数 R = …) and the figures line (拟合标准差 S = …). A failed\n"
        "fit prints the window's message to standard error, the figures of the failure\n"
        "(R = -2) to standard output, and exits with status 1.\n"
        "tabulix-cli functions lists the catalogue functions with their indices and formulas.\n"),
});

} // namespace

} // namespace tabulix::cli

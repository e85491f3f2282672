#include "cli/command.h"
#include "cli/graphsession.h"

#include "analysis/fittexts.h"
#include "analysis/graphaxes.h"
#include "core/curves.h"
#include "core/numbertext.h"

#include <array>

namespace tabulix::cli {

namespace {

int RunFit(Context& context)
{
    const std::optional<int> function = ChosenFunction(context);
    if (!function)
        return ExitUsage;
    std::optional<std::array<double, 4>> params;
    if (context.has(QStringLiteral("--params"))) {
        params = HandSetParameters(context);
        if (!params)
            return ExitUsage;
    }
    const std::optional<GraphSession> session = OpenGraphSession(context);
    if (!session)
        return ExitUsage;
    const GraphPoints& points = session->points;

    // One drawing with the window's start-up controls: automatic axes, then the fit.
    GraphAxisControls controls;
    controls.yMin = points.YMin;
    controls.yMax = points.YMax;
    controls.xMin = points.XMin;
    controls.xMax = points.XMax;
    if (const GraphAxes axes = ComputeGraphAxes(controls); axes.message)
        context.printError(axes.message->text);

    const SharedSettings& settings = context.settings();
    GraphFitRequest request;
    request.index = *function;
    request.linearTerm = session->linearTerm;
    request.n = points.n;
    request.Y = &points.Y;
    request.X = &points.X;
    request.errorBaseline = settings.ErrorBaseline;
    request.errorBaselineText = settings.ErrorBaselineText;
    if (params) {
        request.handSet = true;
        request.A = (*params)[0];
        request.B = (*params)[1];
        request.C = (*params)[2];
        request.D = (*params)[3];
    }
    const GraphFitOutcome outcome = DrawnFit(request);
    if (outcome.message)
        context.printError(outcome.message->text);

    const std::array<QString, 4> boxes = outcome.parameterTexts
                                             ? *outcome.parameterTexts
                                             : ParameterTexts(request.A, request.B, request.C, request.D);
    const char* const letters[] = {"A", "B", "C", "D"};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        context.printLine(QLatin1String(letters[i]) + QStringLiteral(" = ") + boxes[i]);
    context.printLine(outcome.correlationLine);
    context.printLine(outcome.figuresLine);
    return outcome.ok ? ExitSuccess : ExitFailure;
}

const Registrar fitCommand({
    .name = QStringLiteral("fit"),
    .summary = QStringLiteral("fit one catalogue function to a Y and an X column"),
    .operands = {QStringLiteral("FILE")},
    .options = FitOptions(),
    .run = RunFit,
    .details = QStringLiteral(
        "Prints what the graph window shows after one drawing: the parameter boxes A, B, C, D,\n"
        "the correlation line (相关系数 R = …) and the figures line (拟合标准差 S = …). A failed\n"
        "fit prints the window's message to standard error, the figures of the failure\n"
        "(R = -2) to standard output, and exits with status 1.\n"),
});

} // namespace

} // namespace tabulix::cli

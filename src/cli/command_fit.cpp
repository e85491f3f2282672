#include "cli/command.h"
#include "cli/graphsession.h"

#include "analysis/fittexts.h"
#include "analysis/graphaxes.h"
#include "core/curves.h"
#include "core/numbertext.h"

#include <QRegularExpression>

#include <array>

namespace tabulix::cli {

namespace {

QStringList CurveNames()
{
    QStringList names;
    for (const CurveFunction& function : CurveCatalogue())
        names.append(QLatin1Char('"') + function.name + QLatin1Char('"'));
    return names;
}

// A catalogue index 0…28 or a name exactly as the function list shows it.
std::optional<int> ChosenFunction(Context& context)
{
    if (!context.has(QStringLiteral("--function")))
        return 1;
    const QString text = context.value(QStringLiteral("--function"));
    static const QRegularExpression index(QStringLiteral("^[0-9]{1,2}$"));
    if (index.match(text).hasMatch() && text.toInt() < CurveCount)
        return text.toInt();
    const int found = FindCurveFunction(text);
    if (found < CurveCount)
        return found;
    context.usageError(
        QStringLiteral("--function: '%1' is not accepted; expected an index from 0 to %2 or one of: %3")
            .arg(text, QString::number(CurveCount - 1), CurveNames().join(u' ')));
    return std::nullopt;
}

// The four values typed into the parameter boxes, each a number as a box would read it.
std::optional<std::array<double, 4>> HandSetParameters(Context& context)
{
    const QString text = context.value(QStringLiteral("--params"));
    const QStringList fields = text.split(u',');
    std::array<double, 4> values{};
    bool valid = fields.size() == 4;
    for (qsizetype i = 0; valid && i < 4; ++i) {
        bool isNumber = false;
        fields[i].trimmed().toDouble(&isNumber);
        valid = isNumber;
        At(values, i) = ParseNumber(fields[i]);
    }
    if (valid)
        return values;
    context.usageError(
        QStringLiteral("--params: '%1' is not accepted; expected four numbers A,B,C,D").arg(text));
    return std::nullopt;
}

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

std::vector<OptionSpec> FitOptions()
{
    std::vector<OptionSpec> options = GraphOptions();
    options.push_back({.name = QStringLiteral("--function"),
                       .valueName = QStringLiteral("F"),
                       .help = QStringLiteral("catalogue index 0…28 or exact name (default 1, 线性函数)")});
    options.push_back({.name = QStringLiteral("--params"),
                       .valueName = QStringLiteral("A,B,C,D"),
                       .help = QStringLiteral("measure these hand-set parameters instead of fitting")});
    return options;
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
        "(R = -2) to standard output, and exits with status 1.\n"
        "tabulix-cli functions lists the catalogue functions with their indices and formulas.\n"),
});

} // namespace

} // namespace tabulix::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/graphsession.h"

#include "cli/catalogaliases.h"
#include "core/numbertext.h"
#include "regression/rankingreport.h"

#include <QJsonArray>

#include <QRegularExpression>

namespace tabulix::cli {

namespace {

// Turns the command line's graph options into the points, the function and the drawing request
// that the graph commands work on. FitDrawingRequest joins the parts: it checks the function and
// the hand-set parameters, opens the session and fills the request from all three. Readers that
// fail return an empty optional once the message is out, so callers just pass the failure on. The
// JSON helpers describe a function and a session's points for the record.
QStringList CurveNames()
{
    QStringList names;
    // The quotes keep names apart in the message of ChosenFunction, which joins them with blanks.
    for (const CurveFunction& function : CurveCatalogue())
        names.append(QLatin1Char('"') + ShownName(function) + QLatin1Char('"'));
    return names;
}

} // namespace

// The defaults named in the help are applied in OpenGraphSession, so the two must change together.
std::vector<OptionSpec> GraphOptions()
{
    return {
        {.name = QStringLiteral("--y"),
         .valueName = QStringLiteral("N"),
         .help = QStringLiteral("the Y column (default 1)"),
         .aliases = {QStringLiteral("-y")}},
        {.name = QStringLiteral("--x"),
         .valueName = QStringLiteral("N"),
         .help = QStringLiteral("the X column (default 2, or 1 with a single column; 0 = the row numbers)"),
         .aliases = {QStringLiteral("-x")}},
        {.name = QStringLiteral("--mode"),
         .valueName = QStringLiteral("0|1"),
         .help = QStringLiteral("linear term: 0 \"水平线  A \", 1 \"斜线 A+B*X\" (default 1)")},
        {.name = QStringLiteral("--swap"), .help = QStringLiteral("exchange X and Y (\"对调原始数据顺序\")")},
    };
}

std::optional<GraphSession> OpenGraphSession(Context& context)
{
    const DataMatrix* data = context.requireData();
    if (!data)
        return std::nullopt;
    const int columns = data->ValidColumnCount;
    // Y must be a real column, from 1 to the number of valid columns; X below may also be 0, for
    // the row numbers.
    const std::optional<int> y = context.intOption(QStringLiteral("--y"), 1, 1, columns);
    if (!y)
        return std::nullopt;
    // As the main window's X list selects: column 2, or column 1 when there is only one.
    const std::optional<int> x = context.intOption(QStringLiteral("--x"), columns >= 2 ? 2 : 1, 0, columns);
    if (!x)
        return std::nullopt;
    const std::optional<int> mode = context.intOption(QStringLiteral("--mode"), 1, 0, 1);
    if (!mode)
        return std::nullopt;

    SharedSettings& settings = context.settings();
    // This fills settings.Selection, from which LoadGraphPoints then reads, so the order matters.
    // It also changes the shared settings of the context, not a copy.
    PrepareGraphSelection(settings, *data, *y, *x);
    GraphSession session;
    session.swapped = context.has(QStringLiteral("--swap"));
    session.points = LoadGraphPoints(settings.Selection, session.swapped);
    session.linearTerm = LinearTermOfItem(*mode);
    // The columns are kept as chosen with --y and --x; --swap does not exchange them, it shows
    // only in swapped and in the loaded points.
    session.yColumn = *y;
    session.xColumn = *x;
    return session;
}

std::vector<OptionSpec> FitOptions()
{
    std::vector<OptionSpec> options = GraphOptions();
    options.push_back(
        {.name = QStringLiteral("--function"),
         .valueName = QStringLiteral("F"),
         .help = QStringLiteral("catalogue index 0…28, exact name or alias (default 1, 线性函数)"),
         .aliases = {QStringLiteral("-f")}});
    options.push_back({.name = QStringLiteral("--params"),
                       .valueName = QStringLiteral("A,B,C,D"),
                       .help = QStringLiteral("measure these hand-set parameters instead of fitting")});
    return options;
}

// A catalogue index 0…28, a name exactly as the function list shows it, or its alias.
std::optional<int> ChosenFunction(Context& context)
{
    if (!context.has(QStringLiteral("--function")))
        return 1;
    const QString text = context.value(QStringLiteral("--function"));
    if (const std::optional<int> found = CurveFunctionIndex(text))
        return found;
    // The highest index is CurveCount - 1 because counting starts at 0. The arguments are filled
    // in by one call, so a per cent sign in the user's text is not taken for a place marker.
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
    // The split keeps empty fields, so "1,2,3," has four but fails on the last one. The count is
    // tested first, which keeps the loop inside the list, and the loop ends at the first bad
    // field.
    bool valid = fields.size() == 4;
    for (qsizetype i = 0; valid && i < 4; ++i) {
        bool isNumber = false;
        // This conversion only tests the field; the value kept comes from ParseNumber.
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

// The function and the parameters are checked before the session is opened, so a mistake in them
// is reported without reading the data.
std::optional<GraphDrawingRequest> FitDrawingRequest(Context& context, std::optional<GraphSession>& session)
{
    const std::optional<int> function = ChosenFunction(context);
    if (!function)
        return std::nullopt;
    const bool handSet = context.has(QStringLiteral("--params"));
    // Only the check is used here; the numbers are dropped, since the request takes the texts as
    // typed.
    if (handSet && !HandSetParameters(context))
        return std::nullopt;
    session = OpenGraphSession(context);
    if (!session)
        return std::nullopt;
    // The start-up state comes first and the chosen values then overwrite parts of it.
    GraphDrawingRequest request = StartUpDrawing(session->points, context.settings());
    request.index = *function;
    request.linearTerm = session->linearTerm;
    if (handSet) {
        request.handSet = true;
        // HandSetParameters has already established that there are exactly four fields, so the
        // indexing below stays in range. Blanks are kept: "1, 2,3,4" passes " 2" as the second
        // text.
        const QStringList fields = context.value(QStringLiteral("--params")).split(u',');
        for (qsizetype i = 0; i < 4; ++i)
            request.parameterTexts[static_cast<std::size_t>(i)] = fields[i];
    }
    return request;
}

QJsonObject CurveFunctionJson(int index, LinearTerm linearTerm)
{
    // A constant curve gets a fixed formula instead of the ranking report's text; its mode is
    // still recorded as given.
    const bool constant = CurveCatalogue(index).shape == CurveShape::Constant;
    return {{QStringLiteral("index"), index},
            {QStringLiteral("name"), CurveCatalogue(index).name},
            {QStringLiteral("formula"),
             constant ? QStringLiteral("Y = A") : RankedFormulaText(index, linearTerm, false)},
            {QStringLiteral("mode"), linearTerm == LinearTerm::On ? 1 : 0}};
}

QJsonObject PointsJson(const GraphSession& session)
{
    QJsonArray x;
    QJsonArray y;
    // The points are counted from 1, so slot 0 is skipped: with n = 3, slots 1 to 3 become JSON
    // elements 0 to 2.
    for (int i = 1; i <= session.points.n; ++i) {
        x.append(At(session.points.X, i));
        y.append(At(session.points.Y, i));
    }
    return {{QStringLiteral("n"), session.points.n},
            {QStringLiteral("swapped"), session.swapped},
            {QStringLiteral("yColumn"), session.yColumn},
            {QStringLiteral("xColumn"), session.xColumn},
            {QStringLiteral("yName"), session.points.YName},
            {QStringLiteral("xName"), session.points.XName},
            {QStringLiteral("x"), x},
            {QStringLiteral("y"), y}};
}

} // namespace tabulix::cli

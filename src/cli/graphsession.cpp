/*
 * Builds the state of a graph window from the loaded data and the command-line options.
 * OpenGraphSession reads the options, stores the column choice in the shared settings and loads
 * the points from there; GraphOptions describes the same options for parser and help.
 */
#include "cli/graphsession.h"

namespace tabulix::cli {

std::vector<OptionSpec> GraphOptions()
{
    return {
        {.name = QStringLiteral("--y"),
         .valueName = QStringLiteral("N"),
         .help = QStringLiteral("the Y column (default 1)")},
        {.name = QStringLiteral("--x"),
         .valueName = QStringLiteral("N"),
         .help = QStringLiteral("the X column (default 2, or 1 with a single column; 0 = the row numbers)")},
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
    // Y starts at 1 but X below at 0, since 0 selects the row numbers as X.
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

    // The shared settings are touched only after all three numbers are accepted, so a refused
    // option leaves the selection unchanged.
    SharedSettings& settings = context.settings();
    // Must come before LoadGraphPoints, which reads settings.Selection.
    PrepareGraphSelection(settings, *data, *y, *x);
    GraphSession session;
    session.swapped = context.has(QStringLiteral("--swap"));
    session.points = LoadGraphPoints(settings.Selection, session.swapped);
    session.linearTerm = LinearTermOfItem(*mode);
    // yColumn and xColumn keep the numbers as chosen, even with --swap; only the loading of the
    // points is told about the exchange.
    session.yColumn = *y;
    session.xColumn = *x;
    return session;
}

} // namespace tabulix::cli

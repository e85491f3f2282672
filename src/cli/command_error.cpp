// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include "analysis/errorreport.h"
#include "analysis/mainwindowrules.h"
#include "core/crlf.h"

namespace tabulix::cli {

namespace {

// Turns a measured column and a reference column into the systematic error report. The options are
// checked against the loaded data, a refused column pair ends the run, and then the selection is
// stored in the shared settings, from which the report text is built. The same text is printed and
// put in the record together with the columns and decimals used. The Registrar object below
// connects RunError to the command line.
int RunError(Context& context)
{
    // Checked before the data are required, so a value outside 3…14 ends the run without needing
    // them.
    const std::optional<int> decimals = context.intOption(QStringLiteral("--decimals"), 4, 3, 14);
    if (!decimals)
        return ExitUsage;
    const DataMatrix* data = context.requireData();
    if (!data)
        return ExitUsage;
    // The column count is the upper limit for both --y and --x, which is why the data must be
    // loaded before these two options are read.
    const int columns = data->ValidColumnCount;
    const std::optional<int> y = context.intOption(QStringLiteral("--y"), 1, 1, columns);
    if (!y)
        return ExitUsage;
    // As the main window's X list: column 2, or column 1 when there is only one.
    const std::optional<int> x = context.intOption(QStringLiteral("--x"), columns >= 2 ? 2 : 1, 0, columns);
    if (!x)
        return ExitUsage;
    // --x 0 passes the range check above on purpose and is turned down here, with the window's
    // message and the failure status instead of a usage error.
    if (const std::optional<UserMessage> refusal = ErrorAnalysisRefusal(*y, *x)) {
        context.printError(refusal->text);
        return ExitFailure;
    }
    SharedSettings& settings = context.settings();
    // This must come before ErrorReportText, which receives no column numbers: the choice of Y and
    // X reaches it only through settings.
    PrepareErrorSelection(settings, *data, *y, *x);
    const QString report = ErrorReportText(settings, *decimals, context.date());
    context.print(report);
    context.record().insert(QStringLiteral("yColumn"), *y);
    context.record().insert(QStringLiteral("xColumn"), *x);
    context.record().insert(QStringLiteral("decimals"), *decimals);
    // The record takes the report through ToLf, while the printed copy above is handed over
    // unchanged.
    context.record().insert(QStringLiteral("report"), ToLf(report));
    return ExitSuccess;
}

const Registrar errorCommand({
    .name = QStringLiteral("error"),
    .summary = QStringLiteral("print the systematic error report of a column against a reference column"),
    .operands = {QStringLiteral("FILE")},
    .options = {{.name = QStringLiteral("--y"),
                 .valueName = QStringLiteral("N"),
                 .help = QStringLiteral("the measured column Y (default 1)"),
                 .aliases = {QStringLiteral("-y")}},
                {.name = QStringLiteral("--x"),
                 .valueName = QStringLiteral("N"),
                 .help = QStringLiteral(
                     "the reference column X (default 2, or 1 with a single column; 0 = none)"),
                 .aliases = {QStringLiteral("-x")}},
                {.name = QStringLiteral("--decimals"),
                 .valueName = QStringLiteral("D"),
                 .help = QStringLiteral("decimals of the figures, 3…14 (default 4)")}},
    .run = RunError,
    .details = QStringLiteral(
        "Prints the report of the error analysis window: differences, means and deviations of\n"
        "both columns, the mean relative error, the k% distribution probability of Y around X,\n"
        "the straight line Y = A + B * X and, when R > 0.5, the systematic error. --x 0 gives the\n"
        "main window's message 缺少数据！没有设定 X 值列！ and exit status 1.\n"),
    .machineRecord = true,
});

} // namespace

} // namespace tabulix::cli

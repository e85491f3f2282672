// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include "analysis/leadingminors.h"

namespace tabulix::cli {

namespace {

// Handles one subcommand from option parsing to the result record: it reads an order, loads the
// data, and prints the determinant message for the top-left block of that size. Each check returns
// early with a usage status, so nothing is printed to the result or recorded until the order fits
// the data. The message and the number come from two separate calls on the same data. The
// Registrar object at the end ties RunDet to its name, options and help text.
int RunDet(Context& context)
{
    const std::optional<int> order = context.intOption(QStringLiteral("--order"), SmallestLeadingMinorOrder,
                                                       SmallestLeadingMinorOrder, LargestLeadingMinorOrder);
    if (!order)
        return ExitUsage;
    DataMatrix* data = context.requireData();
    if (!data)
        return ExitUsage;
    // The check takes a zero-based position, not the order itself. With 2 as the smallest order,
    // as the help text has it, --order 3 asks about position 1.
    if (!LeadingMinorEnabled(*data, *order - SmallestLeadingMinorOrder))
        return context.usageError(QStringLiteral("--order %1 needs at least %1 rows and %1 valid columns; "
                                                 "the data have %2 rows and %3 valid columns")
                                      .arg(*order)
                                      .arg(data->RowCount)
                                      .arg(data->ValidColumnCount));
    const std::optional<UserMessage> message = LeadingMinorMessage(*data, *order);
    if (!message)
        return ExitUsage;
    context.printLine(message->text);
    const std::optional<double> value = LeadingMinorDeterminant(*data, *order);
    // A determinant fails in two ways: no value at all, or the overflow marker in place of a
    // number. The empty test must stay first, because *value may only be read when there is one.
    // Both cases are recorded as ok = false with a null value, while the exit status remains
    // success.
    const bool failed = !value || *value == OverflowSentinel;
    context.record().insert(QStringLiteral("order"), *order);
    context.record().insert(QStringLiteral("ok"), !failed);
    context.record().insert(QStringLiteral("value"),
                            failed ? QJsonValue(QJsonValue::Null) : QJsonValue(*value));
    context.record().insert(QStringLiteral("text"), message->text);
    return ExitSuccess;
}

const Registrar detCommand({
    .name = QStringLiteral("det"),
    .summary = QStringLiteral("print the determinant message of the top-left block of the data"),
    .operands = {QStringLiteral("FILE")},
    .options = {{.name = QStringLiteral("--order"),
                 .valueName = QStringLiteral("K"),
                 .help = QStringLiteral("order of the block, 2…9 (default 2)")}},
    .run = RunDet,
    .details = QStringLiteral(
        "Prints what the main window's determinant button of order K shows, e.g.\n"
        "左上角的 [二阶行列式] 的值 ==  -2. The button is enabled only when the data have at\n"
        "least K rows and K valid columns; another order is a usage error.\n"),
    .machineRecord = true,
});

} // namespace

} // namespace tabulix::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include "analysis/calculator.h"
#include "core/numbertext.h"

namespace tabulix::cli {

namespace {

// Runs one calculator function from the command line. The FUNC operand selects the function, X
// goes into a calculator state, and the output text left after the button press decides the
// printed line, the record and the exit status. The names listed in the usage error come from the
// calculator's own button table, so a new button appears there without a change here.
QStringList Keywords()
{
    QStringList keywords;
    for (const CalculatorButton& button : CalculatorButtons())
        keywords.append(button.keyword);
    return keywords;
}

int RunCalc(Context& context)
{
    const std::optional<CalculatorFunction> function = CalculatorFunctionByKeyword(context.operand(0));
    if (!function)
        return context.usageError(QStringLiteral("unknown function '%1'; accepted: %2")
                                      .arg(context.operand(0), Keywords().join(u' ')));
    // X is typed into Text1 (the input display runs), then the button is pressed.
    CalculatorState state = InitialCalculatorState();
    state.text1 = context.operand(1);
    // Each step works on the state the one before it left, so text1 must be set before the input
    // display runs, and the press comes last.
    ShowCalculatorInput(state);
    PressCalculatorButton(state, *function);
    context.printLine(state.text2);
    // The output text is the only sign of failure used here. It has already been printed, so the
    // error text is on standard output too.
    const bool ok = state.text2 != CalculatorErrorText();
    // The recorded number is read back from the displayed text, so it carries only the digits
    // shown; after an error it is null.
    const std::optional<double> value = ok ? LeadingNumber(state.text2) : std::nullopt;
    context.record().insert(QStringLiteral("function"), context.operand(0));
    context.record().insert(QStringLiteral("input"), context.operand(1));
    context.record().insert(QStringLiteral("ok"), ok);
    context.record().insert(QStringLiteral("value"),
                            value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
    context.record().insert(QStringLiteral("text"), state.text2);
    return ok ? ExitSuccess : ExitFailure;
}

const Registrar calcCommand({
    .name = QStringLiteral("calc"),
    .summary = QStringLiteral("evaluate one function of the function calculator"),
    .operands = {QStringLiteral("FUNC"), QStringLiteral("X")},
    .run = RunCalc,
    .commonOptions = false,
    .details = QStringLiteral(
        "FUNC is one of sin cos tan cot arcsin arccos arctan arccot sec csc arcsec arccsc\n"
        "sinh cosh ln lg; angles are decimal degrees. X is read as the calculator reads the\n"
        "typed text (\"abc\" counts as 0). Prints the output box after the button press: the\n"
        "value, or the error text with exit status 1.\n"),
    .machineRecord = true,
});

} // namespace

} // namespace tabulix::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include "core/curves.h"
#include "terms/termkinds.h"

namespace tabulix::cli {

namespace {

// One line per entry: index, name and formula text, joined by TAB.
int RunFunctions(Context& context)
{
    for (int index = 0; index < CurveCount; ++index) {
        const CurveFunction& function = CurveCatalogue(index);
        context.printLine(
            QStringLiteral("%1\t%2\t%3").arg(QString::number(index), function.name, function.formula));
    }
    return ExitSuccess;
}

int RunKinds(Context& context)
{
    for (const TermKind& kind : TermKindCatalogue())
        context.printLine(
            QStringLiteral("%1\t%2\t%3").arg(QString::number(kind.index), kind.name, kind.formulaText));
    return ExitSuccess;
}

const Registrar functionsCommand({
    .name = QStringLiteral("functions"),
    .summary = QStringLiteral("list the 29 catalogue functions that fit --function takes"),
    .operands = {},
    .run = RunFunctions,
    .commonOptions = false,
    .details = QStringLiteral("One line per function: its index, name and formula, separated by TAB.\n"),
});

const Registrar kindsCommand({
    .name = QStringLiteral("kinds"),
    .summary = QStringLiteral("list the 35 term kinds that multi --kind and combined take"),
    .operands = {},
    .run = RunKinds,
    .commonOptions = false,
    .details = QStringLiteral("One line per term kind: its index, name and formula, separated by TAB.\n"),
});

} // namespace

} // namespace tabulix::cli

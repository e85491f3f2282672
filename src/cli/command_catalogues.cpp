// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/catalogaliases.h"
#include "cli/command.h"

#include "core/curves.h"
#include "terms/termkinds.h"

namespace tabulix::cli {

namespace {

// Prints two catalogues, the curve functions and the term kinds, as TAB-separated lines. Both
// commands walk their catalogue in order and pass each entry through CatalogueLine, which alone
// decides the columns and looks at the alias flag. Neither reads an operand or a data file. The
// option constant must stay above the two registrars, because they copy it during static
// initialisation and objects in one source file are initialised from top to bottom.
const OptionSpec AliasesOption{.name = QStringLiteral("--aliases"),
                               .help = QStringLiteral("add a fourth column: the ASCII alias of each entry")};

// One line per entry: index, name and formula text, joined by TAB; with --aliases the alias
// after them.
QString CatalogueLine(Context& context, int index, const QString& name, const QString& formula,
                      const QString& alias)
{
    // The three texts are filled in by a single arg call, so a percent sign with a digit inside a
    // name or formula is not taken for a placeholder.
    QString line = QStringLiteral("%1\t%2\t%3").arg(QString::number(index), name, formula);
    if (context.has(AliasesOption.name))
        line += u'\t' + alias;
    return line;
}

int RunFunctions(Context& context)
{
    for (int index = 0; index < CurveCount; ++index) {
        const CurveFunction& function = CurveCatalogue(index);
        context.printLine(
            CatalogueLine(context, index, ShownName(function), function.formula, CurveAlias(index)));
    }
    return ExitSuccess;
}

int RunKinds(Context& context)
{
    // The printed index is the one stored in the entry, not a loop count, and the alias is looked
    // up by the same number.
    for (const TermKind& kind : TermKindCatalogue())
        context.printLine(
            CatalogueLine(context, kind.index, ShownName(kind), kind.formulaText, TermKindAlias(kind.index)));
    return ExitSuccess;
}

const Registrar functionsCommand({
    .name = QStringLiteral("functions"),
    .summary = QStringLiteral("list the 29 catalogue functions that fit --function takes"),
    .operands = {},
    .options = {AliasesOption},
    .run = RunFunctions,
    .commonOptions = false,
    .details = QStringLiteral(
        "One line per function: its index, name and formula, separated by TAB, and with\n"
        "--aliases the ASCII alias that --function also takes.\n"),
});

const Registrar kindsCommand({
    .name = QStringLiteral("kinds"),
    .summary = QStringLiteral("list the 35 term kinds that multi --kind and combined take"),
    .operands = {},
    .options = {AliasesOption},
    .run = RunKinds,
    .commonOptions = false,
    .details = QStringLiteral(
        "One line per term kind: its index, name and formula, separated by TAB, and with\n"
        "--aliases the ASCII alias that --kind and combined also take.\n"),
});

} // namespace

} // namespace tabulix::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/accuracy.h"
#include "cli/catalogaliases.h"
#include "cli/command.h"
#include "cli/statistics.h"
#include "regression/statisticstexts.h"

#include "analysis/combined.h"
#include "terms/termkinds.h"

#include <QRegularExpression>

namespace tabulix::cli {

namespace {

// Turns the --y, --u, --v and --w texts into the selectors and operators of a combined
// correlation, runs it and reports the result. ParseTerm reads one K:C pair, ParseGroup splits an
// expression at its operators, and ApplyGroup writes the parsed group into the flat arrays of
// CombinedChoices. RunCombinedCommand starts from the default choices, applies the options, then
// checks the chosen selectors against the data before the run. PrintBoxes and RecordRun then give
// the same result as text and as the machine-readable record.
QString ColumnRange(int q)
{
    return q == 1 ? QStringLiteral("1") : QStringLiteral("1…%1").arg(q);
}

// "K:C": a term kind (index 0…34 or exact name) and a data column 1…q.
std::optional<CombinedSelector> ParseTerm(const QString& text, int q)
{
    // The split is at the last colon, so a kind name may itself contain one. "0:2" gives kind text
    // "0" and column text "2".
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const QString kindText = text.left(colon).trimmed();
    const QString columnText = text.mid(colon + 1).trimmed();
    // One to three digits only: this refuses signs and empty text, and keeps toInt far from
    // overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(columnText).hasMatch())
        return std::nullopt;
    const int column = columnText.toInt();
    // Columns count from 1 and end at the last valid one: with q = 3, "0:3" passes while "0:0" and
    // "0:4" are refused.
    if (column < 1 || column > q)
        return std::nullopt;
    if (const std::optional<int> kind = TermKindIndex(kindText))
        return CombinedSelector{*kind, column};
    return std::nullopt;
}

// Choices store an operator as its position in CombinedOperatorTexts, whose entries are looked up
// with a space on each side, so "*" is searched as " * ". A sign that is not in that list would
// give -1, and ParseGroup stores the result unchecked; the signs in its pattern and that list must
// stay in step.
int OperatorPosition(const QString& sign)
{
    return static_cast<int>(CombinedOperatorTexts().indexOf(QLatin1Char(' ') + sign + QLatin1Char(' ')));
}

// "T", "T OP T" or "T OP T OP T" into the selectors and operators of a group.
struct GroupSpec {
    // A parsed group holds one to three terms and exactly one operator fewer; operators[k] stands
    // between terms[k] and terms[k + 1].
    std::vector<CombinedSelector> terms;
    std::vector<int> operators;
};

std::optional<GroupSpec> ParseGroup(const QString& text, int q)
{
    // The minus sign stands last in the brackets so that it is a literal character and not a
    // range.
    static const QRegularExpression sign(QStringLiteral("[*/+-]"));
    GroupSpec parsed;
    qsizetype start = 0;
    QRegularExpressionMatchIterator signs = sign.globalMatch(text);
    // Each pass reads the term up to the next sign, or up to the end of the text when no sign is
    // left. "0:1 + 0:2" gives the pieces "0:1 " and " 0:2", which ParseTerm trims. A missing term,
    // as in "0:1 +", leaves a piece without a colon and so fails the whole expression.
    while (true) {
        const bool more = signs.hasNext();
        const QRegularExpressionMatch match = more ? signs.next() : QRegularExpressionMatch();
        const qsizetype end = more ? match.capturedStart() : text.size();
        const std::optional<CombinedSelector> term = ParseTerm(text.mid(start, end - start), q);
        if (!term)
            return std::nullopt;
        parsed.terms.push_back(*term);
        if (!more)
            break;
        parsed.operators.push_back(OperatorPosition(match.captured()));
        start = match.capturedEnd();
    }
    // A group has three selector slots and two operator slots. A longer expression must be refused
    // here, because ApplyGroup would write past them into the next group's slots.
    if (parsed.terms.size() > 3)
        return std::nullopt;
    return parsed;
}

// Applies one group option; false: a usage error was printed. Fills the selectors that
// the user chose, for the domain checks that follow.
bool ApplyGroup(Context& context, CombinedChoices& choices, int group, const QString& option, int q,
                std::vector<int>& chosen)
{
    const QString text = context.value(option);
    // Only V and W can be switched off. For U the word goes on to ParseGroup, which refuses it
    // because it has no colon.
    if (group >= 2 && text == QStringLiteral("off")) {
        SetCombinedGroup(choices, group, CheckBox::Cleared);
        return true;
    }
    const std::optional<GroupSpec> parsed = ParseGroup(text, q);
    if (!parsed) {
        // The returned exit code is dropped on purpose of the bool result; the caller returns
        // ExitUsage when it sees false.
        context.usageError(
            QStringLiteral("%1: '%2' is not an expression; accepted: K:C, K:C OP K:C or K:C OP K:C OP "
                           "K:C with K a term-kind index 0…34 or exact name, C a data column %3 and "
                           "OP one of * / + -%4")
                .arg(option, text, ColumnRange(q), group >= 2 ? QStringLiteral(", or off") : QString()));
        return false;
    }
    // Selector 0 is Y, followed by three slots for each group: U has 1 to 3, V has 4 to 6 and W
    // has 7 to 9. For V, 3 * 2 - 2 = 4.
    const int first = 3 * group - 2;
    for (std::size_t t = 0; t < parsed->terms.size(); ++t) {
        choices.selectors[static_cast<std::size_t>(first) + t] = parsed->terms[t];
        chosen.push_back(first + static_cast<int>(t));
    }
    // Operators have two slots for each group and none for Y, so U starts at 0, V at 2 and W at 4.
    // Slots beyond a shorter expression are not touched here.
    for (std::size_t k = 0; k < parsed->operators.size(); ++k)
        choices.operators[static_cast<std::size_t>(2 * group - 2) + k] = parsed->operators[k];
    return true;
}

QString BoxText(const std::optional<QString>& box)
{
    // A box without text prints as nothing after its label, so the line itself still appears after
    // a failed run.
    return box.value_or(QString());
}

void PrintBoxes(Context& context, const CombinedChoices& choices, const CombinedRun& run)
{
    context.printLine(CombinedExpressionBox(choices, 0));
    for (int group = 1; group <= CombinedGroupCount; ++group)
        if (choices.groupOn(group))
            context.printLine(CombinedExpressionBox(choices, group));
    const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D")};
    // A and B are printed in every case. C and D belong to groups 2 and 3, so here k is also the
    // group number.
    for (int k = 0; k < 4; ++k)
        if (k < 2 || choices.groupOn(k))
            context.printLine(letters[k] + QStringLiteral(" = ") + BoxText(At(run.coefficientTexts, k)));
    context.printLine(QStringLiteral("R = ") + BoxText(run.rText));
    context.printLine(QStringLiteral("S = ") + BoxText(run.sText));
    context.printLine(CombinedProbabilityLabel(context.settings().ErrorBaselineText) + BoxText(run.tText));
}

void RecordRun(Context& context, const CombinedChoices& choices, const CombinedRun& run)
{
    const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D")};
    const QString boxes[] = {QStringLiteral("Y"), QStringLiteral("U"), QStringLiteral("V"),
                             QStringLiteral("W")};
    QJsonObject expressions;
    QJsonObject coefficients;
    QJsonObject texts;
    for (int k = 0; k < 4; ++k) {
        if (k >= 2 && !choices.groupOn(k))
            continue;
        // Index 0 is Y, which is no group and cannot be off, so groupOn is not asked about it.
        if (k == 0 || choices.groupOn(k))
            expressions.insert(boxes[k], CombinedExpressionBox(choices, k));
        // The numbers depend on run.ok, while the texts below depend only on whether the box has
        // one. A failed run can therefore record null figures next to a box text.
        coefficients.insert(letters[k],
                            run.ok ? QJsonValue(At(run.coefficients, k)) : QJsonValue(QJsonValue::Null));
        const std::optional<QString>& text = At(run.coefficientTexts, k);
        texts.insert(letters[k], text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null));
    }
    const auto optionalText = [](const std::optional<QString>& text) {
        return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
    };
    QJsonObject& record = context.record();
    record.insert(QStringLiteral("ok"), run.ok);
    record.insert(QStringLiteral("model"), CombinedModelText(choices));
    record.insert(QStringLiteral("expressions"), expressions);
    record.insert(QStringLiteral("coefficients"), coefficients);
    record.insert(QStringLiteral("coefficientTexts"), texts);
    record.insert(QStringLiteral("R"), run.ok ? QJsonValue(run.R) : QJsonValue(QJsonValue::Null));
    record.insert(QStringLiteral("S"), run.ok ? QJsonValue(run.S) : QJsonValue(QJsonValue::Null));
    record.insert(QStringLiteral("T"), run.ok ? QJsonValue(run.T) : QJsonValue(QJsonValue::Null));
    record.insert(QStringLiteral("rText"), optionalText(run.rText));
    record.insert(QStringLiteral("sText"), optionalText(run.sText));
    record.insert(QStringLiteral("tText"), optionalText(run.tText));
}

int RunCombinedCommand(Context& context)
{
    // The level is checked before the data is loaded, so a bad option value ends the command
    // without reading FILE.
    const std::optional<ConfidenceLevel> level = StatsLevel(context);
    if (!level)
        return ExitUsage;
    DataMatrix* data = context.requireData();
    if (!data)
        return ExitUsage;
    // The column limit used by the defaults, the parser and the error messages alike; it never
    // exceeds MaxColumns, even when the data has more valid columns.
    const int q = std::min(data->ValidColumnCount, MaxColumns);
    CombinedChoices choices = DefaultCombinedChoices(q);
    std::vector<int> chosen;

    if (context.has(QStringLiteral("--y"))) {
        const std::optional<CombinedSelector> y = ParseTerm(context.value(QStringLiteral("--y")), q);
        if (!y)
            return context.usageError(
                QStringLiteral("--y: '%1' is not K:C with K a term-kind index 0…34 or exact name "
                               "and C a data column %2")
                    .arg(context.value(QStringLiteral("--y")), ColumnRange(q)));
        choices.selectors[0] = *y;
        chosen.push_back(0);
    }
    const QString options[] = {QStringLiteral("--u"), QStringLiteral("--v"), QStringLiteral("--w")};
    for (int group = 1; group <= CombinedGroupCount; ++group) {
        const QString& option = options[group - 1];
        // An absent option leaves the group at its default. The groups are applied in the order U,
        // V, W, whatever their order on the command line.
        if (context.has(option) && !ApplyGroup(context, choices, group, option, q, chosen))
            return ExitUsage;
    }

    // The checks wait until all options are parsed, so a usage error in a later option is reported
    // before any domain message. Only selectors the user set are checked, in the order Y, U, V, W,
    // and the first refusal ends the command with status 1 and no run.
    for (const int selector : chosen) {
        const DomainCheck check = ChooseCombinedSelector(choices, *data, selector);
        if (!check.accepted()) {
            context.printError(check.message->text);
            return ExitFailure;
        }
    }

    const CombinedRun run = RunCombined(*data, choices, context.settings().ErrorBaseline);
    // A message does not end the command: the boxes, the record and both reports still follow, and
    // only run.ok decides the exit status.
    if (run.message)
        context.printError(run.message->text);
    PrintBoxes(context, choices, run);
    RecordRun(context, choices, run);
    ReportAccuracy(context, run.accuracy, CombinedCoefficientNames(choices));
    ReportStatistics(context, run.statistics, *level, NoStatisticsWithoutTerms());
    return run.ok ? ExitSuccess : ExitFailure;
}

const Registrar combinedCommand({
    .name = QStringLiteral("combined"),
    .summary = QStringLiteral("combined correlation Y = A + B*U + C*V + D*W of column expressions"),
    .operands = {QStringLiteral("FILE")},
    .options = {{.name = QStringLiteral("--y"),
                 .valueName = QStringLiteral("K:C"),
                 .help = QStringLiteral("Y: term kind (index, name or alias) and data column (default 0:1)"),
                 .aliases = {QStringLiteral("-y")}},
                {.name = QStringLiteral("--u"),
                 .valueName = QStringLiteral("E"),
                 .help = QStringLiteral(
                     "U: K:C, K:C OP K:C or K:C OP K:C OP K:C, OP one of * / + - (default 0:1)")},
                {.name = QStringLiteral("--v"),
                 .valueName = QStringLiteral("E|off"),
                 .help = QStringLiteral("V as for --u, or off (also switches W off; default 0:2)")},
                {.name = QStringLiteral("--w"),
                 .valueName = QStringLiteral("E|off"),
                 .help = QStringLiteral("W as for --u, or off (default 0:3)")},
                AccurateOption(),
                StatsOption()},
    .run = RunCombinedCommand,
    .details = QStringLiteral(
        "Operators work from left to right without precedence: 0:1 + 0:2 * 0:3 is (X01 + X02) * X03.\n"
        "Prints the expressions of the groups that are on, A, B (C, D), R, S and the T line as the\n"
        "combined window shows them. A kind refused by the domain check prints its message to\n"
        "standard error and exits with 1; a failed run prints its message to standard error, the\n"
        "boxes as the window then shows them, and exits with 1.\n"),
    .machineRecord = true,
});

} // namespace

} // namespace tabulix::cli

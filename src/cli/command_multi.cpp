// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/accuracy.h"
#include "cli/catalogaliases.h"
#include "cli/command.h"
#include "cli/statistics.h"
#include "regression/statisticstexts.h"

#include "analysis/multivariate.h"
#include "core/crlf.h"
#include "terms/termkinds.h"
#include "workspace/textrules.h"

#include <QJsonArray>

#include <QRegularExpression>

namespace tabulix::cli {

namespace {

// Runs a multivariate correlation as the window would, but from command-line options. Small
// parsers turn texts such as COL=VALUE into checked numbers, and ApplyColumns sets the Y and X
// ticks. RunMulti then applies the options, chooses the kinds, runs the calculation and writes the
// record before it looks at the status. The choices object carries all settings from step to step,
// so the order in which it is changed matters. KindList supplies the catalogue part of the help
// text.
std::optional<int> ColumnNumber(const QString& text, int q)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int column = text.toInt();
    return (column >= 1 && column <= q) ? std::optional<int>(column) : std::nullopt;
}

// Accepts exactly one digit from 0 to 7; "07", "8" and a text with blanks around the digit give no
// value.
std::optional<int> OptionNumber(const QString& text)
{
    static const QRegularExpression digit(QStringLiteral("^[0-7]$"));
    return digit.match(text).hasMatch() ? std::optional<int>(text.toInt()) : std::nullopt;
}

// "COL=VALUE" with COL a data column 1…q and VALUE read by valueOf.
template <typename ValueOf>
std::optional<std::pair<int, int>> ColumnAssignment(const QString& text, int q, ValueOf valueOf)
{
    // Only the first equals sign splits the text, so a value may contain further ones: "3=a=b"
    // gives column 3 and passes "a=b" to valueOf.
    const qsizetype sign = text.indexOf(u'=');
    if (sign < 0)
        return std::nullopt;
    const std::optional<int> column = ColumnNumber(text.left(sign), q);
    const std::optional<int> value = valueOf(text.mid(sign + 1));
    // A bad column and a bad value look the same to the caller, which prints one message covering
    // both.
    if (!column || !value)
        return std::nullopt;
    return std::pair{*column, *value};
}

// Used in the error messages: 1 column gives "1", 5 columns give "1…5".
QString ColumnRange(int q)
{
    return q == 1 ? QStringLiteral("1") : QStringLiteral("1…%1").arg(q);
}

// The ticks of the window: Y first (CheckYX ticks the column's CheckCS), then the X list.
// false: a usage error was printed.
bool ApplyColumns(Context& context, MultivariateChoices& choices, int q)
{
    const std::optional<int> y = context.intOption(QStringLiteral("--y"), 1, 0, q);
    if (!y)
        return false;
    // 0 is not a real column, so "no Y" is expressed by clearing the tick of column 1, the default
    // Y.
    if (*y == 0)
        SetYColumn(choices, 1, CheckBox::Cleared);
    else
        SetYColumn(choices, *y, CheckBox::Ticked);
    // Without --x the X ticks stay as the defaults and SetYColumn left them. This differs from an
    // empty --x, which clears them.
    if (!context.has(QStringLiteral("--x")))
        return true;
    // One slot more than MaxColumns lets the column number serve as the index; slot 0 is not used.
    // A column listed twice just sets the same slot again.
    std::vector<bool> listed(MaxColumns + 1, false);
    const QString list = context.value(QStringLiteral("--x"));
    // Splitting an empty text would still give one empty item, which ColumnNumber refuses.
    // Skipping the loop makes an empty list mean no X columns, while an empty item inside a list,
    // as in "1,,3", remains an error.
    if (!list.isEmpty()) {
        for (const QString& item : list.split(u',')) {
            const std::optional<int> column = ColumnNumber(item.trimmed(), q);
            if (!column) {
                context.usageError(
                    QStringLiteral("--x: '%1' is not a data column; accepted: column numbers %2 "
                                   "joined by commas, or an empty list")
                        .arg(item, ColumnRange(q)));
                return false;
            }
            At(listed, *column) = true;
        }
    }
    // Goes through every column up to MaxColumns, not just the listed ones, so that ticks set by
    // default are removed. With "2,4", column 3 is explicitly cleared.
    for (int j = 1; j <= MaxColumns; ++j)
        SetColumnUsed(choices, j, CheckBoxOf(At(listed, j)));
    return true;
}

// These keys are part of the machine record, so changing one changes what its readers see.
QString StatusKey(MultivariateStatus status)
{
    switch (status) {
    case MultivariateStatus::Ok:
        return QStringLiteral("ok");
    case MultivariateStatus::NoXColumn:
        return QStringLiteral("noXColumn");
    case MultivariateStatus::NoYColumn:
        return QStringLiteral("noYColumn");
    case MultivariateStatus::Declined:
        return QStringLiteral("declined");
    case MultivariateStatus::ReadError:
        return QStringLiteral("readError");
    // Leaves the switch for the return below it, which also serves a value that matches no case.
    // With no default label, compilers can warn when a new status is not handled.
    case MultivariateStatus::SolveFailed:
        break;
    case MultivariateStatus::Cancelled:
        return QStringLiteral("cancelled");
    }
    return QStringLiteral("solveFailed");
}

QJsonObject ColumnJson(const MultivariateWorkspace& workspace, const MultivariateChoices& choices, int column)
{
    // The kind stored in the choices is used directly as a position in the catalogue, so it must
    // be a valid index.
    const MultivariateColumn& chosen = At(choices.columns, column);
    return {{QStringLiteral("column"), column},
            {QStringLiteral("name"), TrimBlanks(At(workspace.names, column))},
            {QStringLiteral("kind"), chosen.kind},
            {QStringLiteral("kindName"), TermKindCatalogue().at(static_cast<std::size_t>(chosen.kind)).name},
            {QStringLiteral("option"), chosen.option}};
}

void RecordRun(Context& context, const MultivariateWorkspace& workspace, const MultivariateChoices& choices,
               const MultivariateRun& run)
{
    const bool ok = run.status == MultivariateStatus::Ok;
    QJsonArray terms;
    // Entries start at 1. The second bound protects against a map shorter than the term count:
    // with 3 terms and a map of size 3, only entries 1 and 2 are written.
    for (int t = 1; t <= run.terms && t < static_cast<int>(run.columnMap.size()); ++t)
        terms.append(ColumnJson(workspace, choices, At(run.columnMap, t)));
    const QStringList names = MultivariateCoefficientNames(workspace, run);
    QJsonArray coefficients;
    // The ok test in the loop condition leaves the array empty for a run that did not succeed.
    // Index 0 is the constant, so k runs through terms + 1 coefficients.
    for (int k = 0; ok && k <= run.terms; ++k) {
        // Values are stored by term number but texts by column number, the constant's text being
        // in the Y column's slot. With Y in column 1 and a map of 2 and 4, k = 0, 1, 2 reads texts
        // 1, 2, 4.
        const int column = k == 0 ? run.yColumn : At(run.columnMap, k);
        coefficients.append(QJsonObject{{QStringLiteral("name"), names.value(k)},
                                        {QStringLiteral("value"), At(run.coefficients, k)},
                                        {QStringLiteral("text"), At(run.coefficientTexts, column)}});
    }
    QJsonObject& record = context.record();
    record.insert(QStringLiteral("status"), StatusKey(run.status));
    record.insert(QStringLiteral("ok"), ok);
    record.insert(QStringLiteral("n"), workspace.rows);
    record.insert(QStringLiteral("y"), run.yColumn > 0
                                           ? QJsonValue(ColumnJson(workspace, choices, run.yColumn))
                                           : QJsonValue(QJsonValue::Null));
    record.insert(QStringLiteral("terms"), terms);
    record.insert(QStringLiteral("coefficients"), coefficients);
    // R, S and T become null unless the run is ok, so leftover numbers are not taken for results.
    record.insert(QStringLiteral("R"), ok ? QJsonValue(run.R) : QJsonValue(QJsonValue::Null));
    record.insert(QStringLiteral("S"), ok ? QJsonValue(run.S) : QJsonValue(QJsonValue::Null));
    record.insert(QStringLiteral("T"), ok ? QJsonValue(run.T) : QJsonValue(QJsonValue::Null));
    record.insert(QStringLiteral("grade"), run.grade);
    record.insert(QStringLiteral("report"), ToLf(run.report));
}

int RunMulti(Context& context)
{
    const std::optional<ConfidenceLevel> level = StatsLevel(context);
    if (!level)
        return ExitUsage;
    DataMatrix* data = context.requireData();
    if (!data)
        return ExitUsage;
    const MultivariateWorkspace workspace = PrepareMultivariate(*data);
    const int q = workspace.columns;
    MultivariateChoices choices = DefaultMultivariateChoices();
    if (!ApplyColumns(context, choices, q))
        return ExitUsage;

    // Kinds are collected first and applied later, so a badly written --kind is a usage error
    // before any kind is checked against the data.
    std::vector<std::pair<int, int>> kinds;
    for (const QString& text : context.values(QStringLiteral("--option"))) {
        const auto option = ColumnAssignment(text, q, OptionNumber);
        if (!option)
            return context.usageError(
                QStringLiteral("--option: '%1' is not COL=O with COL a data column %2 and O 0…7")
                    .arg(text, ColumnRange(q)));
        // Options are stored before the kinds are chosen because ChooseMultivariateKind receives
        // these choices. If a column is given twice, the later option replaces the earlier one.
        At(choices.columns, option->first).option = option->second;
    }
    for (const QString& text : context.values(QStringLiteral("--kind"))) {
        const auto kind = ColumnAssignment(text, q, TermKindIndex);
        if (!kind)
            return context.usageError(
                QStringLiteral("--kind: '%1' is not COL=K with COL a data column %2 and K a "
                               "term-kind index 0…34 or its exact name")
                    .arg(text, ColumnRange(q)));
        kinds.push_back(*kind);
    }
    // Kinds are chosen in the order given, and the first refusal ends the command before the
    // calculation and RecordRun.
    for (const auto& [column, kind] : kinds) {
        const DomainCheck check = ChooseMultivariateKind(choices, workspace, column, kind);
        if (!check.accepted()) {
            context.printError(check.message->text);
            return ExitFailure;
        }
    }

    const MultivariateRun run =
        RunMultivariate(workspace, choices, BaselineOf(context.settings()), context.date());
    // Must stay ahead of the status test so that failed runs also leave a record.
    RecordRun(context, workspace, choices, run);
    const QString noRecord = NoStatisticsWithoutTerms();
    if (run.status != MultivariateStatus::Ok) {
        if (run.message)
            context.printError(run.message->text);
        // A failed run still reports accuracy and statistics, but its report text is not printed
        // and appears only in the record.
        ReportAccuracy(context, run.accuracy, MultivariateCoefficientNames(workspace, run));
        ReportStatistics(context, run.statistics, *level, noRecord);
        return ExitFailure;
    }
    context.print(run.report);
    ReportAccuracy(context, run.accuracy, MultivariateCoefficientNames(workspace, run));
    ReportStatistics(context, run.statistics, *level, noRecord);
    return ExitSuccess;
}

// The term kinds by index and name, seven to a line.
QString KindList()
{
    QStringList lines;
    QStringList names;
    for (const TermKind& kind : TermKindCatalogue()) {
        names << QStringLiteral("%1 %2").arg(kind.index).arg(ShownName(kind));
        // A full line is flushed at seven names. For the 35 indices 0…34 in the help text this
        // gives five lines and leaves names empty, and the test after the loop then avoids adding
        // a blank line.
        if (names.size() == 7) {
            lines << QStringLiteral("  ") + names.join(QStringLiteral(", "));
            names.clear();
        }
    }
    if (!names.isEmpty())
        lines << QStringLiteral("  ") + names.join(QStringLiteral(", "));
    return lines.join(u'\n');
}

// KindList runs while this object is being initialised, so the term-kind catalogue must already be
// usable during static initialisation.
const Registrar multiCommand({
    .name = QStringLiteral("multi"),
    .summary = QStringLiteral("multivariate correlation of one column on others, each under a term kind"),
    .operands = {QStringLiteral("FILE")},
    .options = {{.name = QStringLiteral("--y"),
                 .valueName = QStringLiteral("N"),
                 .help = QStringLiteral("Y column (default 1; 0 = none)"),
                 .aliases = {QStringLiteral("-y")}},
                {.name = QStringLiteral("--x"),
                 .valueName = QStringLiteral("LIST"),
                 .help = QStringLiteral("X columns, comma-separated (default: 1…min(q, 10) without Y)"),
                 .aliases = {QStringLiteral("-x")}},
                {.name = QStringLiteral("--kind"),
                 .valueName = QStringLiteral("COL=K"),
                 .help =
                     QStringLiteral("term kind of a column: index 0…34, exact name or alias (repeatable)"),
                 .repeatable = true},
                {.name = QStringLiteral("--option"),
                 .valueName = QStringLiteral("COL=O"),
                 .help = QStringLiteral("pre-transform of a column, 0…7 (repeatable)"),
                 .repeatable = true},
                AccurateOption(),
                StatsOption()},
    .run = RunMulti,
    .details = QStringLiteral(
                   "Prints the report of the multivariate window; no confirmation question is asked.\n"
                   "The options are set first, then each kind is chosen and checked against its\n"
                   "column as the window does. A refused kind or a failed run prints the window's\n"
                   "message to standard error and exits with 1.\n"
                   "Term kinds:\n") +
               KindList() + QStringLiteral("\n"),
    .machineRecord = true,
});

} // namespace

} // namespace tabulix::cli

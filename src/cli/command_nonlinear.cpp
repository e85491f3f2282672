// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include "core/crlf.h"
#include "core/numbertext.h"
#include "nonlinear/modelcatalogue.h"
#include "nonlinear/nlcompare.h"
#include "nonlinear/nlreport.h"

#include <QRegularExpression>

namespace tabulix::cli {

namespace {

// "a=1,k=0.1" (the option may also be given several times).
std::optional<std::vector<std::pair<QString, double>>> Assignments(Context& context, const QString& option)
{
    // An absent option gives an empty list, which is valid; no value at all means that an error
    // was already printed. Repeated names are all kept, in the order given.
    std::vector<std::pair<QString, double>> assignments;
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const QString& given : context.values(option))
        for (const QString& item : given.split(u',', Qt::SkipEmptyParts)) {
            // Without an equals sign the position is -1. Then left returns the whole text, and the
            // next line does not try to read a number. For "k=0.1" the position is 1, giving the
            // name "k" and the text "0.1".
            const qsizetype sign = item.indexOf(u'=');
            const QString left = item.left(sign).trimmed();
            const std::optional<double> value = sign < 0 ? std::nullopt : TypedStartValue(item.mid(sign + 1));
            // The name must look like an identifier, but whether the model or formula has such a
            // parameter is not checked here.
            if (sign < 0 || !name.match(left).hasMatch() || !value) {
                context.usageError(
                    QStringLiteral("%1: '%2' is not accepted; expected NAME=NUMBER, e.g. a=1,k=0.1")
                        .arg(option, item));
                return std::nullopt;
            }
            assignments.emplace_back(left, *value);
        }
    return assignments;
}

// The columns chosen for a fit. An entry 0 in x stands for the row numbers, which y cannot be. The
// order of x is the order typed by the user, which gives x1, x2 and so on in a formula.
struct Columns {
    int y = 1;
    std::vector<int> x;
};

// Reads --y and --x against the q valid columns. With severalX false, exactly one X column is
// accepted. When no value is returned, the message has already been printed.
std::optional<Columns> ColumnsOf(Context& context, int q, bool severalX)
{
    Columns columns;
    const std::optional<int> y = context.intOption(QStringLiteral("--y"), 1, 1, q);
    if (!y)
        return std::nullopt;
    columns.y = *y;
    const QString list = context.has(QStringLiteral("--x")) ? context.value(QStringLiteral("--x"))
                                                            : QString::number(q >= 2 ? 2 : 1);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    // Empty parts are kept here, unlike in Assignments, so "1,,2" and an empty --x are refused by
    // the digit pattern.
    for (const QString& item : list.split(u',')) {
        const QString trimmed = item.trimmed();
        // The pattern allows no sign, so only the upper limit needs a test. With q = 3, "0,3" is
        // accepted and "4" is refused. Three digits at most also keep toInt from overflowing.
        if (!digits.match(trimmed).hasMatch() || trimmed.toInt() > q) {
            context.usageError(QStringLiteral("--x: '%1' is not accepted; expected column numbers 0…%2 "
                                              "(0 = the row numbers), separated by commas")
                                   .arg(list)
                                   .arg(q));
            return std::nullopt;
        }
        columns.x.push_back(trimmed.toInt());
    }
    // Counts entries, not distinct columns, so "2,2" is refused as well when one X column is
    // expected.
    if (!severalX && columns.x.size() != 1) {
        context.usageError(QStringLiteral("--x: the catalogue models take one X column"));
        return std::nullopt;
    }
    return columns;
}

// The column matters only in the Sigma mode; the other modes leave it at 0.
struct Weights {
    WeightMode mode = WeightMode::None;
    int column = 0;
};

// Maps none, y or col:N to a mode and a column, comparing the text exactly, so "Y" or " none" is
// refused. An absent option counts as none.
std::optional<Weights> WeightsOf(Context& context, int q)
{
    const QString text = context.has(QStringLiteral("--weights")) ? context.value(QStringLiteral("--weights"))
                                                                  : QStringLiteral("none");
    static const QRegularExpression columnForm(QStringLiteral("^col:([0-9]{1,3})$"));
    if (text == u"none")
        return Weights{};
    if (text == u"y")
        return Weights{WeightMode::InverseY, 0};
    const QRegularExpressionMatch match = columnForm.match(text);
    // The pattern alone would let col:0 and columns beyond q through, so the number is tested too.
    // With q = 4, col:4 is accepted and col:5 falls through to the error.
    if (match.hasMatch() && match.captured(1).toInt() >= 1 && match.captured(1).toInt() <= q)
        return Weights{WeightMode::Sigma, match.captured(1).toInt()};
    context.usageError(
        QStringLiteral("--weights: '%1' is not accepted; expected none, y or col:N (N = 1…%2, the σ column)")
            .arg(text)
            .arg(q));
    return std::nullopt;
}

// Checks in two stages: intOption accepts whole numbers from 1 to 99, then LevelOfPercent decides
// whether that level is supported. Thus 80 passes the first stage and gets the message below.
std::optional<ConfidenceLevel> LevelOf(Context& context)
{
    const std::optional<int> percent = context.intOption(QStringLiteral("--level"), 95, 1, 99);
    if (!percent)
        return std::nullopt;
    const std::optional<ConfidenceLevel> level = LevelOfPercent(*percent);
    if (!level)
        context.usageError(
            QStringLiteral("--level: '%1' is not accepted; expected 90, 95 or 99").arg(*percent));
    return level;
}

// The fit's record at the top of tabulix-cli's record.
void PutRecord(Context& context, const QJsonObject& part)
{
    // Inserting replaces an existing key, so a key in part overwrites one of the same name already
    // in the record.
    for (auto it = part.begin(); it != part.end(); ++it)
        context.record().insert(it.key(), it.value());
}

// Shared by nlfit and nlcompare so that both describe Y, weights and level alike. The X help is
// passed in because nlfit takes several columns for a formula.
std::vector<OptionSpec> DataOptions(const QString& xHelp)
{
    return {
        {.name = QStringLiteral("--y"),
         .valueName = QStringLiteral("N"),
         .help = QStringLiteral("the Y column (default 1)"),
         .aliases = {QStringLiteral("-y")}},
        {.name = QStringLiteral("--x"),
         .valueName = QStringLiteral("N[,N…]"),
         .help = xHelp,
         .aliases = {QStringLiteral("-x")}},
        {.name = QStringLiteral("--weights"),
         .valueName = QStringLiteral("none|y|col:N"),
         .help = QStringLiteral("none (default), 1/y, or 1/σ² with σ from column N")},
        {.name = QStringLiteral("--level"),
         .valueName = QStringLiteral("90|95|99"),
         .help = QStringLiteral("level of the confidence intervals in % (default 95)")},
    };
}

int RunNlfit(Context& context)
{
    const bool hasModel = context.has(QStringLiteral("--model"));
    // The two flags are equal both when neither option is given and when both are, so this one
    // comparison rejects the two wrong cases.
    if (hasModel == context.has(QStringLiteral("--formula")))
        return context.usageError(QStringLiteral("give either --model NAME or --formula TEXT"));
    NonlinearChoices choices;
    if (hasModel) {
        choices.model = context.value(QStringLiteral("--model"));
        // Checked here, before any data are needed, so that a mistyped name can be answered with
        // the list of valid ones.
        if (!FindCatalogueModel(choices.model)) {
            QStringList names;
            for (const CatalogueModel& model : ModelCatalogue())
                names << model.name;
            return context.usageError(QStringLiteral("--model: '%1' is not accepted; expected one of: %2")
                                          .arg(choices.model, names.join(u' ')));
        }
    } else {
        choices.formula = context.value(QStringLiteral("--formula"));
    }
    // All three are read before any is tested, so mistakes in several of these options are
    // reported in one run.
    const auto starts = Assignments(context, QStringLiteral("--start"));
    const auto fixed = Assignments(context, QStringLiteral("--fix"));
    const std::optional<ConfidenceLevel> level = LevelOf(context);
    if (!starts || !fixed || !level)
        return ExitUsage;
    const DataMatrix* data = context.requireData();
    if (!data)
        return ExitUsage;
    const int q = data->ValidColumnCount;
    // Several X columns are allowed only with a formula. The weights are read before the columns
    // are tested, so errors in both are shown together.
    const std::optional<Columns> columns = ColumnsOf(context, q, !hasModel);
    const std::optional<Weights> weights = WeightsOf(context, q);
    if (!columns || !weights)
        return ExitUsage;
    // Starting values go in first, marked false, and fixed ones after them, marked true. A name
    // given to both options is passed on twice, in that order.
    for (const auto& [name, value] : *starts)
        choices.parameters.push_back({name, value, false});
    for (const auto& [name, value] : *fixed)
        choices.parameters.push_back({name, value, true});
    // The weighting is split in two: the mode travels in choices, while the σ column goes into the
    // points below. Both must come from the same Weights value.
    choices.weights = weights->mode;
    choices.level = *level;

    const NonlinearData points = NonlinearDataOf(*data, columns->y, columns->x, weights->column);
    const NonlinearRun run = RunNonlinearFit(points, choices);
    // At most one error line is printed: the run's own message if it has one, otherwise the
    // outcome line for a fit that did not converge.
    if (run.message)
        context.printError(run.message->text);
    else if (!run.converged())
        context.printError(NonlinearOutcomeLine(run));
    // Printed and recorded whatever the outcome, so the best point found is still visible; only
    // the exit status tells the cases apart.
    context.print(NonlinearReportText(points, run));
    PutRecord(context, NonlinearJson(points, run));
    return run.converged() ? ExitSuccess : ExitFailure;
}

// Fits the catalogue models to one Y and one X column and prints the ranking. It takes no starting
// or fixed values, and it prints and records the comparison even when nothing could be ranked.
int RunNlcompare(Context& context)
{
    const std::optional<ConfidenceLevel> level = LevelOf(context);
    if (!level)
        return ExitUsage;
    const DataMatrix* data = context.requireData();
    if (!data)
        return ExitUsage;
    const int q = data->ValidColumnCount;
    const std::optional<Columns> columns = ColumnsOf(context, q, false);
    const std::optional<Weights> weights = WeightsOf(context, q);
    if (!columns || !weights)
        return ExitUsage;
    const NonlinearData points = NonlinearDataOf(*data, columns->y, columns->x, weights->column);
    const NonlinearComparison comparison = CompareNonlinearModels(points, weights->mode, *level);
    if (comparison.message)
        context.printError(comparison.message->text);
    context.print(ComparisonReportText(points, comparison, weights->mode));
    PutRecord(context, ComparisonJson(points, comparison, weights->mode));
    // Looking at the first model is enough because ranked models are listed before the others. The
    // empty test must come first, since front needs at least one element.
    const bool anyRanked = !comparison.models.empty() && comparison.models.front().ranked;
    return anyRanked ? ExitSuccess : ExitFailure;
}

int RunModels(Context& context)
{
    for (const CatalogueModel& model : ModelCatalogue())
        context.printLine(QStringLiteral("%1\t%2\t%3\t%4")
                              .arg(model.name, model.caption, model.formula, model.parameters.join(u',')));
    return ExitSuccess;
}

// Adds the model, formula and parameter options to the shared ones. That --model and --formula
// exclude each other is not expressed here; RunNlfit enforces it.
std::vector<OptionSpec> NlfitOptions()
{
    std::vector<OptionSpec> options = DataOptions(QStringLiteral(
        "X column(s): one for a model, x1,x2,… for a formula (default 2, or 1 with a single column; "
        "0 = the row numbers)"));
    options.push_back({.name = QStringLiteral("--model"),
                       .valueName = QStringLiteral("NAME"),
                       .help = QStringLiteral("a catalogue model (tabulix-cli models lists them)")});
    options.push_back({.name = QStringLiteral("--formula"),
                       .valueName = QStringLiteral("TEXT"),
                       .help = QStringLiteral("a typed formula, e.g. \"a*exp(-k*x)+c\"")});
    options.push_back(
        {.name = QStringLiteral("--start"),
         .valueName = QStringLiteral("NAME=V,…"),
         .help = QStringLiteral("starting values (default: the model's automatic ones; 1 for a formula)"),
         .repeatable = true});
    options.push_back({.name = QStringLiteral("--fix"),
                       .valueName = QStringLiteral("NAME=V,…"),
                       .help = QStringLiteral("parameters held fixed at these values"),
                       .repeatable = true});
    return options;
}

const Registrar nlfitCommand({
    .name = QStringLiteral("nlfit"),
    .summary = QStringLiteral("fit a nonlinear model or a typed formula by least squares"),
    .operands = {QStringLiteral("FILE")},
    .options = NlfitOptions(),
    .run = RunNlfit,
    .details = QStringLiteral(
        "Prints what the window 非线性拟合 shows: the model, the data, the weights, the starts, how\n"
        "the solver ended, the table of the parameters (value, standard error, t, p, interval) and\n"
        "the figures of the fit. Formulas: + - * / ^ (or **), ( ) and [ ], pi, e, exp ln log\n"
        "log10 sqrt abs sin cos tan asin acos atan (arcsin …) sinh cosh tanh; angles in radians,\n"
        "sind cosd tand for degrees. Exit status 1 when the fit fails or does not converge (the\n"
        "best point found is still printed).\n"),
    .machineRecord = true,
});

// Uses the shared options alone, matching what RunNlcompare reads.
const Registrar nlcompareCommand({
    .name = QStringLiteral("nlcompare"),
    .summary = QStringLiteral("fit every catalogue model that applies and rank them by AICc"),
    .operands = {QStringLiteral("FILE")},
    .options = DataOptions(
        QStringLiteral("the X column (default 2, or 1 with a single column; 0 = the row numbers)")),
    .run = RunNlcompare,
    .details = QStringLiteral(
        "Prints the ranking the window's 比较所有模型 shows: the models that converged,\n"
        "by ascending AICc, then the others with the reason. Exit status 1 when no model\n"
        "could be ranked.\n"),
    .machineRecord = true,
});

// Takes no file and switches the common options off. RunModels writes nothing to the record, and
// machineRecord is accordingly not set, unlike in the two commands above.
const Registrar modelsCommand({
    .name = QStringLiteral("models"),
    .summary = QStringLiteral("list the nonlinear models that nlfit --model takes"),
    .operands = {},
    .run = RunModels,
    .commonOptions = false,
    .details =
        QStringLiteral("One line per model: its name, caption, formula and parameters, separated by TAB.\n"),
});

} // namespace

} // namespace tabulix::cli

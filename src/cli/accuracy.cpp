// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/accuracy.h"

#include "core/numbertext.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>

namespace tabulix::cli {

namespace {

// Offers the results of the accuracy check in two forms: a JSON object for the machine-readable
// record and text lines for the console. ReportAccuracy drives both: it fills the record first,
// then prints the warning if the check fires, and adds the reference figures only under
// --accurate. Texts gives the translated lines their context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CliAccuracy)
};

} // namespace

OptionSpec AccurateOption()
{
    return {.name = QStringLiteral("--accurate"),
            .help = QStringLiteral("also print the figures of a numerically stable reference solve")};
}

std::vector<OptionSpec> WithAccurateOption(std::vector<OptionSpec> options)
{
    // The parameter is the function's own copy, so the caller's list stays as it was and the
    // option comes last.
    options.push_back(AccurateOption());
    return options;
}

QJsonObject AccuracyJson(const AccuracyCheck& check, const QStringList& names)
{
    QJsonArray coefficients;
    for (std::size_t j = 0; j < check.coefficients.size(); ++j) {
        const auto k = static_cast<qsizetype>(j);
        // A coefficient without a name gets its zero-based position instead: with two names and
        // three coefficients the third is called "c2".
        coefficients.append(QJsonObject{
            {QStringLiteral("name"), k < names.size() ? names.at(k) : QStringLiteral("c%1").arg(j)},
            {QStringLiteral("value"), check.coefficients[j]}});
    }
    QJsonObject json{{QStringLiteral("warns"), check.warns},
                     {QStringLiteral("ownFailed"), check.ownFailed},
                     {QStringLiteral("digits"), check.digits},
                     {QStringLiteral("reference"), QJsonObject{{QStringLiteral("coefficients"), coefficients},
                                                               {QStringLiteral("R"), check.R},
                                                               {QStringLiteral("S"), check.S}}}};
    // The keys "warning" and "extremeTerm" exist only when they apply, so a reader of the record
    // must test for them.
    if (check.warns)
        json.insert(QStringLiteral("warning"), AccuracyWarningLine(check));
    if (check.extremeTerm)
        json.insert(QStringLiteral("extremeTerm"),
                    QJsonObject{{QStringLiteral("column"), check.extremeTerm->column},
                                {QStringLiteral("observation"), check.extremeTerm->observation},
                                {QStringLiteral("value"), check.extremeTerm->value}});
    return json;
}

void ReportAccuracy(Context& context, const std::optional<AccuracyCheck>& check, const QStringList& names)
{
    // Recorded before the return below, so the record holds the check also without --accurate.
    context.record().insert(QStringLiteral("accuracy"),
                            check ? QJsonValue(AccuracyJson(*check, names)) : QJsonValue(QJsonValue::Null));
    if (check && check->warns)
        context.printError(AccuracyWarningLine(*check), ErrorKind::Warning);
    if (!context.has(QStringLiteral("--accurate")))
        return;
    if (!check) {
        context.printLine(Texts::tr("稳定解法（QR 分解）：无法求解。"));
        return;
    }
    context.printLine(QString());
    context.printLine(ReferenceFiguresHeading());
    for (const QString& figure : ReferenceFigures(*check, names))
        context.printLine(figure);
    // Rounded down, since 6.8 shared digits vouch for only 6. Without a result of the program's
    // own there is nothing to compare.
    if (!check->ownFailed && check->coefficients.size() > 0)
        context.printLine(Texts::tr("与上面的数值共有的有效数字：%1")
                              .arg(QString::number(static_cast<int>(std::floor(check->digits)))));
}

} // namespace tabulix::cli

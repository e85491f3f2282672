// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/accuracy.h"

#include "core/numbertext.h"

#include <QCoreApplication>

#include <cmath>

namespace tabulix::cli {

namespace {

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
    options.push_back(AccurateOption());
    return options;
}

void ReportAccuracy(Context& context, const std::optional<AccuracyCheck>& check, const QStringList& names)
{
    if (check && check->warns)
        context.printError(AccuracyWarningLine(*check));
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
    if (!check->ownFailed && check->coefficients.size() > 0)
        context.printLine(Texts::tr("与上面的数值共有的有效数字：%1")
                              .arg(QString::number(static_cast<int>(std::floor(check->digits)))));
}

} // namespace tabulix::cli

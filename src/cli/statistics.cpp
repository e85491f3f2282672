// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/statistics.h"

#include "regression/statisticstexts.h"

namespace tabulix::cli {
namespace {

// Handles the --stats option of the commands: its description, the reading of its level and the
// output of the statistics. LevelTexts supplies both the values the option offers and the ones
// StatsLevel accepts, so the two lists cannot drift apart. The level that StatsLevel returns is
// the one ReportStatistics needs for its printed text.
QStringList LevelTexts()
{
    QStringList texts;
    for (ConfidenceLevel level : ConfidenceLevels)
        texts << QString::number(LevelPercent(level));
    return texts;
}

} // namespace

OptionSpec StatsOption()
{
    return {.name = QStringLiteral("--stats"),
            .valueName = QStringLiteral("LEVEL"),
            .help = QStringLiteral(
                "also print the statistics record, intervals at LEVEL % (90, 95, 99; default 95)"),
            .optionalValues = LevelTexts()};
}

std::vector<OptionSpec> WithStatsOption(std::vector<OptionSpec> options)
{
    options.push_back(StatsOption());
    return options;
}

std::optional<ConfidenceLevel> StatsLevel(Context& context)
{
    const QString text = context.value(QStringLiteral("--stats"));
    if (text.isEmpty())
        return DefaultConfidenceLevel;
    // The match is on the exact text, so "095" or "95%" is refused and toInt only sees a listed
    // number.
    if (LevelTexts().contains(text))
        return LevelOfPercent(text.toInt());
    // One arg() call fills both places, so a typed "%2" is shown as it is.
    context.usageError(QStringLiteral("--stats: '%1' is not accepted; expected one of: %2")
                           .arg(text, LevelTexts().join(u' ')));
    return std::nullopt;
}

void ReportStatistics(Context& context, const std::optional<FitStatistics>& statistics, ConfidenceLevel level,
                      const QString& missing)
{
    context.record().insert(QStringLiteral("statistics"), statistics ? QJsonValue(StatisticsJson(*statistics))
                                                                     : QJsonValue(QJsonValue::Null));
    // Only the printed text depends on the option; the record entry above must stay ahead of this
    // return.
    if (!context.has(QStringLiteral("--stats")))
        return;
    if (!statistics) {
        context.printLine(QString());
        context.printLine(StatisticsHeading(level));
        context.printLine(missing);
        return;
    }
    context.print(StatisticsText(*statistics, level));
}

} // namespace tabulix::cli

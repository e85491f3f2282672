// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command.h"
#include "regression/fitstatistics.h"

#include <QString>

#include <optional>
#include <vector>

namespace tabulix::cli {

// --stats [LEVEL]: print the statistics record after the normal output, its intervals at
// LEVEL % (90, 95 or 99; default 95).
OptionSpec StatsOption();
std::vector<OptionSpec> WithStatsOption(std::vector<OptionSpec> options);

// The level of --stats; the default level when --stats is absent or has no value. nullopt:
// a usage error was printed (return ExitUsage).
std::optional<ConfidenceLevel> StatsLevel(Context& context);

// With --stats, the record's block (StatisticsText) after the normal output, or the heading
// and missing when there is no record; the record always goes into the machine-readable
// record under "statistics" (null when there is none).
void ReportStatistics(Context& context, const std::optional<FitStatistics>& statistics, ConfidenceLevel level,
                      const QString& missing);

} // namespace tabulix::cli

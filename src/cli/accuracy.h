// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command.h"
#include "regression/fitaccuracy.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tabulix::cli {

// --accurate: print the reference figures after the normal output.
OptionSpec AccurateOption();
std::vector<OptionSpec> WithAccurateOption(std::vector<OptionSpec> options);

// The accuracy warning on standard error when the check fires; with --accurate the
// reference figures as a block on standard output. names: the coefficients' names in order.
// The check also goes into the machine-readable record under "accuracy" (null without one).
void ReportAccuracy(Context& context, const std::optional<AccuracyCheck>& check, const QStringList& names);

// The check as the record holds it.
QJsonObject AccuracyJson(const AccuracyCheck& check, const QStringList& names);

} // namespace tabulix::cli

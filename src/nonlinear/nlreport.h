// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The result of a nonlinear fit as the user sees it: the report of the window "非线性拟合"
// and of tabulix-cli nlfit (one text for both) and its machine-readable record.

#include "nonlinear/nlrun.h"

#include <QJsonObject>
#include <QString>

namespace tabulix {

// The report: model, data, weights, starts, how the solver ended, the table of the
// parameters and the figures of the fit. Lines end with CR LF.
QString NonlinearReportText(const NonlinearData& data, const NonlinearRun& run);

// One line on how the solver ended ("已收敛：…" / "未收敛：…"), for the window's status line.
QString NonlinearOutcomeLine(const NonlinearRun& run);

// The fit's part of tabulix-cli's record (schema in docs/cli.md): the run, the parameters
// with their intervals at the level, and the statistics record as StatisticsJson gives it.
QJsonObject NonlinearJson(const NonlinearData& data, const NonlinearRun& run);

// The weights as the report names them: "不加权（默认）", "1/y", "1/σ²（σ 取 X03）".
QString WeightDescription(const NonlinearData& data, WeightMode mode);

// The status as JSON names it: "converged", "notConverged", "cancelled", "failed".
QString StatusKey(const NonlinearRun& run);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The result of a nonlinear fit as the user sees it: the report of the window "非线性拟合"
// and of tabulix-cli nlfit (one text for both), its JSON and its TSV.

#include "nonlinear/nlrun.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tabulix {

// The report: model, data, weights, starts, how the solver ended, the table of the
// parameters and the figures of the fit. Lines end with CR LF.
QString NonlinearReportText(const NonlinearData& data, const NonlinearRun& run);

// One line on how the solver ended ("已收敛：…" / "未收敛：…"), for the window's status line.
QString NonlinearOutcomeLine(const NonlinearRun& run);

// The record for machines (schema in docs/cli.md): every figure a JSON number or null.
QJsonObject NonlinearJson(const NonlinearData& data, const NonlinearRun& run);

// The table of the parameters and the figures, TAB between fields, LF line ends, all digits.
QString NonlinearTsv(const NonlinearRun& run);

// Rows of cells in columns padded to the widest cell by display width (a CJK character counts
// two), two blanks between columns; rightAligned[c] right-aligns column c; the last column is
// not padded.
QStringList AlignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& rightAligned);

// The weights as the report names them: "不加权（默认）", "1/y", "1/σ²（σ 取 X03）".
QString WeightDescription(const NonlinearData& data, WeightMode mode);

// The status as JSON names it: "converged", "notConverged", "cancelled", "failed".
QString StatusKey(const NonlinearRun& run);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tabulix {

// The decimals list of the error report ("3 位小数" … "14 位小数") and the item the window
// chooses when nothing is chosen yet ("4 位小数").
QStringList ErrorReportDecimalsItems();
inline constexpr int DefaultErrorReportDecimalsIndex = 1;

// What the main window's error analysis button prepares before the report opens: the
// points (V(i, yColumn), V(i, xColumn)) of every data row, the two column names and the title
// "系统误差分析". The caller has checked that both columns are chosen (1…24).
void PrepareErrorSelection(SharedSettings& settings, const DataMatrix& data, int yColumn, int xColumn);

// The number of decimals an item names (its leading number), clamped to 3…14.
int ErrorReportDecimals(const QString& item);

// The systematic error report of the one-variable selection (Y against the reference X),
// with every figure under the pattern "0." and `decimals` zeros (3…14) and the given date.
// Lines end with CR LF; the date line has no line end.
QString ErrorReportText(const SharedSettings& settings, int decimals, const QDate& date);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"
#include "workspace/spreadsheetgrid.h"

#include <QString>
#include <QStringList>

namespace tabulix {

inline constexpr int StatisticsGridRows = 12;
inline constexpr int StatisticsGridColumns = MaxColumns + 1; // the labels and one per data column

// The decimals list of the statistics window ("1 位小数" … "9 位小数", "最大位数") and the
// item the window chooses when nothing is chosen yet ("4 位小数").
QStringList StatisticsDecimalsItems();
inline constexpr int DefaultStatisticsDecimalsIndex = 3;

// The number pattern of a decimals item: "0.0000" for "4 位小数", and "0" for "最大位数",
// which means NumberText (15 significant digits) rather than a pattern.
QString StatisticsPattern(const QString& item);
QString StatisticsPattern(int decimals); // 0: "0"; 1…14: "0." and that many zeros

// A figure as the grid shows it: NumberText under the pattern "0", else Format.
QString StatisticsValueText(double value, const QString& pattern);

// The fixed contents of the grid: the row labels A1…A12 and the headings "第一列" …
// "第三列" in B1…D1 that the data column names overwrite.
void WriteStatisticsTemplate(SpreadsheetGrid& grid);

// Writes, for every valid column j, its name in row 1 and in rows 2…12 of grid column j + 1
// the count, maximum, minimum, mean, sum, sample variance, deviation and coefficient of
// variation, population variance, deviation and coefficient of variation. A statistic that
// fails shows OverflowSentinel under the pattern, and so does a variance that cannot be
// formed. Cells beyond column ValidColumnCount + 1 are left as they are.
void FillStatisticsGrid(SpreadsheetGrid& grid, const DataMatrix& data, const QString& pattern);

// The whole table as a spreadsheet takes it from the clipboard (TAB between cells, CR LF
// after each row): rows 1…12, columns A up to the last one of the table that holds anything,
// as the grid shows them, whatever the user typed over them included.
QString StatisticsGridClipboardText(const SpreadsheetGrid& grid);

} // namespace tabulix

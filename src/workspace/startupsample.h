// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/spreadsheetgrid.h"

namespace tabulix {

// The grid's content when the program starts: column names in row 1 ("序号", "第一列" …
// "第十列"), labels D01…D10 in column A, numbers from B2 (rows D05 and D08 have a tenth
// value), and rows 12…15 holding only the labels D12…D15.
void WriteStartupSample(SpreadsheetGrid& grid);

} // namespace tabulix

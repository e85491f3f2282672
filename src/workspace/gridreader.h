// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"
#include "workspace/readnotice.h"
#include "workspace/spreadsheetgrid.h"

#include <optional>

namespace tabulix {

// The trimmed text of a cell (a number as NumberText).
QString GridCellText(const SpreadsheetGrid& grid, int row, int column);

// Empty, or beginning with one of + , - . / 0 1 2 3 4 5 6 7 8 9: such a cell does not make
// its row a header row nor its column a label column.
bool HasNumberLikeStart(const QString& cellText);

// Where a read found its data: value (i, j) came from cell (rowOffset + i, colOffset + j).
struct GridLayout {
    int rowOffset = 0; // 1: row 1 holds the column names
    int colOffset = 0; // 1: column A holds the row labels
};

// Reads the grid into data (reset first), detecting a header row and a label column.
// labelsFlag is the check box "读取数据是否有序号": ticked lets the reader find out whether
// column A holds labels; unticked declares that it does.
GridLayout ReadGrid(const SpreadsheetGrid& grid, DataMatrix& data, bool labelsFlag);

// What the read of grid into data did that a user may not expect: value cells without a number
// (read as 0), and every number of A1:Z2000 that the read did not keep and the write-back
// would therefore drop: after an empty cell in a row, below the row where the data ended,
// after the 1000th row or the 24th value, or taken as a label while storeLabels
// ("存储数据是否有序号") is unticked. Those are counted in lostValues.
ReadNotice GridReadNotice(const SpreadsheetGrid& grid, const DataMatrix& data, GridLayout layout,
                          bool storeLabels);

// Rewrites the grid in normal form: a header row of column names, the label column when
// storeLabels (the check box "存储数据是否有序号") is ticked, then the values as numbers.
void WriteBackGrid(SpreadsheetGrid& grid, const DataMatrix& data, bool storeLabels);

// Why the next read of the grid that WriteBackGrid would leave would not find the data again:
// without the "*" of a stored label column, a single name or names that all look like numbers
// leave no header, so that their row would read as data; or stored labels that all look like
// numbers, which a ticked labelsFlag would read as a column of data. Nothing when it would.
std::optional<QString> UnstableWriteBack(const DataMatrix& data, bool labelsFlag, bool storeLabels);

// The write-back after a load: the label column too, whatever storeLabels says, when without
// it the names would leave no header that the next read finds; the notice says so. (Labels
// that look like numbers are not kept: a file of plain numbers needs its first column read
// as data.)
void WriteBackLoadedData(SpreadsheetGrid& grid, const DataMatrix& data, bool storeLabels, ReadNotice& notice);

} // namespace tabulix

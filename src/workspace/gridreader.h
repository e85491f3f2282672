#pragma once

#include "workspace/datamatrix.h"
#include "workspace/readnotice.h"
#include "workspace/spreadsheetgrid.h"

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

} // namespace tabulix

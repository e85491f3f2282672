#pragma once

#include "workspace/datamatrix.h"
#include "workspace/spreadsheetgrid.h"

namespace tabulix {

// The trimmed text of a cell (a number as NumberText).
QString GridCellText(const SpreadsheetGrid& grid, int row, int column);

// Empty, or beginning with one of + , - . / 0 1 2 3 4 5 6 7 8 9: such a cell does not make
// its row a header row nor its column a label column.
bool HasNumberLikeStart(const QString& cellText);

// Reads the grid into data (reset first), detecting a header row and a label column.
// labelsFlag is the check box "读取数据是否有序号": ticked lets the reader find out whether
// column A holds labels; unticked declares that it does.
void ReadGrid(const SpreadsheetGrid& grid, DataMatrix& data, bool labelsFlag);

// Rewrites the grid in normal form: a header row of column names, the label column when
// storeLabels (the check box "存储数据是否有序号") is ticked, then the values as numbers.
void WriteBackGrid(SpreadsheetGrid& grid, const DataMatrix& data, bool storeLabels);

} // namespace tabulix

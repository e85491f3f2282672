// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"
#include "workspace/readnotice.h"
#include "workspace/spreadsheetgrid.h"

#include <QList>
#include <QStringList>

#include <array>
#include <optional>

namespace tabulix {

// The trimmed text of a cell (a number as NumberText).
QString GridCellText(const SpreadsheetGrid& grid, int row, int column);

// Empty, or beginning with one of + , - . / 0 1 2 3 4 5 6 7 8 9: such a cell does not make
// its row a header row nor its column a label column.
bool HasNumberLikeStart(const QString& cellText);

// Whether a first row holds column names, one rule for the grid reader and the importer
// (cells from column A, trimmed, full-width digits folded): its first cell starts with "*"
// (every header the program writes does); or it holds no cell that is one whole number and
// either some cell after the first has no number-like start, or the first cell alone is
// filled and has none (the name of a single column). A row such as "8, g" is data: its 8 would
// otherwise vanish into a name.
bool IsHeaderRow(const QStringList& cells);

// A cell of the grid the read named in its notice: where it was and what it held.
struct NamedCell {
    int dataRow = 0;    // 1-based row of the DataMatrix
    int dataColumn = 0; // 1-based value column
    QString text;       // the cell's text
    double value = 0;   // the value the read used
};

// Where a read found its data and what it did that a user may not expect. Value (i, j) came
// from cell (dataRows[i - 1], colOffset + j).
struct GridLayout {
    int rowOffset = 0;      // 1: row 1 holds the column names
    int colOffset = 0;      // 1: column A holds the row labels
    QList<int> dataRows;    // the grid row of each data row, in order
    QList<int> missingRows; // grid rows left out: a missing marker or a hole among their values
    int endRow = 0;         // the grid row whose empty value cells ended the data; 0: none did
    std::array<bool, MaxColumns + 1> decimalCommaColumns{}; // column j read with decimal commas
    bool dateLabels = false;      // column A holds dates and was taken for the labels
    int declaredLabelNumbers = 0; // numbers in column A read as labels because labelsFlag is off
    QList<NamedCell> zeroCells;   // text without a number, read as 0
    int zeroCellCount = 0;
    QList<NamedCell> hugeCells; // a number beyond the range of a double, read as 0
    int hugeCellCount = 0;
    QList<NamedCell> partlyNumbers; // more than a number ("2.6V", "12 mm"): its leading number
    int partlyNumberCount = 0;
    QList<NamedCell> decimalCommaExamples; // one per column read with decimal commas
};

// Reads the grid into data (reset first), detecting a header row and a label column.
// labelsFlag is the check box "读取数据是否有序号": ticked lets the reader find out whether
// column A holds labels (it does when a cell there has no number-like start, or when every
// filled cell there is a date); unticked declares that it does. A row whose value cells hold
// a missing marker (IsMissingMarker) or a hole (an empty cell with filled cells after it) is
// left out; a row whose value cells are all empty ends the data; a shorter row keeps its
// values and the columns beyond its end count as redundant. A column whose numbers use decimal
// commas and none a decimal point (unless every one of them is in comma thousands groups) is
// read with decimal commas. Full-width digits and signs read as their ASCII forms.
// widths: MeasureDataWidths at the end, which only a read whose matrix is written or shown
// needs (the routing's trial read does not).
enum class ReadWidths { Measure, Skip };
GridLayout ReadGrid(const SpreadsheetGrid& grid, DataMatrix& data, bool labelsFlag,
                    ReadWidths widths = ReadWidths::Measure);

// Whether the write-back would replace what the read left out (its numbers, or whole rows
// left out for a missing value); then the grid is left as it was.
struct GridLoss {
    int lostValues = 0;
    bool lostNeedsLabelBoxes = false;
    bool missingRows = false; // rows left out for a missing value
    int missingValues = 0;    // the numbers in those rows (counted in lostValues)
    int afterEndValues = 0;   // the numbers below the row where the data ended (counted too)
};

// What the read of grid into data did that a user may not expect: the read's own findings
// (layout) and every number of the grid that the read did not keep and the write-back would
// therefore drop: in a row left out for a missing value, below the row where the data ended,
// after the 1000th row or the 24th value, or taken as a label while storeLabels
// ("存储数据是否有序号") is unticked. Those are counted in lostValues. Cells are named where the
// grid will show them: after the write-back when tidied, else where they are. Only the cells
// within the grid's written extent are looked at.
ReadNotice GridReadNotice(const SpreadsheetGrid& grid, const DataMatrix& data, const GridLayout& layout,
                          bool storeLabels, bool tidied);
// The count alone, to decide whether the read may tidy the grid.
GridLoss GridReadLoss(const SpreadsheetGrid& grid, const DataMatrix& data, const GridLayout& layout,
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

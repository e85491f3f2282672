// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tabulix {

inline constexpr int MaxRows = 1000;
inline constexpr int MaxColumns = 24;

// The table of numbers that the readers fill and every analysis reads. Row 0 and column 0
// exist and always hold 0; data occupy rows 1…RowCount and, in row i, columns
// 1…RowValueCount[i]. Every analysis uses columns 1…ValidColumnCount only.
struct DataMatrix {
    std::array<std::array<double, MaxColumns + 1>, MaxRows + 1> V{};
    int RowCount = 0;
    int ValidColumnCount = 0;
    int MaxColumnCount = 0;
    std::array<int, MaxRows + 1> RowValueCount{};
    std::array<QString, MaxRows + 1> RowLabels;      // "D000" … "D1000" by default
    std::array<QString, MaxColumns + 1> ColumnNames; // [0] "*ID", [j] "X01" … "X24" by default
    int LabelWidth = 4;
    std::array<int, MaxColumns + 1> ColumnWidths{};

    int RedundantColumnCount() const { return MaxColumnCount - ValidColumnCount; }
};

// A data column beside the one-variable selection, rows 1…PointCount at positions 1…: what
// the graph may draw with its points, such as the σ of each for its error bars.
struct SelectionColumn {
    int column = 0;
    QString name;
    Vector values = MakeVector(0);
};

// The one-variable selection that the main window hands to the graph window and the
// error report just before it opens them.
struct OneVariableSelection {
    int YColumn = 0;
    int XColumn = 0; // 0: the X values are the row numbers
    int PointCount = 0;
    Vector YValues = MakeVector(MaxRows);
    Vector XValues = MakeVector(MaxRows);
    QString YName;
    QString XName;
    QString AnalysisTitle;
    // Every valid data column of the same rows (the program's own addition).
    std::vector<SelectionColumn> Columns;
};

struct SharedSettings {
    double ErrorBaseline = 0.15;
    QString ErrorBaselineText = QStringLiteral("15％");
    OneVariableSelection Selection;
};

// The one instance of each for the whole run (the windows use these; every function
// below takes its matrix as an argument so that tests and tabulix-cli can use their own).
DataMatrix& TheDataMatrix();
SharedSettings& TheSettings();

// Every field back to its default.
void ResetDataMatrix(DataMatrix& data);

// The defaults of a reset: "D" + row in the pattern "000" ('D001', 'D1000') and "X" + column
// in the pattern "00" ('X01'); the read summary lists columns with the latter as well.
QString DefaultRowLabel(int row);
QString DefaultColumnName(int column);

// ValidColumnCount and MaxColumnCount from RowValueCount(1…RowCount).
void SummariseRows(DataMatrix& data);

// LabelWidth and ColumnWidths from the current contents (after a read).
void MeasureDataWidths(DataMatrix& data);

// Whether a read ends with MeasureDataWidths, which only a read whose matrix is written or
// shown needs (not the routing's trial read, nor a load that the grid read follows).
enum class ReadWidths { Measure, Skip };

// ErrorBaseline = LeadingNumber(item) / 100; ErrorBaselineText = item without blanks.
void SetErrorBaseline(SharedSettings& settings, const QString& item);

// The 58 items of every error-baseline list, in list order (" 0.0 ％" … " 200 ％"), and the
// index of the start-up item " 15 ％".
QStringList ErrorBaselineItems();
int DefaultErrorBaselineIndex();

} // namespace tabulix

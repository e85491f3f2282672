// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbertext.h"
#include "workspace/cellnumber.h"
#include "workspace/datamatrix.h"
#include "workspace/gridreader.h"
#include "workspace/spreadsheetgrid.h"
#include "workspace/textrules.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sanitizer/common_interface_defs.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace tabulix::fuzz {

// A broken promise ends the run like a sanitizer report, so that libFuzzer keeps the input.
inline void Check(bool holds, const char* what, const QString& detail = {})
{
    if (holds)
        return;
    // The report descriptor: libFuzzer's -close_fd_mask silences stderr but keeps this one.
    const QByteArray report = QByteArrayLiteral("fuzz check failed: ") + what + '\n' + detail.toUtf8();
    __sanitizer_report_error_summary(report.constData());
    std::abort();
}

// Nothing a user sees may spell an infinity or NaN.
inline bool ShowsNoNonFinite(const QString& text)
{
    return !text.contains(QLatin1String("inf"), Qt::CaseInsensitive) &&
           !text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "fuzz file cannot be written", path);
    Check(file.write(bytes) == bytes.size(), "fuzz file written short", path);
}

// What every reader promises about the matrix it fills: counts within their bounds, row 0 and
// column 0 zero, every value finite, widths covering the names and labels they pad, and no
// line break inside a name or label (a saved file would gain a line).
inline void CheckDataMatrix(const DataMatrix& data)
{
    Check(data.RowCount >= 0 && data.RowCount <= MaxRows, "RowCount out of bounds");
    Check(data.MaxColumnCount >= 0 && data.MaxColumnCount <= MaxColumns, "MaxColumnCount out of bounds");
    Check(data.ValidColumnCount >= 0 && data.ValidColumnCount <= data.MaxColumnCount,
          "ValidColumnCount out of bounds");
    // The details are made only for a broken promise: making them for every cell of every
    // run was most of a run's time.
    for (int i = 0; i <= MaxRows; ++i) {
        if (data.RowValueCount[i] < 0 || data.RowValueCount[i] > data.MaxColumnCount)
            Check(false, "RowValueCount out of bounds", QString::number(i));
        for (int j = 0; j <= MaxColumns; ++j)
            if (!std::isfinite(data.V[i][j]))
                Check(false, "value not finite", QStringLiteral("%1,%2").arg(i).arg(j));
        if (data.V[i][0] != 0.0)
            Check(false, "column 0 not zero", QString::number(i));
    }
    for (int j = 0; j <= MaxColumns; ++j)
        if (data.V[0][j] != 0.0)
            Check(false, "row 0 not zero", QString::number(j));
    for (int i = 1; i <= data.RowCount; ++i) {
        const QString& label = data.RowLabels[i];
        Check(!label.contains(u'\r') && !label.contains(u'\n'), "line break in a label", label);
        Check(DisplayWidth(label) <= data.LabelWidth, "label wider than LabelWidth", label);
    }
    for (int j = 1; j <= data.MaxColumnCount; ++j) {
        const QString& name = data.ColumnNames[j];
        Check(!name.contains(u'\r') && !name.contains(u'\n'), "line break in a name", name);
        Check(DisplayWidth(name) <= data.ColumnWidths[j], "name wider than its column", name);
    }
}

// No number of the grid is lost without a notice: a read of grid with these check boxes keeps
// every number outside the header row (and outside a label column that is stored), or the
// notice counts each number it did not keep (a number beyond the range of a double is named
// as read as 0) and notice holds a line.
inline void CheckNoNumberLostSilently(const SpreadsheetGrid& grid, bool labelsFlag, bool storeLabels,
                                      const QStringList& notice, const QString& detail = {})
{
    static DataMatrix* const data = new DataMatrix; // a fresh one per run costs more than the run
    const GridLayout layout = ReadGrid(grid, *data, labelsFlag);
    const GridExtent extent = grid.writtenExtent();
    int numbers = 0;
    for (int row = layout.rowOffset + 1; row <= extent.rows; ++row) {
        for (int column = 1; column <= extent.columns; ++column) {
            if (column <= layout.colOffset && storeLabels)
                continue; // labels, written back as labels
            const CellValue value = grid.cell(row, column);
            const bool number = std::holds_alternative<double>(value) ||
                                StartsWithNumber(NumberReadingText(TrimBlanks(CellText(value))));
            numbers += number ? 1 : 0;
        }
    }
    int kept = -layout.zeroCellCount - layout.hugeCellCount;
    for (int i = 1; i <= data->RowCount; ++i)
        kept += data->RowValueCount[i];
    const int lost = numbers - kept;
    const GridLoss loss = GridReadLoss(grid, *data, layout, storeLabels);
    const QString counts = QStringLiteral("numbers %1, kept %2, counted lost %3, huge %4\n")
                               .arg(numbers)
                               .arg(kept)
                               .arg(loss.lostValues)
                               .arg(layout.hugeCellCount);
    Check(lost <= loss.lostValues + layout.hugeCellCount, "numbers lost beyond what the notice counts",
          counts + detail);
    if (lost > 0)
        Check(!notice.isEmpty(), "numbers lost without a notice", counts + detail);
}

} // namespace tabulix::fuzz

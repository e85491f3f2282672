// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbertext.h"
#include "workspace/datamatrix.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sanitizer/common_interface_defs.h>

#include <cmath>
#include <cstdlib>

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
    for (int i = 0; i <= MaxRows; ++i) {
        Check(data.RowValueCount[i] >= 0 && data.RowValueCount[i] <= data.MaxColumnCount,
              "RowValueCount out of bounds", QString::number(i));
        for (int j = 0; j <= MaxColumns; ++j)
            Check(std::isfinite(data.V[i][j]), "value not finite", QStringLiteral("%1,%2").arg(i).arg(j));
        Check(data.V[i][0] == 0.0, "column 0 not zero", QString::number(i));
    }
    for (int j = 0; j <= MaxColumns; ++j)
        Check(data.V[0][j] == 0.0, "row 0 not zero", QString::number(j));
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

} // namespace tabulix::fuzz

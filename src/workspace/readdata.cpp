// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/readdata.h"

#include "workspace/gridreader.h"

#include <QCoreApplication>

namespace tabulix {

namespace {

// Reads the grid into the matrix, then either rewrites the grid in normal form or leaves it alone
// and says why in the notice. The snapshot and the notice come before the write-back because both
// need the grid as the user left it. The summary's counts and lists are built from the matrix
// alone.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReadData)
};

} // namespace

QStringList ReadSummaryLines(const ReadSummary& summary)
{
    return {Texts::tr("总行数：") + summary.rowCountText, Texts::tr("有效列数：") + summary.validColumnText,
            Texts::tr("冗余列数：") + summary.redundantColumnText};
}

ReadSummary RefreshReadSummary(const DataMatrix& data)
{
    ReadSummary summary;
    summary.rowCountText = QString::number(data.RowCount);
    summary.validColumnText = QString::number(data.ValidColumnCount);
    summary.redundantColumnText = QString::number(data.RedundantColumnCount());
    if (data.RowCount < 1 || data.ValidColumnCount < 1)
        return ReadSummary{}; // the window's ResetReadState empties the counts again
    summary.xItems.append(QStringLiteral("\u3000\u3000"));
    for (int c = 1; c <= data.ValidColumnCount; ++c) {
        const QString item = DefaultColumnName(c) + QStringLiteral(" -- ") + data.ColumnNames[c];
        summary.yItems.append(item);
        summary.xItems.append(item);
    }
    summary.ySelected = 0;
    // The x list opens with a blank item, so its index equals the column number: column 2 by
    // default, or 1 when there is no other. The y list has no blank, so index 0 is column 1.
    summary.xSelected = data.ValidColumnCount >= 2 ? 2 : 1;
    summary.analysisEnabled = true;
    // Entry k needs k + 2 rows and k + 2 columns: 5 rows by 3 columns enable entries 0 and 1.
    for (int k = 0; k < 8; ++k)
        At(summary.determinantEnabled, k) = data.RowCount >= k + 2 && data.ValidColumnCount >= k + 2;
    return summary;
}

ReadSummary ReadDataFromGrid(SpreadsheetGrid& grid, DataMatrix& data, SnapshotHistory* history,
                             bool labelsFlag, bool storeLabels)
{
    if (history && GridHasContent(grid))
        RecordSnapshot(*history, grid);
    const GridLayout layout = ReadGrid(grid, data, labelsFlag);
    std::optional<QString> keptBecause;
    // The first reason that applies wins, and keptBecause carries it out to the write-back
    // decision below.
    ReadNotice notice = GridReadNotice(grid, data, layout, storeLabels, [&](const GridLoss& loss) {
        if (loss.lostValues > 0)
            keptBecause = Texts::tr("表格保持原样，没有整理，以免丢掉这些数");
        else if (loss.missingRows)
            keptBecause = Texts::tr("表格保持原样，没有整理，以免丢掉这些行");
        else if (const std::optional<QString> why = UnstableWriteBack(data, labelsFlag, storeLabels))
            keptBecause = *why + Texts::tr("，所以表格保持原样，没有整理");
        return !keptBecause;
    });
    if (keptBecause)
        notice.lines.append(*keptBecause);
    else
        WriteBackGrid(grid, data, storeLabels);
    ReadSummary summary = RefreshReadSummary(data);
    summary.notice = std::move(notice);
    return summary;
}

} // namespace tabulix

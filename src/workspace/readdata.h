// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"
#include "workspace/readnotice.h"
#include "workspace/snapshothistory.h"
#include "workspace/spreadsheetgrid.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tabulix {

// What the main window shows after a read: the three counts, the Y and X lists and which
// buttons are enabled. An empty read (no row or no valid column) leaves the window Unread:
// counts and lists empty, every analysis button disabled.
struct ReadSummary {
    QString rowCountText;        // beside "总行数："
    QString validColumnText;     // beside "有效列数："
    QString redundantColumnText; // beside "冗余列数："
    QStringList yItems;          // 'X01 -- 第一列' …; item k is column k + 1
    QStringList xItems;          // "　　" (no X column) and then the same items; item k is column k
    int ySelected = -1;          // -1: nothing selected
    int xSelected = -1;
    bool analysisEnabled = false;             // 一元, 误差, 多元, 统计, 组合
    std::array<bool, 8> determinantEnabled{}; // orders 2…9
    ReadNotice notice;                        // shown under the counts; empty: nothing to say
    bool read() const { return analysisEnabled; }
};

// The three count lines as the main window shows them: "总行数：10" and so on.
QStringList ReadSummaryLines(const ReadSummary& summary);

// The summary of a read of data (the window's RefreshReadSummary).
ReadSummary RefreshReadSummary(const DataMatrix& data);

// The read button without a window: a snapshot of the grid when A1 holds something (into
// history, when given), ReadGrid, WriteBackGrid; then the summary with the read's notice.
// A read that did not keep every number of the grid leaves the grid as it was instead of
// writing it back, so that nothing the user typed is lost; so does a read whose written-back
// grid the next read would take for other data (UnstableWriteBack). Its notice says so.
ReadSummary ReadDataFromGrid(SpreadsheetGrid& grid, DataMatrix& data, SnapshotHistory* history,
                             bool labelsFlag, bool storeLabels);

} // namespace tabulix

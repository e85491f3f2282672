// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"
#include "workspace/spreadsheetgrid.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <optional>

namespace tabulix {

// A text image of the grid: one line per row from row 1 down to the first row whose cells
// A and B are both empty (at most 1200 rows); each line holds the trimmed texts of columns
// A…Z, each followed by a TAB, and ends with CR LF.
QString GridSnapshot(const SpreadsheetGrid& grid);

// The last three grid contents behind the restore button ("恢复前值"), newest first.
// Knows nothing of widgets: the window shows caption() and enables its button by
// restoreEnabled().
class SnapshotHistory {
public:
    static constexpr int SlotCount = 3;

    // Empties every slot (the load of the main window).
    void clear();

    // Stores snapshot as the newest unless it equals the newest; the oldest falls out.
    void record(const QString& snapshot);

    // The text the next restore brings back and the cursor advanced (newest to oldest, then
    // round again); nullopt when that slot is empty (nothing changes then).
    std::optional<QString> takeRestoreText();

    // After a file was loaded: the cursor goes back to the newest snapshot.
    void rewindAfterLoad();

    int count() const { return m_count; }
    int cursor() const { return m_cursor; }
    QString slot(int index) const { return At(m_slots, index - 1); } // 1…3
    bool restoreEnabled() const { return m_count > 0; }
    // "恢复前值", "恢复前1值" after a new snapshot, "恢复前" + n + "值" while cycling.
    QString caption() const { return m_caption; }

private:
    std::array<QString, SlotCount> m_slots;
    int m_count = 0;
    int m_cursor = 0;
    QString m_caption = QCoreApplication::translate("SnapshotHistory", "恢复前值");
};

// A snapshot of the grid into the history.
void RecordSnapshot(SnapshotHistory& history, const SpreadsheetGrid& grid);

// The restore button: clears "A1:Z2000" and parses the next snapshot into the grid from A1.
void RestoreGrid(SnapshotHistory& history, SpreadsheetGrid& grid);

// The clear button: records a snapshot when cell A1 holds something, then clears "A1:Z2000".
void ClearGrid(SnapshotHistory& history, SpreadsheetGrid& grid);

// Cell A1 trimmed holds something (sorts after a TAB): the test before every snapshot.
bool GridHasContent(const SpreadsheetGrid& grid);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/snapshothistory.h"

#include "core/crlf.h"
#include "workspace/gridreader.h"
#include "workspace/textrules.h"

#include <QCoreApplication>

#include <algorithm>

namespace tabulix {

namespace {

// Turns the grid into text and keeps recent texts so that cleared or changed content can be
// brought back. ClearGrid records before it clears; RestoreGrid clears and then parses the text
// the cursor points at. The cursor is a slot number from 1, is 0 while nothing is recorded, and
// returns to 1 when a new snapshot is stored.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SnapshotHistory)
};

constexpr int SnapshotMaxRows = 1200;
constexpr int SnapshotColumns = 26; // A…Z

} // namespace

QString GridSnapshot(const SpreadsheetGrid& grid)
{
    QString snapshot;
    for (int row = 1; row <= SnapshotMaxRows; ++row) {
        // Only columns A and B decide: a row filled from C onwards ends the snapshot too.
        if (IsEmptyText(GridCellText(grid, row, 1)) && IsEmptyText(GridCellText(grid, row, 2)))
            break;
        for (int column = 1; column <= SnapshotColumns; ++column) {
            snapshot += GridCellText(grid, row, column);
            snapshot += u'\t';
        }
        snapshot += CrLf;
    }
    return snapshot;
}

void SnapshotHistory::clear()
{
    m_slots = {};
    m_count = 0;
    m_cursor = 0;
}

void SnapshotHistory::record(const QString& snapshot)
{
    // Before the first record the newest slot is empty, so the empty text of an empty grid equals
    // it and is not stored.
    if (snapshot == m_slots[0])
        return;
    m_caption = Texts::tr("恢复前%1值").arg(1);
    m_cursor = 1;
    m_count = std::min(m_count + 1, SlotCount);
    // The older slot must move first, or its text would be overwritten. With C, B, A held,
    // recording D leaves D, C, B.
    if (!IsEmptyBeforeTab(m_slots[1]))
        m_slots[2] = m_slots[1];
    if (!IsEmptyBeforeTab(m_slots[0]))
        m_slots[1] = m_slots[0];
    m_slots[0] = snapshot;
}

std::optional<QString> SnapshotHistory::takeRestoreText()
{
    if (m_cursor < 1 || m_cursor > SlotCount)
        return std::nullopt;
    const QString text = At(m_slots, m_cursor - 1);
    if (IsEmptyBeforeTab(text))
        return std::nullopt;
    // The text was taken before this step, so the caption names the slot of the following restore.
    // With three snapshots the cursor runs 1, 2, 3, 1.
    m_cursor = m_cursor < m_count ? m_cursor + 1 : 1;
    m_caption = Texts::tr("恢复前%1值").arg(m_cursor);
    return text;
}

void SnapshotHistory::rewindAfterLoad()
{
    if (m_count > 0) {
        m_cursor = 1;
        m_caption = Texts::tr("恢复前%1值").arg(1);
    } else {
        m_caption = Texts::tr("恢复前值");
    }
}

bool GridHasContent(const SpreadsheetGrid& grid)
{
    return !IsEmptyBeforeTab(GridCellText(grid, 1, 1));
}

void RecordSnapshot(SnapshotHistory& history, const SpreadsheetGrid& grid)
{
    history.record(GridSnapshot(grid));
}

void RestoreGrid(SnapshotHistory& history, SpreadsheetGrid& grid)
{
    // parseText skips empty pieces, so without this clear old cells would show through the gaps of
    // the restored text.
    grid.clearMainRange();
    if (const std::optional<QString> text = history.takeRestoreText())
        grid.parseText(*text);
}

void ClearGrid(SnapshotHistory& history, SpreadsheetGrid& grid)
{
    // The snapshot has to come before the clear, which removes what it reads.
    if (GridHasContent(grid))
        RecordSnapshot(history, grid);
    grid.clearMainRange();
}

} // namespace tabulix

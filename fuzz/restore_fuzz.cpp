// SPDX-License-Identifier: GPL-3.0-or-later
// Text that becomes grid cells: a snapshot brought back by the restore button, and a pasted
// clipboard table. A restored grid snapshots to a text that restores to the same grid; the
// clipboard cells survive their own text; the grid reader keeps the matrix's invariants on
// whatever the cells hold.

#include "fuzzcheck.h"

#include "workspace/clipboardtext.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"
#include "workspace/snapshothistory.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace tabulix;
using tabulix::fuzz::Check;

namespace {

QString RestoredSnapshot(const QString& text, MemoryGrid& grid)
{
    SnapshotHistory history;
    history.record(text);
    RestoreGrid(history, grid);
    return GridSnapshot(grid);
}

void CheckClipboardRoundTrip(const QString& text)
{
    const CellBlock cells = ClipboardCells(text);
    Check(ClipboardCells(ClipboardText(cells)) == cells, "clipboard cells change through their text", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool labelsFlag = (bytes[0] & 1) != 0;
    const bool storeLabels = (bytes[0] & 2) != 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(bytes + 1), static_cast<qsizetype>(size - 1));

    MemoryGrid grid;
    const QString snapshot = RestoredSnapshot(text, grid);
    // The window records a snapshot only of a grid whose A1 holds something (a text that
    // starts with a control character counts as empty): only those must come back.
    if (GridHasContent(grid)) {
        MemoryGrid again;
        const QString restoredAgain = RestoredSnapshot(snapshot, again);
        Check(restoredAgain == snapshot, "a restored snapshot does not restore the same grid",
              snapshot + QStringLiteral("---- restored again ----\n") + restoredAgain);
    }
    CheckClipboardRoundTrip(text);

    auto data = std::make_unique<DataMatrix>();
    ReadDataFromGrid(grid, *data, nullptr, labelsFlag, storeLabels);
    tabulix::fuzz::CheckDataMatrix(*data);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A pasted clipboard table: the clipboard parser alone (its cells survive their own text),
// then the cells pasted at A1 as the grid stores them (texts) and read by the read button.
// The matrix keeps its invariants and no number of the paste is lost without a notice. The
// first byte picks both check boxes.

#include "fuzzcheck.h"

#include "workspace/clipboardtext.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace tabulix;
using tabulix::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool labelsFlag = (bytes[0] & 1) != 0;
    const bool storeLabels = (bytes[0] & 2) != 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(bytes + 1), static_cast<qsizetype>(size - 1));

    const CellBlock cells = ClipboardCells(text);
    Check(ClipboardCells(ClipboardText(cells)) == cells, "clipboard cells change through their text", text);

    MemoryGrid grid;
    for (qsizetype i = 0; i < std::min<qsizetype>(cells.size(), MainRangeRows); ++i)
        for (qsizetype j = 0; j < std::min<qsizetype>(cells.at(i).size(), MainRangeColumns); ++j)
            if (!cells.at(i).at(j).isEmpty())
                grid.setCell(static_cast<int>(i) + 1, static_cast<int>(j) + 1, cells.at(i).at(j));
    const MemoryGrid pasted = grid;
    static DataMatrix* const data = new DataMatrix; // kept between runs: a fresh one costs more than the run
    const ReadSummary read = ReadDataFromGrid(grid, *data, nullptr, labelsFlag, storeLabels);
    tabulix::fuzz::CheckDataMatrix(*data);
    tabulix::fuzz::CheckNoNumberLostSilently(pasted, labelsFlag, storeLabels, read.notice.lines, text);
    return 0;
}

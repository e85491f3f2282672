// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/spreadsheetgrid.h"

#include <vector>

namespace tabulix {

// The cells of the main range A1:Z2000 as the user left them: rows from row 1, each without
// its empty cells at the end, no empty rows at the end. A number stays a number and a text a
// text, so that putting the content back gives the same grid cell for cell.
struct GridContent {
    std::vector<std::vector<CellValue>> rows;

    bool operator==(const GridContent&) const = default;
    bool isEmpty() const { return rows.empty(); }
    int cellCount() const; // cells that hold something
};

GridContent TakeGridContent(const SpreadsheetGrid& grid);

// Every cell shows the same text in both (a number and the text of that number alike): what
// the grid reader, a save and the user see of the two grids is the same.
bool SameCellTexts(const GridContent& a, const GridContent& b);

// Clears A1:Z2000 and writes content from A1; whatever lies beyond the range is left out.
void PutGridContent(SpreadsheetGrid& grid, const GridContent& content);

} // namespace tabulix

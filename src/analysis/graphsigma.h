// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/datamatrix.h"

#include <QString>

#include <optional>
#include <vector>

namespace tabulix {

// The column of the selection with data column number column; nothing when it has none.
const SelectionColumn* FindSelectionColumn(const OneVariableSelection& selection, int column);

// A column's values as σ of the graph's points: one per point in the order LoadGraphPoints
// leaves them (sorted by X, crosswise when swap is set), so that the σ of row i stays with the
// point of row i. A σ is a size: a negative value counts by its magnitude.
std::vector<double> SigmaInPointOrder(const OneVariableSelection& selection, bool swap,
                                      const SelectionColumn& sigma);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphsigma.h"

#include "core/keysort.h"

#include <algorithm>
#include <cmath>

namespace tabulix {

const SelectionColumn* FindSelectionColumn(const OneVariableSelection& selection, int column)
{
    const auto found = std::find_if(selection.Columns.begin(), selection.Columns.end(),
                                    [column](const SelectionColumn& c) { return c.column == column; });
    return found == selection.Columns.end() ? nullptr : &*found;
}

std::vector<double> SigmaInPointOrder(const OneVariableSelection& selection, bool swap,
                                      const SelectionColumn& sigma)
{
    const Vector& source = swap ? selection.YValues : selection.XValues;
    const int stored = static_cast<int>(std::min({source.size(), selection.YValues.size(),
                                                  selection.XValues.size(), sigma.values.size()})) -
                       1;
    const int n = std::clamp(selection.PointCount, 0, std::max(stored, 0));
    // The sort's steps depend on its keys alone: the same keys carry the row numbers exactly
    // where they carried the other coordinate of each point.
    Vector keys = MakeVector(n);
    Vector rows = MakeVector(n);
    for (int i = 1; i <= n; ++i) {
        At(keys, i) = At(source, i);
        At(rows, i) = i;
    }
    KeySort(keys, rows, 1, n);
    std::vector<double> ordered;
    ordered.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        ordered.push_back(std::fabs(At(sigma.values, static_cast<int>(At(rows, i)))));
    return ordered;
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphpoints.h"

#include "core/keysort.h"

#include <QCoreApplication>

#include <algorithm>

namespace tabulix {
namespace {

// Carries two data columns into the shared one-variable selection and from there into the graph's
// own point list. LoadGraphPoints never sees the data matrix: it works from the vectors, names and
// PointCount that PrepareGraphSelection puts into the selection. The vectors count from 1 and
// leave element 0 unused, so a vector for n points has n + 1 elements.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GraphPoints)
};

int AvailablePoints(const OneVariableSelection& selection)
{
    // One less than the shorter vector, for the unused element 0. Two empty vectors give -1, which
    // the max below lifts to 0 so that clamp never gets an upper bound under its lower one.
    const int stored = static_cast<int>(std::min(selection.YValues.size(), selection.XValues.size())) - 1;
    return std::clamp(selection.PointCount, 0, std::max(stored, 0));
}

int ClampedColumn(int column)
{
    return std::clamp(column, 0, MaxColumns);
}

} // namespace

void PrepareGraphSelection(SharedSettings& settings, const DataMatrix& data, int yColumn, int xColumn)
{
    OneVariableSelection& s = settings.Selection;
    s.YColumn = yColumn;
    s.XColumn = xColumn;
    s.PointCount = std::clamp(data.RowCount, 0, MaxRows);
    // Both vectors get the full MaxRows length whatever the data hold, so PointCount and not their
    // size tells how many elements are real. The companion columns below are sized to PointCount
    // instead.
    s.YValues = MakeVector(MaxRows);
    s.XValues = MakeVector(MaxRows);
    for (int i = 1; i <= s.PointCount; ++i) {
        const auto& row = At(data.V, i);
        At(s.YValues, i) = At(row, ClampedColumn(yColumn));
        At(s.XValues, i) = xColumn > 0 ? At(row, ClampedColumn(xColumn)) : i;
    }
    s.YName = At(data.ColumnNames, ClampedColumn(yColumn));
    s.XName = xColumn > 0 ? At(data.ColumnNames, ClampedColumn(xColumn)) : QStringLiteral("N");
    s.AnalysisTitle = xColumn > 0 ? Texts::tr("一元相关分析") : Texts::tr("一元频数分析");
    // Without this a second launch would append its columns behind those of the first. The rebuilt
    // list also includes the Y and X columns themselves.
    s.Columns.clear();
    for (int column = 1; column <= std::min(data.ValidColumnCount, MaxColumns); ++column) {
        SelectionColumn& companion = s.Columns.emplace_back();
        companion.column = column;
        companion.name = At(data.ColumnNames, column);
        companion.values = MakeVector(s.PointCount);
        for (int i = 1; i <= s.PointCount; ++i)
            At(companion.values, i) = At(At(data.V, i), column);
    }
}

GraphPoints LoadGraphPoints(const OneVariableSelection& selection, bool swap)
{
    GraphPoints points;
    const int n = AvailablePoints(selection);
    if (n < 1)
        return points;

    const Vector& ySource = swap ? selection.XValues : selection.YValues;
    const Vector& xSource = swap ? selection.YValues : selection.XValues;
    points.n = n;
    points.Y = MakeVector(n);
    points.X = MakeVector(n);
    // The extremes start from the first point, not from 0: for Y = -3, -1 a start at 0 would
    // report a maximum of 0 instead of -1. The return above guarantees that element 1 exists.
    points.YMin = points.YMax = ySource[1];
    points.XMin = points.XMax = xSource[1];
    for (int i = 1; i <= n; ++i) {
        const double y = At(ySource, i);
        const double x = At(xSource, i);
        At(points.Y, i) = y;
        At(points.X, i) = x;
        if (y < points.YMin)
            points.YMin = y;
        if (y > points.YMax)
            points.YMax = y;
        if (x < points.XMin)
            points.XMin = x;
        if (x > points.XMax)
            points.XMax = x;
    }
    points.YName = swap ? selection.XName : selection.YName;
    points.XName = swap ? selection.YName : selection.XName;

    // X is the key and Y is carried along, so the pairs stay together. SigmaInPointOrder repeats
    // this sort on the same keys to match each σ to its point; a change of the sort here has to be
    // made there too.
    KeySort(points.X, points.Y, 1, n);
    return points;
}

} // namespace tabulix

#include "analysis/graphpoints.h"

#include "core/keysort.h"

#include <algorithm>

namespace tabulix {
namespace {

int AvailablePoints(const OneVariableSelection& selection)
{
    const int stored = static_cast<int>(std::min(selection.YValues.size(), selection.XValues.size())) - 1;
    return std::clamp(selection.PointCount, 0, std::max(stored, 0));
}

} // namespace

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
    points.YMin = points.YMax = ySource[1];
    points.XMin = points.XMax = xSource[1];
    for (int i = 1; i <= n; ++i) {
        const double y = ySource[static_cast<std::size_t>(i)];
        const double x = xSource[static_cast<std::size_t>(i)];
        points.Y[static_cast<std::size_t>(i)] = y;
        points.X[static_cast<std::size_t>(i)] = x;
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

    KeySort(points.X, points.Y, 1, n);
    return points;
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QPolygonF>

#include <vector>

namespace tabulix {

// The shaded area of a band sampled along x, stretch by stretch: the samples between two gaps
// (where the band cannot be formed) close into one polygon, the upper edge forwards and the
// lower edge back, and the two edges are kept as lines too.
struct BandShapes {
    std::vector<QPolygonF> areas;
    std::vector<QPolygonF> edges; // upper, lower, upper, lower, …

    void add(QPointF upper, QPointF lower);
    // A sample without the band; also ends the last stretch.
    void gap();

private:
    QPolygonF m_upper;
    QPolygonF m_lower;
};

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/bandshapes.h"

namespace tabulix {

// Collects the samples of a stretch until gap() closes it into a polygon and its two edges.
void BandShapes::add(QPointF upper, QPointF lower)
{
    m_upper.append(upper);
    m_lower.append(lower);
}

void BandShapes::gap()
{
    if (m_upper.size() > 1) {
        QPolygonF area = m_upper;
        // Walking back along the lower edge keeps the outline from crossing itself.
        for (qsizetype k = m_lower.size() - 1; k >= 0; --k)
            area.append(m_lower[k]);
        areas.push_back(area);
        edges.push_back(m_upper);
        edges.push_back(m_lower);
    }
    m_upper.clear();
    m_lower.clear();
}

} // namespace tabulix

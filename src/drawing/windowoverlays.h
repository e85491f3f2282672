// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/graphgeometry.h"
#include "drawing/figure.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <vector>

namespace tabulix {

// The residuals under the window's picture: a frame as wide as the picture's, ticks and labels
// on its right as the picture has them, the zero line and a circle per point.
// The picture's own X ticks are repeated under it.
struct WindowResidualPanel {
    QRectF frame;
    std::vector<Tick> yTicks; // position is y
    double zeroLine = 0;
    std::vector<QPointF> points;
    std::vector<PlacedText> title; // one character each, as the picture's vertical title
};

// What the overlays add to the window's picture, in its units (twips).
struct WindowOverlays {
    QRectF clip; // the frame: the bands stay inside it
    std::vector<QPolygonF> confidenceArea;
    std::vector<QPolygonF> predictionArea;
    std::vector<QPolygonF> predictionEdges;
    std::vector<QLineF> errorBars;
    std::optional<WindowResidualPanel> residuals;
};

// nothing when the picture has no frame (a failed scaling).
std::optional<WindowOverlays> MakeWindowOverlays(const Figure& figure);

} // namespace tabulix

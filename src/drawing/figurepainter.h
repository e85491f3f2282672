// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/figure.h"
#include "drawing/publicationlayout.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace tabulix {

// Colours that keep apart in greyscale and for readers who do not tell red from green: black
// points, a blue curve, a mid and a light blue band (luminance about 0, 0.37, 0.76 and 0.92
// of white's).
namespace FigureColours {
inline const QColor Points(0, 0, 0);
inline const QColor Curve(0, 114, 178);
inline const QColor ConfidenceFill(158, 202, 225);
inline const QColor PredictionFill(222, 235, 247);
inline const QColor PredictionEdge(86, 150, 200);
inline const QColor ZeroLine(128, 128, 128);
inline const QColor LegendEdge(160, 160, 160);
} // namespace FigureColours

// The window style's picture with its residual panel, which adds this share of the picture's
// height below it.
inline constexpr double WindowResidualShare = 0.3;

// The size of the figure in its own units: the window style's twips (taller by the residual
// panel when it has one); for the publication style, pageInPoints in layout units.
QSizeF FigureSize(const Figure& figure, QSizeF pageInPoints);

// The pixels a picture of the window style starts from when it leaves the program: 1200 × 800,
// taller by the residual panel when it has one.
QSize ProposedPixelSize(const Figure& figure);

// Paints figure into target (the painter's coordinates), scaled by one factor both ways and
// centred. pageInPoints: the print size target stands for, which the publication style lays
// its texts out on; the window style scales its picture as it always has.
void PaintFigure(QPainter& painter, const Figure& figure, const QRectF& target, QSizeF pageInPoints);

// The publication style's layout painted into target. Leaves the painter's font at the style's.
void PaintPublication(QPainter& painter, const PublicationLayout& layout, const QRectF& target);

// The figure as an image of size device pixels at dpi (which sets the print size the
// publication style lays out on, and the image's own resolution).
QImage RenderFigureImage(const Figure& figure, QSize size, double dpi);

} // namespace tabulix

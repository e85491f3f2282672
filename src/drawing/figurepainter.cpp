// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/figurepainter.h"

#include "drawing/graphpainter.h"
#include "drawing/windowoverlays.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tabulix {
namespace {

// Paints a figure in either of its two styles onto any painter, or into an image of its own.
// PaintFigure chooses the path: the window style goes through PaintGraph, with the bands as a
// layer under the picture and the error bars and residual panel as a layer over it, while the
// publication style is first laid out as a whole and then painted from that layout. The
// publication helpers draw in layout units, and PaintPublication sets the one transform that fits
// the page into the target. Pen and brush are shared state that the helpers change freely, so each
// step sets what it needs before drawing.
constexpr double MetresPerInch = 0.0254;

// The window style: one pixel of the design, as the picture's own lines.
constexpr double WindowLine = TwipsPerPixel;

// The publication style, in points.
constexpr double FrameLine = 0.8;
constexpr double BarLine = 0.6;
constexpr double EdgeLine = 0.5;
constexpr double ZeroLine = 0.6;
// Tick lengths in points, like the widths above; they are multiplied by LayoutUnitsPerPoint where
// they are drawn.
constexpr double OuterTick = 3;
constexpr double InnerTick = 2;
constexpr double LegendMarkerRadius = 1.5;

// Flat caps end a line exactly at its end point, so a tick or an error bar is no longer than its
// coordinates say; the mitred joins keep frame corners square.
QPen FlatPen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// For sampled curves: round joins avoid the spikes that mitred ones would make where the line
// turns sharply.
QPen RoundPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Without a pen, so that a filled band gets no outline; edges are drawn separately with DrawRuns.
// The painter is left with no pen, and whatever draws lines or text next must set one.
void FillAreas(QPainter& painter, const std::vector<QPolygonF>& areas, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPolygonF& area : areas)
        painter.drawPolygon(area);
}

void DrawRuns(QPainter& painter, const std::vector<QPolygonF>& runs, const QPen& pen)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Each run is a polyline of its own, so no line bridges the gap between two stretches.
    for (const QPolygonF& run : runs)
        painter.drawPolyline(run);
}

void PaintWindowBands(QPainter& painter, const WindowOverlays& overlays)
{
    // Intersecting narrows a clip that is already set instead of replacing it.
    painter.setClipRect(overlays.clip, Qt::IntersectClip);
    // The order matters: the confidence fill goes over the prediction fill, and the dashed edges
    // over both.
    FillAreas(painter, overlays.predictionArea, FigureColours::PredictionFill);
    FillAreas(painter, overlays.confidenceArea, FigureColours::ConfidenceFill);
    DrawRuns(painter, overlays.predictionEdges,
             FlatPen(FigureColours::PredictionEdge, WindowLine, Qt::DashLine));
}

void PaintWindowPanel(QPainter& painter, const GraphPicture& picture, const WindowResidualPanel& panel)
{
    const QRectF& f = panel.frame;
    // Needs picture.geometry to hold a value; FigureSize likewise adds room for the panel only
    // when it does.
    const double u = picture.geometry->u;
    painter.setPen(FlatPen(Qt::black, WindowLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(f);
    painter.setPen(FlatPen(FigureColours::ZeroLine, WindowLine));
    painter.drawLine(QPointF(f.left(), panel.zeroLine), QPointF(f.right(), panel.zeroLine));
    painter.setFont(GraphPictureFont(GraphTextPointSize));
    for (const Tick& tick : panel.yTicks) {
        painter.setPen(FlatPen(Qt::black, WindowLine));
        painter.drawLine(QPointF(f.right(), tick.position), QPointF(f.right() + 1.5 * u, tick.position));
        PrintPlacedText(painter, {tick.label, f.right() + 2 * u, tick.position - u});
    }
    // The x ticks are those of the picture itself, so the panel's axis lines up with the graph's.
    // Labelled ticks are black and longer, the others take the colour of the zero line.
    for (const Tick& tick : picture.xTicks) {
        painter.setPen(FlatPen(tick.labelled ? QColor(Qt::black) : FigureColours::ZeroLine, WindowLine));
        painter.drawLine(QPointF(tick.position, f.bottom()),
                         QPointF(tick.position, f.bottom() + (tick.labelled ? 1.5 : 1) * u));
        if (tick.labelled)
            PrintPlacedText(painter, {tick.label, tick.position - 0.5 * u, f.bottom() + 1.6 * u});
    }
    for (const PlacedText& character : panel.title)
        PrintPlacedText(painter, character);
    // Set again because the tick loop may have left the pen in the colour of an unlabelled tick.
    painter.setPen(FlatPen(Qt::black, WindowLine));
    const double r = picture.geometry->r;
    for (const QPointF& point : panel.points)
        painter.drawEllipse(point, r, r);
}

void PaintWindowFigure(QPainter& painter, const Figure& figure, const QRectF& target)
{
    const std::optional<WindowOverlays> overlays =
        figure.hasOverlays() ? MakeWindowOverlays(figure) : std::nullopt;
    // Reached without overlays in the figure and also when MakeWindowOverlays yields none; either
    // way the plain picture is painted.
    if (!overlays) {
        PaintGraph(painter, figure.windowPicture, target);
        return;
    }
    // A copy, since the figure is const and the picture must grow in height to make room for a
    // residual panel.
    GraphPicture picture = figure.windowPicture;
    picture.height = FigureSize(figure, {}).height();
    GraphLayers layers;
    // Both layers capture locals by reference, so they may run only during the PaintGraph call
    // below.
    layers.under = [&](QPainter& p) { PaintWindowBands(p, *overlays); };
    layers.over = [&](QPainter& p) {
        // Bars stay in the frame: beyond it they would cross the title and the labels.
        p.save();
        p.setClipRect(overlays->clip, Qt::IntersectClip);
        p.setPen(FlatPen(Qt::black, WindowLine));
        for (const QLineF& bar : overlays->errorBars)
            p.drawLine(bar);
        p.restore();
        if (overlays->residuals)
            PaintWindowPanel(p, figure.windowPicture, *overlays->residuals);
    };
    PaintGraph(painter, picture, target, layers);
}

void PrintLaidText(QPainter& painter, const LaidText& text)
{
    painter.save();
    painter.setFont(PublicationFont(text.pointSize));
    // Moved first and turned second, so the text rotates about its own origin and its baseline
    // starts there. Left turns it to read upwards, Right downwards. The colour is the caller's
    // current pen, and restoring puts the caller's font back.
    painter.translate(text.origin);
    if (text.turn == TextTurn::Left)
        painter.rotate(-90);
    else if (text.turn == TextTurn::Right)
        painter.rotate(90);
    painter.drawText(QPointF(0, 0), text.text);
    painter.restore();
}

void PaintTicks(QPainter& painter, const PublicationLayout& layout)
{
    const double u = LayoutUnitsPerPoint;
    painter.setPen(FlatPen(Qt::black, FrameLine * u));
    const QRectF& main = layout.frame;
    // The lowest frame carries the outward x ticks: the residual panel where there is one, else
    // the main frame.
    const QRectF bottomFrame = layout.residualFrame ? *layout.residualFrame : main;
    for (const double tick : layout.x.ticks) {
        const double x = layout.xPosition(tick);
        painter.drawLine(QPointF(x, bottomFrame.bottom()), QPointF(x, bottomFrame.bottom() + OuterTick * u));
        // The main frame's bottom above a residual panel: short ticks inwards, without labels.
        if (layout.residualFrame)
            painter.drawLine(QPointF(x, main.bottom()), QPointF(x, main.bottom() - InnerTick * u));
    }
    for (const double tick : layout.y.ticks) {
        const double y = layout.yPosition(tick);
        painter.drawLine(QPointF(main.left() - OuterTick * u, y), QPointF(main.left(), y));
    }
    // The panel's own y ticks; its left edge is taken from bottomFrame, so a layout with residualY
    // is expected to have residualFrame too.
    if (layout.residualY)
        for (const double tick : layout.residualY->ticks) {
            const double y = layout.residualPosition(tick);
            painter.drawLine(QPointF(bottomFrame.left() - OuterTick * u, y), QPointF(bottomFrame.left(), y));
        }
}

void PaintMarkers(QPainter& painter, const std::vector<QPointF>& points, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(FigureColours::Points);
    for (const QPointF& point : points)
        painter.drawEllipse(point, radius, radius);
}

void PaintLegendSymbol(QPainter& painter, const PublicationLayout& layout, const LegendRow& row)
{
    const double u = LayoutUnitsPerPoint;
    const QRectF& box = row.symbolBox;
    const QPointF middle = box.center();
    switch (row.symbol) {
    case LegendSymbol::Marker:
        // However small the points are drawn, the key stays large enough to see.
        PaintMarkers(painter, {middle}, std::max(layout.markerRadius, LegendMarkerRadius * u));
        break;
    case LegendSymbol::Line:
        painter.setPen(RoundPen(FigureColours::Curve, layout.lineWidth));
        painter.drawLine(QPointF(box.left(), middle.y()), QPointF(box.right(), middle.y()));
        break;
    // Filled without an outline, as in the frame, where only the prediction band has dashed edges.
    case LegendSymbol::ConfidenceBand:
        painter.setPen(Qt::NoPen);
        painter.setBrush(FigureColours::ConfidenceFill);
        painter.drawRect(box);
        break;
    case LegendSymbol::PredictionBand:
        painter.setPen(FlatPen(FigureColours::PredictionEdge, EdgeLine * u, Qt::DashLine));
        painter.setBrush(FigureColours::PredictionFill);
        painter.drawRect(box);
        break;
    case LegendSymbol::ErrorBar: {
        const double half = box.height() / 2;
        const double cap = layout.markerRadius;
        painter.setPen(FlatPen(Qt::black, BarLine * u));
        painter.drawLine(QPointF(middle.x(), middle.y() - half), QPointF(middle.x(), middle.y() + half));
        painter.drawLine(QPointF(middle.x() - cap, middle.y() - half),
                         QPointF(middle.x() + cap, middle.y() - half));
        painter.drawLine(QPointF(middle.x() - cap, middle.y() + half),
                         QPointF(middle.x() + cap, middle.y() + half));
        // Painted last so that the marker covers the middle of the bar, as the points cover their
        // bars in the frame.
        PaintMarkers(painter, {middle}, std::max(layout.markerRadius, LegendMarkerRadius * u));
        break;
    }
    case LegendSymbol::None:
        break;
    }
}

void PaintLegend(QPainter& painter, const PublicationLayout& layout)
{
    if (layout.legend.isEmpty())
        return;
    const double u = LayoutUnitsPerPoint;
    painter.setPen(FlatPen(FigureColours::LegendEdge, EdgeLine * u));
    // The white box hides what lies beneath it, which is why the legend is painted after
    // everything else.
    painter.setBrush(Qt::white);
    painter.drawRect(layout.legend);
    for (const LegendRow& row : layout.legendRows) {
        PaintLegendSymbol(painter, layout, row);
        // Needed in every row: a marker or band symbol can leave the painter without a pen, and
        // text drawn that way would not appear.
        painter.setPen(Qt::black);
        PrintLaidText(painter, row.text);
    }
}

void PaintFrameContent(QPainter& painter, const PublicationLayout& layout)
{
    const double u = LayoutUnitsPerPoint;
    painter.save();
    // The clip holds only for the bands and the curve, which may run beyond the axes. It is lifted
    // before the frame is drawn, since it would cut off the outer half of the frame's line.
    painter.setClipRect(layout.frame, Qt::IntersectClip);
    FillAreas(painter, layout.predictionArea, FigureColours::PredictionFill);
    FillAreas(painter, layout.confidenceArea, FigureColours::ConfidenceFill);
    DrawRuns(painter, layout.predictionEdges,
             FlatPen(FigureColours::PredictionEdge, EdgeLine * u, Qt::DashLine));
    DrawRuns(painter, layout.curve, RoundPen(FigureColours::Curve, layout.lineWidth));
    painter.restore();
    painter.setPen(FlatPen(Qt::black, FrameLine * u));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.frame);
    // The points and their bars lie within the axes, which cover them; a marker on the frame's
    // edge is drawn whole, over the edge.
    painter.setPen(FlatPen(Qt::black, BarLine * u));
    for (const QLineF& bar : layout.errorBars)
        painter.drawLine(bar);
    PaintMarkers(painter, layout.points, layout.markerRadius);
}

void PaintResidualPanel(QPainter& painter, const PublicationLayout& layout)
{
    // Without a residual frame there is nothing to paint.
    if (!layout.residualFrame)
        return;
    const double u = LayoutUnitsPerPoint;
    const QRectF& f = *layout.residualFrame;
    painter.setPen(FlatPen(FigureColours::ZeroLine, ZeroLine * u));
    painter.drawLine(QPointF(f.left(), layout.zeroLine), QPointF(f.right(), layout.zeroLine));
    painter.setPen(FlatPen(Qt::black, FrameLine * u));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(f);
    // A point on the frame's edge is drawn whole, over the edge.
    PaintMarkers(painter, layout.residualPoints, layout.markerRadius);
}

} // namespace

// The size is in the units of the style: layout units for a publication page, the picture's own
// units for the window. The window style ignores pageInPoints, so callers asking about it may pass
// an empty size.
QSizeF FigureSize(const Figure& figure, QSizeF pageInPoints)
{
    if (figure.style == FigureStyle::Publication)
        return pageInPoints * LayoutUnitsPerPoint;
    const GraphPicture& picture = figure.windowPicture;
    // Only a figure with residuals and a picture with geometry grows, by WindowResidualShare of
    // the picture's height.
    const bool panel = figure.data.residuals && picture.geometry;
    return QSizeF(picture.width, picture.height * (panel ? 1 + WindowResidualShare : 1));
}

QSize ProposedPixelSize(const Figure& figure)
{
    constexpr int Width = 1200;
    constexpr int Height = 800;
    const double pictureHeight = figure.windowPicture.height;
    const double height = FigureSize(figure, {}).height();
    // Also keeps a height of zero out of the division below.
    if (figure.style != FigureStyle::Window || pictureHeight <= 0 || height <= pictureHeight)
        return QSize(Width, Height);
    // The width stays and the height grows in proportion, so the graph keeps its 800 pixels: a
    // figure 1.25 times as tall as its picture gives 1200 × 1000.
    return QSize(Width, static_cast<int>(std::lround(Height * height / pictureHeight)));
}

void PaintPublication(QPainter& painter, const PublicationLayout& layout, const QRectF& target)
{
    // The face is set before anything is painted and stays, so that a file records the same
    // whichever program wrote it (a vector file notes the painter's face beside every shape).
    painter.setFont(PublicationFont(TextRole::Legend));
    painter.save();
    // Fills the whole target, including the margins left when its proportions differ from the
    // page's.
    painter.fillRect(target, Qt::white);
    const QSizeF page = layout.page;
    if (page.width() > 0 && page.height() > 0) {
        // The smaller ratio fits the page whole without distortion. A page of 400 × 200 in a
        // target of 800 × 600 has ratios 2 and 3; it is scaled by 2 and starts 100 below the top.
        const double scale = std::min(target.width() / page.width(), target.height() / page.height());
        // Clip and shift come before the scaling because both are given in the target's
        // coordinates.
        painter.setClipRect(target);
        painter.translate(target.left() + (target.width() - scale * page.width()) / 2,
                          target.top() + (target.height() - scale * page.height()) / 2);
        painter.scale(scale, scale);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        PaintFrameContent(painter, layout);
        PaintResidualPanel(painter, layout);
        PaintTicks(painter, layout);
        painter.setPen(Qt::black);
        for (const LaidText& text : layout.texts)
            PrintLaidText(painter, text);
        PaintLegend(painter, layout);
    }
    painter.restore();
}

void PaintFigure(QPainter& painter, const Figure& figure, const QRectF& target, QSizeF pageInPoints)
{
    if (figure.style == FigureStyle::Window) {
        PaintWindowFigure(painter, figure, target);
        return;
    }
    // The layout depends on the page in points, not on the target, so the same page gives the same
    // arrangement at any resolution.
    PaintPublication(painter, LayOutPublication(figure.data, figure.look, pageInPoints), target);
}

QImage RenderFigureImage(const Figure& figure, QSize size, double dpi)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // 300 dpi are 11811 dots per metre, rounded because QImage keeps whole numbers.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // Opened after the resolution is set, since a painter derives the pixel size of fonts measured
    // in points from its device's resolution.
    QPainter painter(&image);
    // The page size follows from pixels and dpi: 1200 pixels at 96 dpi are 900 points. A dpi of
    // zero would make it infinite, so dpi must be positive.
    const QSizeF points(size.width() * 72.0 / dpi, size.height() * 72.0 / dpi);
    PaintFigure(painter, figure, QRectF(QPointF(0, 0), QSizeF(size)), points);
    return image;
}

} // namespace tabulix

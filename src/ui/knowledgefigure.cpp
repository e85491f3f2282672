/*
 * Paints the figure afresh on each paint event from the example it refers to, keeping no drawing
 * state of its own. Frame turns example coordinates into widget pixels, so curves, guides, points
 * and labels follow the widget's size, while margins, arrowheads and diamonds keep fixed pixel
 * sizes. Later steps paint over earlier ones: background, axes, curves, guides, points, then
 * captions.
 */
#include "ui/knowledgefigure.h"

#include "analysis/knowledgefigure.h"
#include "core/types.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tabulix {
namespace {

// A fraction of the fitted value, not a fixed distance: the baselines run at 1.15 and 0.85 times
// the curve and so spread as it rises.
constexpr double Baseline = 0.15;
// The axes end at these values. Nothing is clipped to them, so a larger x or y would be drawn
// beyond the arrowheads.
constexpr double XMax = 11.0;
constexpr double YMax = 50.0;

// Maps the example's coordinates to the widget, with room for the axis labels.
class Frame {
public:
    explicit Frame(const QRectF& area) : m_area(area) {}
    // Widget y grows downwards, hence the subtraction from the bottom edge. In a 360 by 330 widget
    // the area paintEvent passes is 322 by 290 with its corner at (24, 14), so (5.5, 25) maps to
    // (185, 159).
    QPointF at(double x, double y) const
    {
        return {m_area.left() + x / XMax * m_area.width(), m_area.bottom() - y / YMax * m_area.height()};
    }

private:
    QRectF m_area;
};

// Joins 101 points from x = 0.5 to 10.5 by straight lines. x is computed from the integer step, so
// rounding errors do not add up. A factor of 1 gives the curve itself.
QPainterPath CurvePath(const Frame& frame, const KnowledgeExample& example, double factor)
{
    QPainterPath path;
    for (int step = 0; step <= 100; ++step) {
        const double x = 0.5 + step * 0.1;
        const QPointF point = frame.at(x, KnowledgeFitted(example, x) * factor);
        if (step == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

void DrawAxes(QPainter& painter, const Frame& frame)
{
    painter.setPen(QPen(Qt::black, 1.5));
    const QPointF origin = frame.at(0, 0);
    const QPointF top = frame.at(0, YMax);
    const QPointF right = frame.at(XMax, 0);
    painter.drawLine(origin, top);
    painter.drawLine(origin, right);
    painter.drawPolyline(QPolygonF{top + QPointF(-4, 8), top, top + QPointF(4, 8)});
    painter.drawPolyline(QPolygonF{right + QPointF(-8, -4), right, right + QPointF(-8, 4)});
    painter.drawText(top + QPointF(8, 10), QStringLiteral("Y(n)"));
    // Shifted left by its own width so the text ends under the arrow tip instead of running out of
    // the widget.
    painter.drawText(right + QPointF(-painter.fontMetrics().horizontalAdvance(QStringLiteral("X(n)")), 18),
                     QStringLiteral("X(n)"));
}

void DrawDiamond(QPainter& painter, const QPointF& centre)
{
    const double r = 4.5;
    painter.drawPolygon(QPolygonF{centre + QPointF(0, -r), centre + QPointF(r, 0), centre + QPointF(0, r),
                                  centre + QPointF(-r, 0)});
}

void DrawGuides(QPainter& painter, const Frame& frame, const KnowledgeExample& example)
{
    const QPointF point = At(example.points, example.guidedPoint);
    const double fitted = KnowledgeFitted(example, point.x());
    painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashDotLine));
    // Reaches the higher of Y and Y', so it meets both horizontal guides whether the point lies
    // above or below the curve.
    painter.drawLine(frame.at(point.x(), 0), frame.at(point.x(), std::max(point.y(), fitted)));
    painter.drawLine(frame.at(0, point.y()), frame.at(point.x(), point.y()));
    painter.drawLine(frame.at(0, fitted), frame.at(point.x(), fitted));
    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    // drawText places the baseline, so half the ascent downwards centres the letter on its guide;
    // 16 pixels to the left fits in the 24 pixel margin.
    painter.drawText(frame.at(0, point.y()) + QPointF(-16, ascent / 2.0), QStringLiteral("Y"));
    painter.drawText(frame.at(0, fitted) + QPointF(-16, ascent / 2.0), QStringLiteral("Y'"));
}

} // namespace

// Keeps a reference, not a copy: the example must outlive the widget.
KnowledgeFigure::KnowledgeFigure(const KnowledgeExample& example, QWidget* parent)
    : QWidget(parent), m_example(example)
{
}

void KnowledgeFigure::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(255, 255, 250));
    painter.setPen(QColor(170, 170, 160));
    // A one pixel outline reaches one pixel past the rectangle's width and height; without the
    // reduction the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const Frame frame(QRectF(rect()).adjusted(24, 14, -14, -26));
    DrawAxes(painter, frame);

    painter.setPen(QPen(QColor(40, 90, 170), 1, Qt::DotLine));
    painter.drawPath(CurvePath(frame, m_example, 1.0 + Baseline));
    painter.drawPath(CurvePath(frame, m_example, 1.0 - Baseline));
    painter.setPen(QPen(QColor(180, 30, 30), 2));
    painter.drawPath(CurvePath(frame, m_example, 1.0));

    DrawGuides(painter, frame, m_example);

    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF& point : m_example.points)
        DrawDiamond(painter, frame.at(point.x(), point.y()));

    painter.setPen(QColor(40, 90, 170));
    painter.drawText(frame.at(1.6, 25.5), QStringLiteral("上误差基线"));
    // Hangs 5 y units below the lower baseline's height at x = 7, so it moves with the curve.
    painter.drawText(frame.at(6.6, KnowledgeFitted(m_example, 7.0) * (1.0 - Baseline) - 5.0),
                     QStringLiteral("下误差基线"));
    painter.setPen(QColor(180, 30, 30));
    const QString curveLabel = QStringLiteral("拟合曲线");
    const QPointF labelEnd = frame.at(8.9, 42.5);
    // The caption is right-aligned at labelEnd, where the leader line to the curve at x = 9.9
    // begins 3 pixels further on.
    painter.drawText(labelEnd - QPointF(painter.fontMetrics().horizontalAdvance(curveLabel), 0), curveLabel);
    painter.drawLine(labelEnd + QPointF(3, -4), frame.at(9.9, KnowledgeFitted(m_example, 9.9)));
}

} // namespace tabulix

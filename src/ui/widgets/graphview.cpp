// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/graphview.h"

#include "drawing/figurepainter.h"

#include <QPainter>

#include <utility>

namespace tabulix {

GraphView::GraphView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphView::setPicture(GraphPicture picture)
{
    Figure figure;
    figure.windowPicture = std::move(picture);
    setFigure(std::move(figure));
}

void GraphView::setFigure(Figure figure)
{
    m_figure = std::move(figure);
    renderPixmap();
    update();
}

void GraphView::renderPixmap()
{
    const qreal ratio = devicePixelRatioF();
    m_pixmap = QPixmap(size() * ratio);
    m_pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&m_pixmap);
    // The publication style sets its texts at their print size on a page as large as the view
    // at the screen's nominal 96 dots an inch.
    constexpr double PointsPerPixel = 72.0 / 96.0;
    PaintFigure(painter, m_figure, QRectF(QPointF(0, 0), QSizeF(size())), QSizeF(size()) * PointsPerPixel);
}

void GraphView::paintEvent(QPaintEvent*)
{
    // Moved to a screen of another pixel density: paint anew at that density.
    if (m_pixmap.devicePixelRatio() != devicePixelRatioF())
        renderPixmap();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void GraphView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    renderPixmap();
}

} // namespace tabulix

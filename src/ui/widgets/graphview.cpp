// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/graphview.h"

#include "drawing/graphpainter.h"

#include <QPainter>

#include <utility>

namespace tabulix {

GraphView::GraphView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphView::setPicture(GraphPicture picture)
{
    m_picture = std::move(picture);
    renderPixmap();
    update();
}

void GraphView::renderPixmap()
{
    const qreal ratio = devicePixelRatioF();
    m_pixmap = QPixmap(size() * ratio);
    m_pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&m_pixmap);
    PaintGraph(painter, m_picture, QRectF(QPointF(0, 0), QSizeF(size())));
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

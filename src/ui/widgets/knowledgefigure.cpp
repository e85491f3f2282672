// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/knowledgefigure.h"

#include <QPainter>

namespace tabulix {

KnowledgeFigure::KnowledgeFigure(QWidget* parent) : QWidget(parent), m_renderer(resourcePath())
{
    m_renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    setFixedSize(m_renderer.defaultSize());
}

QString KnowledgeFigure::resourcePath()
{
    return QStringLiteral(":/tabulix/knowledgefigure.svg");
}

void KnowledgeFigure::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_renderer.render(&painter, QRectF(rect()));
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/knowledgefigure.h"

#include "analysis/knowledgefigure.h"
#include "drawing/knowledgefiguresvg.h"
#include "i18n/language.h"

#include <QFile>
#include <QPainter>

namespace tabulix {
namespace {

// Shows one SVG drawing scaled to the widget. The bytes chosen here, drawn anew or read from the
// resources, are loaded once by the constructor, so a later language change does not alter an
// existing figure; paintEvent only renders them.
QByteArray FigureDrawing()
{
    if (LanguageInUse() != Language::Chinese)
        return KnowledgeFigureSvg(TheKnowledgeExample());
    QFile kept(KnowledgeFigure::resourcePath());
    return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
}

} // namespace

KnowledgeFigure::KnowledgeFigure(QWidget* parent) : QWidget(parent), m_renderer(FigureDrawing())
{
    // Lets render() fill the whole target rectangle even where its proportions differ from the
    // drawing's.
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

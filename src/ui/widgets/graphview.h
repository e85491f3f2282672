// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/graphdrawing.h"
#include "drawing/figure.h"

#include <QPixmap>
#include <QWidget>

namespace tabulix {

// PictSC: shows a picture of the fit graph, or a figure of it with the program's overlays or
// in the publication style. It is painted once into a pixmap at the screen's pixel ratio, so
// that covering and uncovering the window costs a copy and stays sharp on high-density
// screens.
class GraphView : public QWidget {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent = nullptr);

    void setPicture(GraphPicture picture);
    void setFigure(Figure figure);
    const GraphPicture& picture() const { return m_figure.windowPicture; }
    const Figure& figure() const { return m_figure; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderPixmap();

    Figure m_figure;
    QPixmap m_pixmap;
};

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace tabulix {

// The knowledge page's figure: the drawing kept in assets/knowledgefigure.svg (in another
// language than Chinese, the same drawing with its labels translated), stretched to the widget.
class KnowledgeFigure : public QWidget {
    Q_OBJECT
public:
    explicit KnowledgeFigure(QWidget* parent = nullptr);

    // Where the window finds the drawing among the program's resources.
    static QString resourcePath();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_renderer;
};

} // namespace tabulix

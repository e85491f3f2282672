// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace tabulix {

// Fills a window with a vertical gradient and draws faint horizontal lines over it at a fixed
// spacing.
void PaintQuietBackground(QWidget& window)
{
    constexpr int FirstRule = 52;
    constexpr int RuleSpacing = 36;
    QPainter painter(&window);
    QLinearGradient paper(0, 0, 0, window.height());
    paper.setColorAt(0.0, QColor(236, 242, 250));
    paper.setColorAt(1.0, QColor(250, 250, 244));
    painter.fillRect(window.rect(), paper);
    painter.setPen(QColor(224, 232, 244));
    // A window 130 pixels high gets lines at 52, 88 and 124; one of 52 or less gets none.
    for (int y = FirstRule; y < window.height(); y += RuleSpacing)
        painter.drawLine(0, y, window.width(), y);
}

} // namespace tabulix

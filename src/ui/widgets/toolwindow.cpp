// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/toolwindow.h"

#include "ui/platform/accessibleids.h"
#include "ui/windowreach.h"

#include <QDialog>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace tabulix {

void SetUpToolWindow(QDialog& window, const QString& objectName, const QString& caption)
{
    window.setObjectName(objectName);
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setModal(true);
}

void FinishToolWindow(QDialog& window)
{
    MakeReachable(window);
    window.adjustSize();
    window.setFixedSize(window.size());
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.x() + (area.width() - window.width()) / 2,
                    area.y() + (area.height() - window.height()) / 2);
    }
    PublishObjectNames(window);
}

// The width stays, so that a text that wraps takes more lines rather than a wider window;
// the height is what the layout asks for at that width. Not adjustSize(): with the minimum
// released it caps a window at two thirds of the screen, which squeezed the graph window's
// controls over each other once its accuracy strip was shown.
void RefitToolWindow(QDialog& window)
{
    QLayout* layout = window.layout();
    if (!layout)
        return;
    // A nested layout keeps what it measured until it is told: a strip or a report just hidden
    // would still count. Its widget's size, as the enclosing layout holds it, is renewed only
    // by updateGeometry(): left to the posted layout request, whether the window shrank back
    // depended on which events had run.
    for (QLayout* nested : window.findChildren<QLayout*>()) {
        nested->invalidate();
        if (QWidget* owner = nested->parentWidget(); owner && owner != &window)
            owner->updateGeometry();
    }
    layout->invalidate();
    const QSize minimum = layout->totalMinimumSize();
    const int width = std::max(window.width(), minimum.width());
    const int height =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    window.setFixedSize(width, std::max(height, minimum.height()));
}

void ShowToolWindow(QDialog* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/toolwindow.h"

#include "ui/platform/accessibleids.h"
#include "ui/widgets/screenfit.h"
#include "ui/windowreach.h"

#include <QDialog>
#include <QLayout>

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
    FitToScreen(window, window.size());
    PlaceOnScreen(window, false);
    PublishObjectNames(window);
}

// The width stays, so that a text that wraps takes more lines rather than a wider window;
// the height is what the layout asks for at that width. Not adjustSize(): with the minimum
// released it caps a window at two thirds of the screen, which squeezed the graph window's
// controls over each other once its accuracy strip was shown.
void RefitToolWindow(QDialog& window)
{
    QWidget& content = WindowContent(window);
    QLayout* layout = content.layout();
    if (!layout)
        return;
    // A nested layout keeps what it measured until it is told: a strip or a report just hidden
    // would still count. Its widget's size, as the enclosing layout holds it, is renewed only
    // by updateGeometry(): left to the posted layout request, whether the window shrank back
    // depended on which events had run.
    for (QLayout* nested : content.findChildren<QLayout*>()) {
        nested->invalidate();
        if (QWidget* owner = nested->parentWidget(); owner && owner != &content)
            owner->updateGeometry();
    }
    layout->invalidate();
    const QSize minimum = layout->totalMinimumSize();
    const int width = std::max(content.width(), minimum.width());
    const int height =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    FitToScreen(window, QSize(width, std::max(height, minimum.height())));
}

void ShowToolWindow(QDialog* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/toolwindow.h"

#include "ui/platform/accessibleids.h"
#include "ui/widgets/screenfit.h"
#include "ui/windowreach.h"

#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QVariant>

#include <algorithm>

namespace tabulix {
namespace {

// The minimum width the window's layout asked for when the window was last sized.
const char* const MinimumWidthKey = "tabulixMinimumWidth";

} // namespace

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
    if (const QLayout* layout = window.layout())
        window.setProperty(MinimumWidthKey, layout->totalMinimumSize().width());
    FitToScreen(window, window.size());
    PlaceOnScreen(window, false);
    PublishObjectNames(window);
}

void KeepToolWindowOnScreen(QDialog& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        window.move(window.pos() + QPoint(x - frame.left(), y - frame.top()));
}

// The width stays, so that a text that wraps takes more lines rather than a wider window;
// a panel that opens beside the controls adds its own width, as far as the screen has room,
// so that the controls keep theirs; the height is what the layout asks for at that width. Not adjustSize():
// with the minimum released it caps a window at two thirds of the screen, which squeezed the graph window's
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
    int width = std::max(content.width(), minimum.width());
    const QVariant previous = window.property(MinimumWidthKey);
    if (previous.isValid()) {
        // What the window was wider than its layout needed, kept where the screen allows.
        const int spare = std::max(0, content.width() - previous.toInt());
        width = std::max(minimum.width(), std::min(minimum.width() + spare, ScreenRoom(window).width()));
    }
    window.setProperty(MinimumWidthKey, minimum.width());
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

/*
 * Gives dialogs a common frame: modal, with a title and a close button, fitted to their contents
 * and centred on the screen. SetUpToolWindow comes before the controls are built and
 * FinishToolWindow after, since it measures them; RefitToolWindow measures again when the contents
 * change.
 */
#include "ui/toolwindow.h"

#include "ui/platform/accessibleids.h"

#include <QDialog>
#include <QScreen>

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
    window.adjustSize();
    window.setFixedSize(window.size());
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.x() + (area.width() - window.width()) / 2,
                    area.y() + (area.height() - window.height()) / 2);
    }
    PublishObjectNames(window);
}

void RefitToolWindow(QDialog& window)
{
    // The fixed size set both limits, so adjustSize could change nothing until they are lifted.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.adjustSize();
    window.setFixedSize(window.size());
}

void ShowToolWindow(QDialog* window)
{
    // Closing deletes the window, so it must have been created with new.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace tabulix

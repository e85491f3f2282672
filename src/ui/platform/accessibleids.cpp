// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/accessibleids.h"

#include <QWidget>

namespace tabulix {
namespace {

// Walks a window and all its descendant widgets (findChildren is recursive but leaves out the
// window itself), copying each non-empty objectName into the accessible description; an unnamed
// widget is skipped, so its existing description is not blanked.
void PublishObjectName(QWidget& widget)
{
    if (!widget.objectName().isEmpty())
        widget.setAccessibleDescription(widget.objectName());
}

} // namespace

void PublishObjectNames(QWidget& window)
{
    if (qEnvironmentVariable("TABULIX_ACCESSIBLE_IDS") != QLatin1String("1"))
        return;
    PublishObjectName(window);
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (QWidget* child : children)
        PublishObjectName(*child);
}

} // namespace tabulix

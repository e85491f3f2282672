// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace tabulix {

// Lets QUrl::fromUserInput turn loosely written text, an address or a path, into a URL; what it
// cannot convert is dropped silently.
void OpenDocument(const QString& target)
{
    const QUrl url = QUrl::fromUserInput(target);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

} // namespace tabulix

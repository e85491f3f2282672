// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tabulix {

// Hands a web address or a file to the desktop, which opens it in its default program (a web
// page in the browser). A failure is ignored: nothing depends on the page being shown.
void OpenDocument(const QString& target);

} // namespace tabulix

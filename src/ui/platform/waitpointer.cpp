// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/waitpointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace tabulix {

// Pushes a busy cursor onto Qt's application-wide override stack and pops it on destruction, so
// nested instances balance out.
WaitPointer::WaitPointer()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
}

WaitPointer::~WaitPointer()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace tabulix {

// The control of window with the object name name; null, with a test failure that names
// it, when the window has no such control.
template <class Control> Control* FindControl(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/keyboard.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

namespace tabulix::testing {

// The tooltip a control shows for the one its design gives it: a button with keys names them
// after it.
inline QString DesignTooltip(const QWidget& control, const QString& design)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    return button && !button->shortcut().isEmpty() ? ShortcutTooltip(design, button->shortcut()) : design;
}

} // namespace tabulix::testing

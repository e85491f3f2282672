// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/keyboard.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace tabulix {

QString ShortcutTooltip(const QString& tooltip, const QKeySequence& keys)
{
    const QString named = keys.toString(QKeySequence::NativeText);
    if (tooltip.isEmpty())
        return QCoreApplication::translate("Keyboard", "快捷键 %1").arg(named);
    return QCoreApplication::translate("Keyboard", "%1（%2）").arg(tooltip, named);
}

void GiveShortcut(QAbstractButton& button, const QKeySequence& keys)
{
    button.setShortcut(keys);
    button.setToolTip(ShortcutTooltip(button.toolTip(), keys));
}

void ChainTabOrder(const QList<QWidget*>& widgets)
{
    for (qsizetype k = 1; k < widgets.size(); ++k)
        QWidget::setTabOrder(widgets.at(k - 1), widgets.at(k));
}

} // namespace tabulix

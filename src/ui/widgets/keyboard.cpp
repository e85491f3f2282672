// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/keyboard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QVariant>

namespace tabulix {
namespace {

// A button's own shortcut "animates" the click: it shows the button pressed and clicks 100 ms
// later, which would delay a cancel by Esc. This one clicks at once; a button with a menu
// keeps Qt's way, which opens the menu on the press.
class ClickAtOnce : public QObject {
public:
    explicit ClickAtOnce(QAbstractButton& button) : QObject(&button), m_button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_button || event->type() != QEvent::Shortcut)
            return false;
        if (static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        if (auto* push = qobject_cast<QPushButton*>(&m_button); push && push->menu())
            return false;
        m_button.click();
        return true;
    }

private:
    QAbstractButton& m_button;
};

} // namespace

QString ShortcutTooltip(const QString& tooltip, const QKeySequence& keys)
{
    const QString named = keys.toString(QKeySequence::NativeText);
    if (tooltip.isEmpty())
        return QCoreApplication::translate("Keyboard", "快捷键 %1").arg(named);
    return QCoreApplication::translate("Keyboard", "%1（%2）").arg(tooltip, named);
}

void GiveShortcut(QAbstractButton& button, const QKeySequence& keys)
{
    static const char* const Installed = "tabulixClickAtOnce";
    if (!button.property(Installed).toBool()) {
        button.installEventFilter(new ClickAtOnce(button));
        button.setProperty(Installed, true);
    }
    button.setShortcut(keys);
    button.setToolTip(ShortcutTooltip(button.toolTip(), keys));
}

void ChainTabOrder(const QList<QWidget*>& widgets)
{
    for (qsizetype k = 1; k < widgets.size(); ++k)
        QWidget::setTabOrder(widgets.at(k - 1), widgets.at(k));
}

} // namespace tabulix

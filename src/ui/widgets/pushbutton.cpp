// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/pushbutton.h"

namespace tabulix {

// Builds a push button with a hand pointer and starting colours, which setColours replaces through
// the widget's palette.
PushButton::PushButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    // In a QDialog a push button is auto-default, so Enter could click it.
    setAutoDefault(false);
    setColours(QColor(0x10, 0x2a, 0x5c), QColor(0xe4, 0xec, 0xf7));
}

void PushButton::setColours(const QColor& fore, const QColor& back)
{
    QPalette colours = palette();
    // The Disabled text colour is left alone.
    colours.setColor(QPalette::Active, QPalette::ButtonText, fore);
    colours.setColor(QPalette::Inactive, QPalette::ButtonText, fore);
    colours.setColor(QPalette::Button, back);
    setPalette(colours);
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPushButton>

namespace tabulix {

// The program's push button: a caption, fore and back colours, the hand pointer over it and
// a click. It stays a QPushButton, so screen readers and test tools see an ordinary button.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    void setColours(const QColor& fore, const QColor& back);
};

} // namespace tabulix

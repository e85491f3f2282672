// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

namespace tabulix {

// The tooltip that names a button's keys after what it already says: "提取数据（Ctrl+O）".
QString ShortcutTooltip(const QString& tooltip, const QKeySequence& keys);

// Gives button its keys and names them in its tooltip, so that a mouse user learns them; the
// caption stays as it is.
void GiveShortcut(QAbstractButton& button, const QKeySequence& keys);

// Tab visits widgets in this order and Shift+Tab goes back; widgets not named keep their
// places after the last one named.
void ChainTabOrder(const QList<QWidget*>& widgets);

} // namespace tabulix

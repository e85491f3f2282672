// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace tabulix {

// The plain controls of every window, each created with its given name as objectName.
QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent);
QLineEdit* MakeTextBox(const QString& name, const QString& text, QWidget* parent);
// A drop-down list shows the hand pointer, as every clickable list does.
QComboBox* MakeList(const QString& name, const QString& tooltip, QWidget* parent);
QFrame* MakeFrame(const QString& name, QWidget* parent);
// A check box starts ticked and shows the hand pointer.
QCheckBox* MakeCheck(const QString& name, const QString& caption, QWidget* parent);

} // namespace tabulix

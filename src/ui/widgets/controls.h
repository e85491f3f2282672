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

// The objectName of element index of a control array: "ComboFx_3".
QString ControlArrayName(const char* name, int index);

QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent);
// The title at the top of a tool window (LabelName): 18 points, bold.
QLabel* MakeTitle(const QString& name, const QString& caption, QWidget* parent);
QLineEdit* MakeTextBox(const QString& name, const QString& text, QWidget* parent);
// A box for figures the user may select and copy but not change.
QLineEdit* MakeReadOnlyBox(const QString& name, const QString& text, QWidget* parent,
                           const QString& tooltip = {});
// A drop-down list shows the hand pointer, as every clickable list does.
QComboBox* MakeList(const QString& name, const QString& tooltip, QWidget* parent);
QFrame* MakeFrame(const QString& name, QWidget* parent);
// A check box shows the hand pointer too.
QCheckBox* MakeCheck(const QString& name, const QString& caption, bool checked, QWidget* parent,
                     const QString& tooltip = {});

// A hidden widget keeps its place, so that a window of fixed size has room for everything that
// may appear in it.
void KeepPlaceWhenHidden(QWidget& widget);

} // namespace tabulix

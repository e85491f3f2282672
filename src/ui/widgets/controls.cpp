// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace tabulix {
namespace {

// Creates plain widgets with their object name, text and tooltip already set. Each belongs to the
// parent it is given, which deletes it. MakeTitle builds on MakeLabel and MakeReadOnlyBox on
// MakeTextBox, so a change to the basic function reaches the other as well.
constexpr int TitlePointSize = 18;

} // namespace

QString ControlArrayName(const char* name, int index)
{
    return QString::fromLatin1(name) + u'_' + QString::number(index);
}

QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLabel* MakeTitle(const QString& name, const QString& caption, QWidget* parent)
{
    QLabel* title = MakeLabel(name, caption, parent);
    // Starting from the label's own font keeps the family; just the size and weight change.
    QFont font = title->font();
    font.setPointSize(TitlePointSize);
    font.setBold(true);
    title->setFont(font);
    return title;
}

QLineEdit* MakeTextBox(const QString& name, const QString& text, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    // The cursor would otherwise stand at the end, and a text longer than the box would show its
    // tail instead of its beginning.
    box->setCursorPosition(0);
    return box;
}

QLineEdit* MakeReadOnlyBox(const QString& name, const QString& text, QWidget* parent, const QString& tooltip)
{
    QLineEdit* box = MakeTextBox(name, text, parent);
    box->setReadOnly(true);
    box->setToolTip(tooltip);
    return box;
}

QComboBox* MakeList(const QString& name, const QString& tooltip, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(tooltip);
    list->setCursor(Qt::PointingHandCursor);
    return list;
}

QFrame* MakeFrame(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QCheckBox* MakeCheck(const QString& name, const QString& caption, bool checked, QWidget* parent,
                     const QString& tooltip)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    check->setToolTip(tooltip);
    // Set before the caller can connect to the box, so the initial state triggers no handler.
    check->setChecked(checked);
    check->setCursor(Qt::PointingHandCursor);
    return check;
}

void KeepPlaceWhenHidden(QWidget& widget)
{
    // sizePolicy() returns a copy, so the change takes effect only when it is set back on the
    // widget.
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in every window: each control a user works has a name that says
// what it is, and no two that look alike share a name.

#include "everywindow.h"

#include "ui/widgets/accessiblenames.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using testing::ReadMainWindow;

bool IsControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// A name that says something: a letter or a Chinese character, not "《" or "---".
bool Speaks(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

// What a screen reader announces a control by. On Linux a list's name is its current item and
// its label comes by the labelled-by relation, so a list is named by the name the program gives
// it (which the other systems read) or by that relation.
QString AnnouncedName(QAccessibleInterface& control)
{
    if (auto* widget = qobject_cast<QWidget*>(control.object());
        widget && !widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (control.role() != QAccessible::ComboBox)
        return control.text(QAccessible::Name);
    for (const auto& [label, relation] : control.relations(QAccessible::Label))
        if (label && Speaks(label->text(QAccessible::Name)))
            return label->text(QAccessible::Name);
    return {};
}

// A control the user works, or any other widget that takes the focus (a link, say).
bool IsControl(const QAccessibleInterface& interface)
{
    const auto* widget = qobject_cast<const QWidget*>(interface.object());
    return widget && (IsControl(interface.role()) || (widget->focusPolicy() & Qt::TabFocus));
}

struct Named {
    QString objectName;
    QString name;
};

// The controls of the interface's tree a user can reach (shown and enabled or not: a disabled
// control is still announced), with the names they are announced by.
void CollectControls(QAccessibleInterface* interface, QList<Named>& found)
{
    if (!interface || interface->state().invisible)
        return;
    const QObject* object = interface->object();
    if (IsControl(*interface)) {
        found.append({object->objectName(), AnnouncedName(*interface)});
        return; // a list's popup or a grid's cells are the control's own
    }
    for (int k = 0; k < interface->childCount(); ++k)
        CollectControls(interface->child(k), found);
}

class AccessibilityTest : public ::testing::TestWithParam<testing::WindowCase> {};

TEST_P(AccessibilityTest, EveryControlHasANameOfItsOwn)
{
    ReadMainWindow scene;
    QWidget* window = GetParam().open(scene);
    window->show();
    // A window's statistics panel opens, so that its controls are heard too.
    if (auto* toggle = window->findChild<QPushButton*>(QStringLiteral("StatisticsToggle"));
        toggle && toggle->isEnabled())
        toggle->click();
    QList<Named> controls;
    CollectControls(QAccessible::queryAccessibleInterface(window), controls);
    ASSERT_FALSE(controls.isEmpty());

    QMap<QString, QStringList> byName;
    for (const Named& control : controls) {
        EXPECT_TRUE(Speaks(control.name))
            << control.objectName.toStdString() << " is announced as '" << control.name.toStdString() << "'";
        byName[control.name].append(control.objectName);
    }
    for (auto named = byName.cbegin(); named != byName.cend(); ++named)
        EXPECT_EQ(named.value().size(), 1)
            << "'" << named.key().toStdString() << "' names: " << named.value().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessibilityTest, ::testing::ValuesIn(testing::EveryWindow()),
                         testing::WindowCaseName);

TEST(SpokenCaption, ReadsSpacedCaptionsAsWords)
{
    const struct {
        const char16_t* caption;
        const char16_t* spoken;
    } cases[] = {
        {u"误 差 分 析", u"误差分析"},
        {u"一元 相关性分析", u"一元相关性分析"},
        {u"处 理 数 据  ===>  读 取 原 始 数 据 数 组 至 内 存", u"处理数据，读取原始数据数组至内存"},
        {u"2 阶行列式", u"2 阶行列式"},
        {u" 原始数据正常顺序", u"原始数据正常顺序"},
        {u"绘图标题：", u"绘图标题"},
        {u"Y 轴", u"Y 轴"},
        {u"Process data ===> read the raw data", u"Process data, read the raw data"},
        {u"Refit", u"Refit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenCaption(QString::fromUtf16(c.caption)), QString::fromUtf16(c.spoken));
}

} // namespace
} // namespace tabulix

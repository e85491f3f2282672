// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "ui/platform/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tabulix {
namespace {

// Runs inspect on the modal dialog once it is open (the prompt blocks until it is closed).
void WhenModalOpens(const std::function<void(QWidget*)>& inspect)
{
    // A zero-delay timer fires only once an event loop runs, here the one the prompt starts for
    // its dialog. So this must be called before the prompt, which would otherwise block with
    // nothing left to close it. The lambda keeps its own copy of inspect, so a temporary may be
    // passed.
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inspect(modal);
    });
}

TEST(WidgetPrompts, MessageBoxesCarryTheirTitleNoIconAndTheirButtons)
{
    WidgetPrompts prompts;
    QString title;
    QString text;
    // Starts as an icon the box must not have, so the NoIcon check below passes only if look
    // really read the box.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QList<QAbstractButton*> buttons;
    auto look = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
    };
    WhenModalOpens([&](QWidget* modal) {
        look(modal);
        // The click ends the box and lets inform return. It comes after look because title, text
        // and icon have to be copied while the box is open; of the buttons only the count is used
        // later.
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    prompts.inform(nullptr, {QStringLiteral("Tabulix"), QStringLiteral("左上角"), QStringLiteral("为什么")});
    EXPECT_EQ(title, QStringLiteral("Tabulix"));
    // The message's two text parts end up in one text with a blank line between them.
    EXPECT_EQ(text, QStringLiteral("左上角\n\n为什么"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons.size(), 1);

    WhenModalOpens([&](QWidget* modal) {
        look(modal);
        static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(
        prompts.askYesNo(nullptr, {QStringLiteral("是否覆盖？"), QStringLiteral("该文本文件已经存在！")}));
    EXPECT_EQ(title, QStringLiteral("是否覆盖？"));
    EXPECT_EQ(buttons.size(), 2);
}

TEST(WidgetPrompts, FileDialogIsQtsOwnWithTheGivenTitleFilterAndName)
{
    QTemporaryDir dir;
    // The name lies in a fresh, empty folder, so accepting it meets no existing file and raises no
    // question about overwriting.
    const QString proposed = dir.filePath(QStringLiteral("data.txt"));
    WidgetPrompts prompts;
    QString title;
    QStringList filters;
    bool native = true;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        // The call goes through QDialog because QFileDialog declares its accept protected; being
        // virtual, it still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, as its Save button does
    });
    const QString chosen = prompts.saveFileName(
        nullptr, {QStringLiteral("将数据存储为---文本文件"), QStringLiteral("文本文件( .txt)|*.txt"),
                  QStringLiteral(".txt"), QStringLiteral("D:\\"), proposed});
    EXPECT_EQ(title, QStringLiteral("将数据存储为---文本文件"));
    // The part before the bar is the label and the part after it the pattern, which Qt wants in
    // parentheses: "文本文件( .txt)|*.txt" becomes "文本文件( .txt) (*.txt)".
    EXPECT_EQ(filters, QStringList{QStringLiteral("文本文件( .txt) (*.txt)")});
    EXPECT_FALSE(native);
    EXPECT_EQ(chosen, proposed);

    WhenModalOpens([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_TRUE(
        prompts.openFileName(nullptr, {QStringLiteral("提取文本文件中的数据"), {}, {}, {}, {}}).isEmpty());
}

TEST(WidgetPrompts, PictureSizeStartsAtTheProposalAndGivesNothingWhenCancelled)
{
    WidgetPrompts prompts;
    WhenModalOpens([](QWidget* modal) {
        auto* width = modal->findChild<QSpinBox*>(QStringLiteral("PictureWidth"));
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(width->value(), 1200);
        width->setValue(640);
        static_cast<QDialog*>(modal)->accept();
    });
    // Only the width was edited, from 1200 to 640, so the height must come back as proposed, 800.
    EXPECT_EQ(prompts.askPictureSize(nullptr, {1200, 800}), QSize(640, 800));

    WhenModalOpens([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(prompts.askPictureSize(nullptr, {1200, 800}), std::nullopt);
}

} // namespace
} // namespace tabulix

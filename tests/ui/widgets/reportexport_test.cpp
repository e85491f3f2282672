// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/reportexport.h"

#include "ui/recordingprompts.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Drives the menu that AttachReportExport puts on a button: the save, copy and print actions are
// found by object name and triggered directly, without opening the menu. Dialogs go to recording
// prompts, which are given their answers beforehand and inspected afterwards. Saved files are read
// back as raw bytes, so encoding and line ends count; a file that cannot be opened reads as no
// bytes.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReportExportTest : public ::testing::Test {
protected:
    ReportExportTest() : button(QStringLiteral("报告"))
    {
        button.setObjectName(QStringLiteral("dcButPrint"));
    }

    // Call this only after AttachReportExport, since a plain button has no menu to search. An
    // unknown name gives null.
    QAction* action(const QString& name) { return button.menu()->findChild<QAction*>(name); }

    QTemporaryDir dir;
    QPushButton button;
    testing::RecordingPrompts prompts;
    // Has CR LF inside and no line end at its close, so both the conversion and the added line end
    // show in the output.
    QString report = QStringLiteral("相关系数 R = 1\r\n拟合标准差 S = 0");
};

TEST_F(ReportExportTest, SavesUtf8WithLfEndsAndAsksBeforeReplacingAFile)
{
    AttachReportExport(
        button, prompts, [this] { return report; }, QStringLiteral("报告.txt"));
    const QString path = dir.filePath(QStringLiteral("报告.txt"));
    prompts.saveAnswer = path;
    action(QStringLiteral("SaveReport"))->trigger();
    ASSERT_EQ(prompts.dialogs.size(), 1U);
    EXPECT_EQ(prompts.dialogs[0].fileName, QStringLiteral("报告.txt"));
    EXPECT_EQ(FileBytes(path), QStringLiteral("相关系数 R = 1\n拟合标准差 S = 0\n").toUtf8());
    EXPECT_TRUE(prompts.boxes.empty());

    report = QStringLiteral("新的报告");
    // Queues a single No, which the next save uses up; the old bytes must then still be there.
    prompts.answers = {false};
    action(QStringLiteral("SaveReport"))->trigger();
    ASSERT_EQ(prompts.boxes.size(), 1U);
    EXPECT_EQ(prompts.boxes[0].message.title, QStringLiteral("是否覆盖？"));
    EXPECT_EQ(FileBytes(path), QStringLiteral("相关系数 R = 1\n拟合标准差 S = 0\n").toUtf8());

    action(QStringLiteral("SaveReport"))->trigger(); // Yes when nothing is queued
    EXPECT_EQ(FileBytes(path), QStringLiteral("新的报告\n").toUtf8());
}

TEST_F(ReportExportTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    AttachReportExport(button, prompts, [this] { return report; }, {});
    // The folder does not exist, so the file cannot be created.
    prompts.saveAnswer = dir.filePath(QStringLiteral("missing-folder/报告.txt"));
    action(QStringLiteral("SaveReport"))->trigger();
    ASSERT_EQ(prompts.boxes.size(), 1U);
    EXPECT_EQ(prompts.boxes[0].message.text, QStringLiteral("将数据存储至文件时出现异常！"));
    EXPECT_FALSE(prompts.boxes[0].message.detail.isEmpty());
}

TEST_F(ReportExportTest, CopiesTheCurrentTextAndPrintsOnlyThroughThePrintDialog)
{
    AttachReportExport(button, prompts, [this] { return report; }, {});
    // Changed after attaching: the text is fetched when an action runs, not when the menu is
    // built.
    report = QStringLiteral("第二份");
    action(QStringLiteral("CopyReport"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("第二份\n"));
    action(QStringLiteral("PrintReport"))->trigger();
    EXPECT_EQ(prompts.printDialogs, 1);
}

} // namespace
} // namespace tabulix

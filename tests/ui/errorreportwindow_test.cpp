// SPDX-License-Identifier: GPL-3.0-or-later
#include "clioutput.h"
#include "findcontrol.h"
#include "launchcheck.h"
#include "recordingprompts.h"
#include "support/qtprinting.h"

#include "analysis/errorreport.h"
#include "ui/errorreportwindow.h"
#include "ui/knowledgewindow.h"
#include "ui/mainwindow.h"
#include "workspace/datamatrix.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/errorselection.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tabulix {
namespace {

using testing::ErrorSelection;

using testing::RecordingPrompts;

// These tests drive the error report window through its named child controls and compare the text
// in its report box with what the library or the command line gives for the same data, decimals
// and day. Most use a fixture that builds the window with a fixed day and with prompts that record
// dialogs. The first report comes a moment after opening, so tests that read it call open() and
// then waitForFirstReport(). The last test reaches the window through the main window instead and
// runs the command itself with today's date.
const QDate ReportDay(2024, 3, 5);

// What `tabulix-cli error` prints for the same selection: the report with LF line ends.
QString CliReport(const SharedSettings& settings, int decimals, const QDate& day)
{
    // QPlainTextEdit::toPlainText() separates lines with a bare LF, so text that kept CRLF could
    // not equal the box.
    return ErrorReportText(settings, decimals, day).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class ErrorReportWindowTest : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp(), so that a test can replace settings first, as
    // the one on extreme values does. A failed ASSERT leaves only this helper, not the calling
    // test.
    void open()
    {
        // The last argument supplies the day, which keeps the expected report independent of the
        // clock.
        form = std::make_unique<FormWuCha>(prompts, settings, nullptr, [] { return ReportDay; });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <class Control> Control* control(const char* name) const
    {
        return FindControl<Control>(*form, QString::fromLatin1(name));
    }
    QComboBox* decimals() const { return control<QComboBox>("ComboWei"); }
    QString report() const { return control<QPlainTextEdit>("TextB")->toPlainText(); }
    // The decimals box stays at index -1 until the first report, so leaving -1 is the signal.
    // qWaitFor keeps events running, which lets the timer fire, and gives false after 5 seconds;
    // callers therefore wrap this in ASSERT_TRUE.
    bool waitForFirstReport() const
    {
        return QTest::qWaitFor([this] { return decimals()->currentIndex() >= 0; }, 5000);
    }
    // Triggers the action held by the button's menu directly, so no popup has to be opened. An
    // absent menu or action fails the test and ends the helper before anything is exported.
    void exportBy(const char* action) const
    {
        auto* button = control<QPushButton>("dcButDaoChu");
        ASSERT_NE(button->menu(), nullptr);
        auto* chosen = button->menu()->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(chosen, nullptr) << action;
        chosen->trigger();
    }

    // The window is handed prompts and settings when it is built. Members are destroyed in reverse
    // order, so form must stay declared after both to go first.
    RecordingPrompts prompts;
    // The first list is 1.1 times the second, value by value, so the two columns are exactly
    // proportional.
    SharedSettings settings = ErrorSelection({1.1, 2.2, 3.3, 4.4, 5.5}, {1, 2, 3, 4, 5});
    std::unique_ptr<FormWuCha> form;
};

// There is no wait here on purpose: the last checks hold only while the 300 ms timer is still
// pending, so nothing slow belongs between open() and them.
TEST_F(ErrorReportWindowTest, ShowsTheDesignTextsUntilTheFirstReport)
{
    open();
    EXPECT_EQ(form->objectName(), QStringLiteral("FormWuCha"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" Tabulix"));
    EXPECT_TRUE(form->isModal());
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(control<QLabel>("LabelName")->text(), QStringLiteral("系 统 误 差 分 析"));
    EXPECT_EQ(control<QLabel>("LabBaoLiu")->text(), QStringLiteral("保留"));
    EXPECT_EQ(control<QLabel>("LabBaoLiu")->toolTip(), QStringLiteral("误差分析及回归分析的误差基线"));
    EXPECT_EQ(control<QPushButton>("dcButZhiShi")->text(), QStringLiteral("基础知识"));
    EXPECT_EQ(decimals()->toolTip(), QStringLiteral("统一设定输出系数的小数格式"));
    QStringList items;
    for (int i = 0; i < decimals()->count(); ++i)
        items << decimals()->itemText(i);
    EXPECT_EQ(items, ErrorReportDecimalsItems());
    EXPECT_EQ(control<QPlainTextEdit>("TextB")->font().pointSize(), 18);

    EXPECT_EQ(decimals()->currentIndex(), -1);
    EXPECT_EQ(report(), QStringLiteral("系统误差分析报告"));
    auto* timer = control<QTimer>("TimerB");
    EXPECT_EQ(timer->interval(), 300);
    EXPECT_TRUE(timer->isActive());
}

// An index in the box stands for index + 3 decimals: 0 gives 3 and 11 gives 14. The first report
// uses 4, which is index 1. Each change of index must rewrite the report at once, as nothing waits
// in between.
TEST_F(ErrorReportWindowTest, WritesTheReportAsTheCommandPrintsItAtEachChoiceOfDecimals)
{
    open();
    ASSERT_TRUE(waitForFirstReport());
    EXPECT_EQ(decimals()->currentText(), QStringLiteral("4 位小数"));
    EXPECT_EQ(report(), CliReport(settings, 4, ReportDay));
    decimals()->setCurrentIndex(11); // "14 位小数"
    EXPECT_EQ(report(), CliReport(settings, 14, ReportDay));
    decimals()->setCurrentIndex(0);
    EXPECT_EQ(report(), CliReport(settings, 3, ReportDay));
    EXPECT_TRUE(prompts.boxes.empty());
}

// The report is read-only: what the box shows, and so what leaves the program, is the report.
TEST_F(ErrorReportWindowTest, SavesCopiesAndPrintsWhatTheBoxShows)
{
    open();
    ASSERT_TRUE(waitForFirstReport());
    auto* box = control<QPlainTextEdit>("TextB");
    EXPECT_TRUE(box->isReadOnly());
    // With the cursor at the end, keys that got through would leave " checked" after the last
    // line, and the comparison below would fail.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral(" checked"));
    const QString shown = CliReport(settings, 4, ReportDay);
    ASSERT_EQ(report(), shown);

    exportBy("CopyReport");
    // The box holds no final line end; copying and saving each add exactly one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shown + u'\n');

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // This path stands in for the user's answer to the save dialog, so it must be set before the
    // action is triggered.
    prompts.saveAnswer = QDir(folder.path()).filePath(QStringLiteral("report.txt"));
    exportBy("SaveReport");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs.front().fileName, QStringLiteral("误差分析报告.txt"));
    QFile saved(prompts.saveAnswer);
    // Opened without QIODevice::Text, so line ends are not translated and the bytes must really
    // hold LF.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), shown + u'\n');

    exportBy("PrintReport");
    EXPECT_EQ(prompts.printDialogs, 1);
    EXPECT_TRUE(prompts.boxes.empty());
}

// Values at the edge of a double: the window shows finite figures. Whatever is typed or
// pasted into the report changes nothing, so the export gives what the program computed.
TEST_F(ErrorReportWindowTest, ExtremeValuesShowFiniteFiguresAndTheReportTakesNoEdits)
{
    // Set before open(). The sum of two values of 1.7e308 exceeds the largest double, about
    // 1.8e308, and the square of 1e-308 underflows to zero, so plain sums and squares would not
    // survive.
    settings = ErrorSelection({1.7e308, -1.7e308, 1e-308}, {-1.7e308, 1.7e308, 0});
    open();
    ASSERT_TRUE(waitForFirstReport());
    EXPECT_EQ(report(), CliReport(settings, 4, ReportDay));
    // Needed besides the comparison above, which would also pass if both sides printed the same
    // infinity. The search is case-sensitive, hence both spellings.
    for (const char* fault : {"inf", "nan", "INF", "NAN"})
        EXPECT_FALSE(report().contains(QString::fromLatin1(fault))) << fault;

    auto* box = control<QPlainTextEdit>("TextB");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("999"));
    QTest::keyClick(box, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(QString(1'000, u'9'));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(report(), CliReport(settings, 4, ReportDay));
    // The clipboard still holds the thousand nines, so this also shows that copying replaces them
    // with the report.
    exportBy("CopyReport");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report() + u'\n');
    // Refusing edits must not stop the program itself from rewriting the box: index 11 gives 14
    // decimals.
    decimals()->setCurrentIndex(11);
    EXPECT_EQ(report(), CliReport(settings, 14, ReportDay));
}

TEST_F(ErrorReportWindowTest, KnowledgeButtonOpensTheKnowledgePage)
{
    open();
    QTest::mouseClick(control<QPushButton>("dcButZhiShi"), Qt::LeftButton);
    ExpectLaunchedOnce<FormZhiShi>(*form, QStringLiteral("FormZhiShi"));
}

// Columns 1 and 2 of the main window's start-up sample: the report is what tabulix-cli error
// prints for the same sample, columns and day, at each choice of decimals.
TEST(ErrorReportWindowLaunch, ReportsTheChosenColumnsOfTheMainWindowAsTheCommandDoes)
{
    RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    Press(main, "dcButDuQv");
    // The two boxes count differently: index 0 is column 1 here, while in ComboXZ index 2 is
    // column 2. Both are chosen after the read and before the report button is pressed.
    main.findChild<QComboBox*>(QStringLiteral("ComboYZ"))->setCurrentIndex(0); // column 1
    main.findChild<QComboBox*>(QStringLiteral("ComboXZ"))->setCurrentIndex(2); // column 2
    Press(main, "dcButWuCha");
    EXPECT_TRUE(prompts.boxes.empty());
    auto* window = main.findChild<FormWuCha*>(QStringLiteral("FormWuCha"));
    ASSERT_NE(window, nullptr);
    auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("TextB"));
    auto* decimals = window->findChild<QComboBox*>(QStringLiteral("ComboWei"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return decimals->currentIndex() >= 0; }, 5000));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    for (const int places : {4, 9}) {
        SCOPED_TRACE(places);
        // Index 1 for 4 places and index 6 for 9.
        decimals->setCurrentIndex(places - 3);
        EXPECT_EQ(box->toPlainText() + u'\n',
                  testing::CliOutput({QStringLiteral("error"), QStringLiteral("inputs/startup_sample.txt"),
                                      QStringLiteral("--y"), QStringLiteral("1"), QStringLiteral("--x"),
                                      QStringLiteral("2"), QStringLiteral("--decimals"),
                                      QString::number(places), QStringLiteral("--date"), today}));
    }
    // Matching the command does not show which column took which role; this pins column 1 to Y and
    // column 2 to X by their names.
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("Y 代表 {第一列} 数据列；X 代表 {第二列}")));
    ExpectLaunchedOnce<FormWuCha>(main, QStringLiteral("FormWuCha"));
}

} // namespace
} // namespace tabulix

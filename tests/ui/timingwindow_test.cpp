// SPDX-License-Identifier: GPL-3.0-or-later
#include "launchcheck.h"
#include "recordingprompts.h"

#include "analysis/timingtest.h"
#include "ui/mainwindow.h"
#include "ui/timingwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace tabulix {
namespace {

// Clicks the buttons of FormTest and compares what it shows with the result of RunTimingTest
// called directly. A click puts a marker in Text3 and starts a run on a worker; when the run ends,
// the figure or the failure text replaces the marker, so tests wait for the run before reading the
// result. Made-up clocks keep the figures repeatable, and one that blocks holds a run open while
// the window is closed. Window and direct call must get the same loop count, this small one, which
// keeps the runs short.
constexpr int ShortLoop = 1000;

// A clock that moves on by two whole seconds at each reading.
DayClock SteppingClock()
{
    // The count is shared so that copies of the clock go on from one another, and atomic because a
    // run reads it on the worker's thread.
    auto now = std::make_shared<std::atomic<int>>(0);
    // The clock counts in days, hence the division by the 86400 seconds of a day. fetch_add gives
    // the old count, so the readings are 45000 days plus 0, 2, 4 seconds and so on.
    return [now] { return 45000.0 + (now->fetch_add(1) * 2) / 86400.0; };
}

class TimingWindowTest : public ::testing::Test {
protected:
    QLineEdit* box(const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return form.findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Waits with the event loop turning, so the window can handle its events meanwhile, and gives
    // false after 30 seconds instead of hanging.
    bool finishes()
    {
        return QTest::qWaitFor([&] { return !form.isRunning(); }, 30'000);
    }

    FormTest form{nullptr, SteppingClock(), ShortLoop};
};

TEST_F(TimingWindowTest, StartsWithTheDesignTexts)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("FormTest"));
    EXPECT_EQ(form.windowTitle(), TimingCaption());
    EXPECT_TRUE(form.isModal());
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const struct {
        const char* name;
        const char16_t* text;
    } texts[] = {
        {"Label1", u"数字 1"},     {"Text1", u"-123.456   输入数字A"},
        {"Label2", u"数字 2"},     {"Text2", u"-345.678   输入数字B"},
        {"Command1", u"Dbl 乘法"}, {"Command2", u"Dbl 除法"},
        {"Command3", u"Dec 乘法"}, {"Command4", u"Dec 除法"},
        {"Label3", u"显示用时"},   {"Text3", u"          显示计算用时间"},
    };
    for (const auto& t : texts) {
        const QString name = QString::fromLatin1(t.name);
        // Labels, line edits and buttons all have a "text" property, so one loop can read them as
        // plain widgets without casting to each type.
        QWidget* control = form.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << t.name;
        const QString shown = control->property("text").toString();
        EXPECT_EQ(shown, QString::fromUtf16(t.text)) << t.name;
    }
}

TEST_F(TimingWindowTest, EachButtonShowsItsMarkerThenTheFigure)
{
    const struct {
        const char* name;
        TimingTest test;
    } buttons[] = {
        {"Command1", TimingTest::DoubleMultiply},
        {"Command2", TimingTest::DoubleDivide},
        {"Command3", TimingTest::DecimalMultiply},
        {"Command4", TimingTest::DecimalDivide},
    };
    for (const auto& b : buttons) {
        QTest::mouseClick(button(b.name), Qt::LeftButton);
        // This check and the next must directly follow the click: once finishes() turns the event
        // loop, the outcome may replace the marker.
        EXPECT_TRUE(form.isRunning()) << b.name;
        EXPECT_EQ(box("Text3")->text(), TimingMarker(b.test)) << b.name;
        ASSERT_TRUE(finishes()) << b.name;
        // The window's clock runs on through all four runs while this one starts afresh. The texts
        // still agree because a run uses the time between its readings, two seconds here, and not
        // the time of day.
        const TimingOutcome expected =
            RunTimingTest(b.test, box("Text1")->text(), box("Text2")->text(), SteppingClock(), ShortLoop);
        EXPECT_EQ(box("Text3")->text(), expected.text) << b.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Whatever the operand boxes hold, a run ends with the figure or the failure text of the
// same run outside the window.
TEST_F(TimingWindowTest, AnyOperandTextEndsInTheFigureOrTheFailureText)
{
    // Letters count as 0: "abc" × 2 is 0 and gives a figure, while "abc" ÷ "xyz" is 0 ÷ 0 and
    // fails. The long row of nines fails like 1E999, being far above the largest double, about
    // 1.8E308.
    const struct {
        const char* name;
        QString a, b;
        const char* button;
        TimingTest test;
        bool fails;
    } cases[] = {
        // clang-format off
        {"division by zero",        QStringLiteral("1"),         QStringLiteral("0"),         "Command2", TimingTest::DoubleDivide,    true},
        {"letters",                 QStringLiteral("abc"),       QStringLiteral("xyz"),       "Command4", TimingTest::DecimalDivide,   true}, // 0 ÷ 0
        {"letters times a number",  QStringLiteral("abc"),       QStringLiteral("2"),         "Command3", TimingTest::DecimalMultiply, false},
        {"beyond the double range", QStringLiteral("1E999"),     QStringLiteral("2"),         "Command1", TimingTest::DoubleMultiply,  true},
        {"a million digits",        QString(1'000'000, u'9'),    QStringLiteral("2"),         "Command1", TimingTest::DoubleMultiply,  true},
        {"a million letters",       QString(1'000'000, u'x'),    QString(1'000'000, u'y'),    "Command3", TimingTest::DecimalMultiply, false},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box("Text1")->setText(c.a);
        box("Text2")->setText(c.b);
        QTest::mouseClick(button(c.button), Qt::LeftButton);
        ASSERT_TRUE(finishes());
        // The operands are read back from the boxes because a QLineEdit cuts text at its maximum
        // length, 32767 characters by default. The direct run must get the same shortened text as
        // the window.
        const TimingOutcome expected =
            RunTimingTest(c.test, box("Text1")->text(), box("Text2")->text(), SteppingClock(), ShortLoop);
        EXPECT_EQ(box("Text3")->text(), expected.text);
        // Checks against the table as well, since the window and the direct run could agree on a
        // wrong outcome.
        EXPECT_EQ(box("Text3")->text() == TimingFailureText(), c.fails);
    }
}

// A clock that holds the run until the test lets it go, so that the run is surely going.
TEST(TimingWindowRun, IgnoresClicksWhileRunningAndClosingCancelsTheRun)
{
    // Shared ownership lets the clock and the releasing thread each hold these, whatever order the
    // window, the worker and the test end in.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto readings = std::make_shared<std::atomic<int>>(0);
    DayClock heldClock = [release, readings] {
        readings->fetch_add(1);
        while (!release->load())
            QThread::msleep(1);
        return 45000.0;
    };
    auto form = std::make_unique<FormTest>(nullptr, heldClock, ShortLoop);
    auto* text3 = form->findChild<QLineEdit*>(QStringLiteral("Text3"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    // One reading means that the worker is inside the clock and stays there until released, so the
    // checks that follow cannot race with the end of the run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return readings->load() == 1; }, 10'000));
    EXPECT_EQ(text3->text(), TimingMarker(TimingTest::DecimalMultiply));
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    // Had this click started a run, the marker would have changed to that of the double
    // multiplication.
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(text3->text(), TimingMarker(TimingTest::DecimalMultiply));

    // The clock lets go only after the window has gone: closing must cancel the run and wait
    // for the worker, which still reads the window's flag. A run that went on to its end
    // would read the clock a second time.
    std::thread releaser([release] {
        QThread::msleep(200);
        release->store(true);
    });
    // Blocks until the worker has ended, and the worker is waiting for release, so the release has
    // to come from another thread started beforehand. The 200 ms give the destructor time to
    // cancel before the clock lets go. text3 dangles from here on.
    form.reset();
    releaser.join();
    EXPECT_EQ(readings->load(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(TimingWindowLaunch, OpensOnADoubleClickOnTheInstructions)
{
    testing::RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    QTest::mouseDClick(main.findChild<QLabel*>(QStringLiteral("LabelRead")), Qt::LeftButton);
    ExpectLaunchedOnce<FormTest>(main, QStringLiteral("FormTest"));
}

} // namespace
} // namespace tabulix

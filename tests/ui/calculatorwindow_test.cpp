// SPDX-License-Identifier: GPL-3.0-or-later
#include "launchcheck.h"
#include "recordingprompts.h"

#include "analysis/calculator.h"
#include "ui/calculatorwindow.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Drives the calculator form with simulated typing and clicks and checks the four texts it shows
// against the analysis functions. Expected builds a state from InitialCalculatorState, sets the
// typed text, runs ShowCalculatorInput and, when a function is given, PressCalculatorButton; shown
// reads the same four texts from the widgets, and expectShown compares them one by one. The
// fixture holds the form by value, so a function pressed in one test is unknown to the next. The
// last test uses no fixture and opens the window through a button of the main form.
class CalculatorWindowTest : public ::testing::Test {
protected:
    QLineEdit* box(const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QLabel* label(const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); }
    QPushButton* button(CalculatorFunction function)
    {
        // The analysis table gives the control's name, so a test names a function and never a
        // widget.
        return form.findChild<QPushButton*>(CalculatorButtonFor(function).control);
    }

    void type(const QString& text)
    {
        // keyClicks inserts at the cursor, so text left from an earlier step would run into the
        // new one.
        box("Text1")->clear();
        QTest::keyClicks(box("Text1"), text);
    }

    CalculatorState shown()
    {
        return {box("Text1")->text(), box("Text2")->text(), label("LabelWs")->text(),
                label("LabelBeiZhu")->text()};
    }

    // What the analysis gives for typing text and then pressing function.
    static CalculatorState Expected(const QString& typed, std::optional<CalculatorFunction> function)
    {
        CalculatorState state = InitialCalculatorState();
        state.text1 = typed;
        ShowCalculatorInput(state);
        if (function)
            PressCalculatorButton(state, *function);
        return state;
    }

    void expectShown(const CalculatorState& expected)
    {
        const CalculatorState state = shown();
        EXPECT_EQ(state.text1, expected.text1);
        EXPECT_EQ(state.text2, expected.text2);
        EXPECT_EQ(state.labelWs, expected.labelWs);
        EXPECT_EQ(state.labelBeiZhu, expected.labelBeiZhu);
    }

    FormHanShuJSQ form;
};

TEST_F(CalculatorWindowTest, StartsWithTheDesignTextsAndSixteenButtons)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("FormHanShuJSQ"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" Tabulix"));
    EXPECT_TRUE(form.isModal());
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    // The two hints are masked together: either one being set fails the check.
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(label("LabelName")->text(), CalculatorTitleText());
    EXPECT_EQ(label("LabelRead")->text(), CalculatorNoteText());
    EXPECT_EQ(label("LabelWs")->toolTip(), CalculatorDecimalsTooltip());
    EXPECT_TRUE(box("Text2")->isReadOnly());
    expectShown(InitialCalculatorState());
    for (const CalculatorButton& entry : CalculatorButtons()) {
        QPushButton* control = button(entry.function);
        // Stops before a missing button is dereferenced, and names it.
        ASSERT_NE(control, nullptr) << entry.control.toStdString();
        EXPECT_EQ(control->text(), entry.caption);
        EXPECT_EQ(control->toolTip(), entry.tooltip);
    }
}

TEST_F(CalculatorWindowTest, ShowsHowTheTypedNumberIsRead)
{
    for (const char* typed : {"0.125", "1.5E-05", "abc", "3e1", "1E999", "1E30"}) {
        type(QString::fromLatin1(typed));
        expectShown(Expected(QString::fromLatin1(typed), std::nullopt));
    }
}

TEST_F(CalculatorWindowTest, FunctionButtonsShowWhatTheCalculatorComputes)
{
    const struct {
        const char* typed;
        CalculatorFunction function;
    } cases[] = {
        {"30", CalculatorFunction::Sin},   {"3e1", CalculatorFunction::Sin},
        {"1e2", CalculatorFunction::Lg},   {"1", CalculatorFunction::ArcSin},
        {"710", CalculatorFunction::Sinh}, {"-2", CalculatorFunction::ArcSec},
        {"0", CalculatorFunction::Cot},    {"1E999", CalculatorFunction::Cos},
    };
    for (const auto& c : cases) {
        type(QString::fromLatin1(c.typed));
        QTest::mouseClick(button(c.function), Qt::LeftButton);
        SCOPED_TRACE(c.typed);
        expectShown(Expected(QString::fromLatin1(c.typed), c.function));
    }
}

TEST_F(CalculatorWindowTest, AMillionDigitsReadAndPressWithoutACrash)
{
    // setText replaces a million key events.
    box("Text1")->setText(QString(1'000'000, u'9'));
    // A QLineEdit cuts its text to maxLength, 32767 characters unless set otherwise, so the
    // expected state must start from what the box kept.
    const QString kept = box("Text1")->text();
    expectShown(Expected(kept, std::nullopt));
    QTest::mouseClick(button(CalculatorFunction::Sin), Qt::LeftButton);
    expectShown(Expected(kept, CalculatorFunction::Sin));
}

TEST_F(CalculatorWindowTest, AnOverflowShowsTheErrorText)
{
    // e^710 is about 2.2E308, above the largest double of about 1.8E308, so a cosine formed from
    // exponentials overflows although half of that would fit.
    type(QStringLiteral("710"));
    QTest::mouseClick(button(CalculatorFunction::Cosh), Qt::LeftButton);
    // Compared directly, because Expected would agree with the window if both missed the overflow.
    EXPECT_EQ(box("Text2")->text(), CalculatorErrorText());
    EXPECT_EQ(label("LabelBeiZhu")->text(), CalculatorButtonFor(CalculatorFunction::Cosh).explanation);
}

TEST_F(CalculatorWindowTest, EnterPressesTheLastFunctionUsed)
{
    type(QStringLiteral("45"));
    QTest::keyClick(box("Text1"), Qt::Key_Return);
    expectShown(Expected(QStringLiteral("45"), std::nullopt)); // no function used yet

    QTest::mouseClick(button(CalculatorFunction::Tan), Qt::LeftButton);
    type(QStringLiteral("60"));
    QTest::keyClick(box("Text1"), Qt::Key_Return);
    expectShown(Expected(QStringLiteral("60"), CalculatorFunction::Tan));
}

TEST_F(CalculatorWindowTest, FocusOnTheInputExplainsTheDisplay)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Puts another explanation in LabelBeiZhu first, so that the focus text awaited below has to
    // replace it.
    QTest::mouseClick(button(CalculatorFunction::Sin), Qt::LeftButton);
    box("Text1")->setFocus();
    form.activateWindow();
    // Activation arrives through the event loop, hence the polling for up to 2000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label("LabelBeiZhu")->text() == CalculatorFocusText(); }, 2000));
}

TEST(CalculatorWindowLaunch, OpensFromTheMainWindow)
{
    testing::RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    Press(main, "dcButJiSuan");
    ExpectLaunchedOnce<FormHanShuJSQ>(main, QStringLiteral("FormHanShuJSQ"));
}

} // namespace
} // namespace tabulix

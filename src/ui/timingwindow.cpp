// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timingwindow.h"

#include "ui/widgets/toolwindow.h"

#include "ui/widgets/controls.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace tabulix {

// Times a chosen multiplication or division of two typed numbers and shows the outcome in a
// read-only box. A button click leads to startTest, which hands both texts to RunTimingTest on a
// worker thread through m_run; once the worker has returned, m_run calls showOutcome on the
// window's thread. In between, isRunning stays true and further clicks are ignored. The controls
// must be built before FinishToolWindow, which fixes the window at the size they need.
FormTest::FormTest(QWidget* parent, DayClock clock, int loopCount)
    : QDialog(parent), m_clock(std::move(clock)), m_loopCount(loopCount)
{
    SetUpToolWindow(*this, QStringLiteral("FormTest"), TimingCaption());
    buildControls();
    FinishToolWindow(*this);
}

bool FormTest::isRunning() const
{
    return m_run.isRunning();
}

void FormTest::buildControls()
{
    m_text1 = MakeTextBox(QStringLiteral("Text1"), tr("-123.456   输入数字A"), this);
    m_text2 = MakeTextBox(QStringLiteral("Text2"), tr("-345.678   输入数字B"), this);
    m_text3 = MakeTextBox(QStringLiteral("Text3"), tr("          显示计算用时间"), this);
    m_text3->setReadOnly(true);

    const struct {
        const char* name;
        QString caption;
        TimingTest test;
    } buttons[] = {
        {"Command1", tr("Dbl 乘法"), TimingTest::DoubleMultiply},
        {"Command2", tr("Dbl 除法"), TimingTest::DoubleDivide},
        {"Command3", tr("Dec 乘法"), TimingTest::DecimalMultiply},
        {"Command4", tr("Dec 除法"), TimingTest::DecimalDivide},
    };

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->addWidget(MakeLabel(QStringLiteral("Label1"), tr("数字 1"), this), 0, 0);
    grid->addWidget(m_text1, 0, 1, 1, 2);
    grid->addWidget(MakeLabel(QStringLiteral("Label2"), tr("数字 2"), this), 1, 0);
    grid->addWidget(m_text2, 1, 1, 1, 2);
    int position = 0;
    for (const auto& entry : buttons) {
        auto* button = new QPushButton(entry.caption, this);
        button->setObjectName(QString::fromLatin1(entry.name));
        // In a dialog, Enter in a text box presses an auto-default button, which here would start
        // a test.
        button->setAutoDefault(false);
        button->setMinimumWidth(130);
        // Two buttons to a row, from row 2: position 3 goes to row 2 + 3 / 2 = 3, column 1 + 3 % 2
        // = 2.
        grid->addWidget(button, 2 + position / 2, 1 + position % 2);
        connect(button, &QPushButton::clicked, this, [this, test = entry.test] { startTest(test); });
        ++position;
    }
    grid->addWidget(MakeLabel(QStringLiteral("Label3"), tr("显示用时"), this), 4, 0);
    grid->addWidget(m_text3, 4, 1, 1, 2);
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnMinimumWidth(2, 150);
}

void FormTest::startTest(TimingTest test)
{
    // The buttons stay enabled during a run, so a second click is turned away here.
    if (isRunning())
        return;
    m_text3->setText(TimingMarker(test));
    m_run.start(RunTimingTest, test, m_text1->text(), m_text2->text(), m_clock, m_loopCount,
                m_run.cancelFlag());
}

void FormTest::showOutcome()
{
    // Taken even after a cancelled run, because this call also ends the running state and removes
    // the wait pointer.
    const TimingOutcome outcome = m_run.takeResult();
    if (!outcome.cancelled)
        m_text3->setText(outcome.text);
}

} // namespace tabulix

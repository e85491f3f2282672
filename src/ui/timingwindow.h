// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/timingtest.h"
#include "ui/widgets/backgroundrun.h"

#include <QDialog>

class QLineEdit;

namespace tabulix {

// The timing test: how long 9,990,000 multiplications or divisions take in double precision
// and in exact-decimal arithmetic. The loop runs on a worker so that the window repaints.
class FormTest : public QDialog {
    Q_OBJECT
public:
    // Tests pass a clock of their own and a shorter loop.
    explicit FormTest(QWidget* parent = nullptr, DayClock clock = SystemDayClock,
                      int loopCount = TimingLoopCount);

    bool isRunning() const;

private:
    void buildControls();
    void startTest(TimingTest test);
    void showOutcome();

    DayClock m_clock;
    int m_loopCount;

    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QLineEdit* m_text3 = nullptr;
    BackgroundRun<TimingOutcome> m_run{*this, [this] { showOutcome(); }}; // last member
};

} // namespace tabulix

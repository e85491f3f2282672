// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/dayclock.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>

namespace tabulix {

// The timing test runs one arithmetic operation 9,990,000 times, in double precision or in
// ExactDecimal, and shows how long that took.
enum class TimingTest { DoubleMultiply, DoubleDivide, DecimalMultiply, DecimalDivide };

inline constexpr int TimingLoopCount = 9990000;

QString TimingCaption();                   // "Form 测试运算时间  ---  999万次运算"
QString TimingMarker(TimingTest test);     // Text3 while the loop runs
QString TimingElapsedText(double elapsed); // "用时：" and six decimals
QString TimingFailureText();               // Text3 after a fault in the loop

struct TimingOutcome {
    bool cancelled = false;        // the run was stopped; nothing to show
    std::optional<double> elapsed; // (end − start) in days × 100000; nullopt when faulted or cancelled
    QString text;                  // Text3 afterwards
};

// One press of a test button with the operands typed in Text1 and Text2. A fault (B = 0 in a
// division, a result beyond the double range, an operand or result beyond the exact-decimal
// range, an operand beyond the double range) ends the loop at once and is reported in the
// text; it never ends the program. cancel (optional) stops the loop within a few
// milliseconds, so that a window closed during a run does not wait for its end.
TimingOutcome RunTimingTest(TimingTest test, const QString& text1, const QString& text2,
                            const DayClock& clock, int loopCount = TimingLoopCount,
                            const std::atomic<bool>* cancel = nullptr);

} // namespace tabulix

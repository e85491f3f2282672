// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/timingtest.h"

#include "core/exactdecimal.h"
#include "core/format.h"
#include "core/numbertext.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace tabulix {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TimingTest)
};

// The loops below compute a result that nobody reads. These two barriers make the compiler
// assume that the operands may change before every pass and that every result is used, so
// that each pass really performs its conversion and operation and nothing is hoisted.
template <typename T> inline void Clobber(T& value)
{
    __asm__ __volatile__("" : "+m"(value) : : "memory");
}

template <typename T> inline void Consume(const T& value)
{
    __asm__ __volatile__("" : : "m"(value) : "memory");
}

// Each loop returns false at its first fault. The operands are the same in every pass, so
// a faulting pass is always the first one.
bool MultiplyDoubles(double a, double b, int loopCount)
{
    for (int i = 1; i <= loopCount; ++i) {
        Clobber(a);
        Clobber(b);
        const double product = a * b;
        if (!std::isfinite(product))
            return false;
        Consume(product);
    }
    return true;
}

bool DivideDoubles(double a, double b, int loopCount)
{
    for (int i = 1; i <= loopCount; ++i) {
        Clobber(a);
        Clobber(b);
        const double quotient = a / b;
        // B = 0 gives an infinity or NaN here: the division-by-zero check.
        if (!std::isfinite(quotient))
            return false;
        Consume(quotient);
    }
    return true;
}

template <typename Operation> bool RunDecimals(double a, double b, int loopCount, Operation operation)
{
    for (int i = 1; i <= loopCount; ++i) {
        Clobber(a);
        Clobber(b);
        const auto decimalA = ExactDecimal::FromDouble(a);
        const auto decimalB = ExactDecimal::FromDouble(b);
        if (!decimalA || !decimalB)
            return false;
        const auto result = operation(*decimalA, *decimalB);
        if (!result)
            return false;
        Consume(*result);
    }
    return true;
}

bool RunLoop(TimingTest test, double a, double b, int loopCount)
{
    switch (test) {
    case TimingTest::DoubleMultiply:
        return MultiplyDoubles(a, b, loopCount);
    case TimingTest::DoubleDivide:
        return DivideDoubles(a, b, loopCount);
    case TimingTest::DecimalMultiply:
        return RunDecimals(a, b, loopCount,
                           [](const ExactDecimal& x, const ExactDecimal& y) { return y.multipliedBy(x); });
    case TimingTest::DecimalDivide:
        return RunDecimals(a, b, loopCount,
                           [](const ExactDecimal& x, const ExactDecimal& y) { return x.dividedBy(y); });
    }
    return false;
}

enum class LoopEnd { Done, Faulted, Cancelled };

// The passes in blocks, with a look at the cancel flag between them: one look per block
// costs nothing measurable against the block's arithmetic.
LoopEnd RunLoopUnlessCancelled(TimingTest test, double a, double b, int loopCount,
                               const std::atomic<bool>* cancel)
{
    constexpr int BlockPasses = 100000;
    for (int done = 0; done < loopCount; done += BlockPasses) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed))
            return LoopEnd::Cancelled;
        if (!RunLoop(test, a, b, std::min(BlockPasses, loopCount - done)))
            return LoopEnd::Faulted;
    }
    return LoopEnd::Done;
}

bool IsDoubleTest(TimingTest test)
{
    return test == TimingTest::DoubleMultiply || test == TimingTest::DoubleDivide;
}

} // namespace

QString TimingCaption()
{
    return Texts::tr("Form 测试运算时间  ---  999万次运算");
}

QString TimingMarker(TimingTest test)
{
    return IsDoubleTest(test) ? QStringLiteral("********") : QStringLiteral("#############");
}

QString TimingElapsedText(double elapsed)
{
    return Texts::tr("用时：") + Format(elapsed, QStringLiteral("0.000000"));
}

QString TimingFailureText()
{
    return Texts::tr("Error -- 除数为零或数据溢出，无法完成测试！");
}

TimingOutcome RunTimingTest(TimingTest test, const QString& text1, const QString& text2,
                            const DayClock& clock, int loopCount, const std::atomic<bool>* cancel)
{
    const double start = clock();
    const auto a = LeadingNumber(text1);
    const auto b = LeadingNumber(text2);
    if (!a || !b)
        return {false, std::nullopt, TimingFailureText()};
    switch (RunLoopUnlessCancelled(test, *a, *b, loopCount, cancel)) {
    case LoopEnd::Cancelled:
        return {true, std::nullopt, {}};
    case LoopEnd::Faulted:
        return {false, std::nullopt, TimingFailureText()};
    case LoopEnd::Done:
        break;
    }
    const double end = clock();
    // The clock ticks in whole seconds, but a day count near 45000 carries an error of about
    // 1E-11 days, which would show one second as 1.157408 instead of 1.157407. Rounding the
    // difference to the seconds the clock can tell apart removes it.
    const double seconds = std::round((end - start) * 86400.0);
    const double elapsed = seconds * 100000 / 86400;
    return {false, elapsed, TimingElapsedText(elapsed)};
}

} // namespace tabulix

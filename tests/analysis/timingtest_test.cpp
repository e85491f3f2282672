// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/timingtest.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <cmath>

#include <vector>

namespace tabulix {
namespace {

// Checks the four timing runs (multiply and divide, in double and in decimal) with a made-up
// clock, so that the elapsed figure depends on chosen readings and not on the machine's speed.
// Operands go in as text, and these two carry words after the number, which the runs must accept.
// Further tests cover arithmetic faults, the fixed captions, the real system clock and a run
// cancelled through a shared flag.
const QString initialA = QStringLiteral("-123.456   输入数字A");
const QString initialB = QStringLiteral("-345.678   输入数字B");
constexpr TimingTest allTests[] = {TimingTest::DoubleMultiply, TimingTest::DoubleDivide,
                                   TimingTest::DecimalMultiply, TimingTest::DecimalDivide};

// A clock that returns the given readings in turn, as whole seconds after 10:00 on a day.
DayClock ReadingsAt(std::vector<int> seconds)
{
    // The lambda owns its copy of the readings and its position in them, which is why it has to be
    // mutable.
    return [seconds, next = std::size_t{0}]() mutable {
        // Calls beyond the list repeat the last reading. The list must hold at least one value,
        // since size() − 1 would wrap round on an empty one.
        const int s = seconds[std::min(next++, seconds.size() - 1)];
        // 36000 seconds are 10:00, so a reading of 5 becomes 45000 + 36005/86400, a day number
        // with the time as its fraction.
        return 45000.0 + (36000 + s) / 86400.0;
    };
}

TEST(TimingTest, ElapsedFigureIsTheDayFractionTimesOneHundredThousand)
{
    // Only the distance between the two readings counts: 5 to 7 and 3599 to 3601, across the full
    // hour, give the same text. A minute is 60/86400 × 100000 = 69.444444.
    const struct {
        int startSecond, endSecond;
        const char16_t* text;
    } cases[] = {
        {0, 0, u"用时：0.000000"}, // under a second on the clock's whole seconds
        {5, 7, u"用时：2.314815"}, // 2/86400 × 100000
        {0, 1, u"用时：1.157407"}, {0, 60, u"用时：69.444444"}, {3599, 3601, u"用时：2.314815"},
    };
    for (TimingTest test : allTests)
        for (const auto& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
            const TimingOutcome outcome =
                RunTimingTest(test, initialA, initialB, ReadingsAt({c.startSecond, c.endSecond}), 1000);
            ASSERT_TRUE(outcome.elapsed.has_value());
            EXPECT_EQ(outcome.text, QString::fromUtf16(c.text));
        }
}

TEST(TimingTest, FaultInTheLoopIsReportedAsText)
{
    // Each pair fails either on reading an operand or in the arithmetic. 1E+300 / 1E-300 would be
    // 1E+600 and 1E+200 squared 1E+400, both beyond a double; 1E+28 / 1E-05 would be 1E+33, beyond
    // the decimal range.
    const struct {
        TimingTest test;
        const char* a;
        const char* b;
    } cases[] = {
        {TimingTest::DoubleDivide, "1", "0"},
        {TimingTest::DoubleDivide, "0", "0"},
        {TimingTest::DoubleDivide, "1E+300", "1E-300"},
        {TimingTest::DoubleMultiply, "1E+200", "1E+200"},
        {TimingTest::DecimalMultiply, "1E+20", "1E+20"}, // product beyond the decimal range
        {TimingTest::DecimalMultiply, "1E+30", "1"},     // operand beyond the decimal range
        {TimingTest::DecimalDivide, "1", "0"},
        {TimingTest::DecimalDivide, "1E+28", "1E-05"},
        {TimingTest::DoubleMultiply, "1E+999", "1"}, // operand beyond the double range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        // The readings lie 3 seconds apart, so a run that missed the fault would show 3.472222 in
        // place of the failure text.
        const TimingOutcome outcome = RunTimingTest(c.test, QString::fromLatin1(c.a),
                                                    QString::fromLatin1(c.b), ReadingsAt({0, 3}), 1000);
        EXPECT_FALSE(outcome.elapsed.has_value());
        EXPECT_EQ(outcome.text, TimingFailureText());
    }
}

TEST(TimingTest, MarkersAndCaption)
{
    // The marker follows the number type and not the operation: multiply and divide share one.
    EXPECT_EQ(TimingMarker(TimingTest::DoubleMultiply), QStringLiteral("********"));
    EXPECT_EQ(TimingMarker(TimingTest::DoubleDivide), QStringLiteral("********"));
    EXPECT_EQ(TimingMarker(TimingTest::DecimalMultiply), QStringLiteral("#############"));
    EXPECT_EQ(TimingMarker(TimingTest::DecimalDivide), QStringLiteral("#############"));
    EXPECT_EQ(TimingCaption(), QStringLiteral("Form 测试运算时间  ---  999万次运算"));
}

TEST(TimingTest, SystemClockCountsDaysSinceTheEndOf1899InWholeSeconds)
{
    // The clock is read before the expected time. Its cut to whole seconds and the gap between the
    // two calls both make it lag, and the tolerance of 2 seconds covers them.
    const double now = SystemDayClock();
    const QDateTime expected = QDateTime::currentDateTime();
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(expected.date()));
    EXPECT_NEAR(now, days + expected.time().msecsSinceStartOfDay() / 86400000.0, 2.0 / 86400);
    const double seconds = (now - std::floor(now)) * 86400;
    // Near 45000 a double resolves a day number to about 7E-12 days, or 6E-7 seconds, so a whole
    // second comes back well within this tolerance.
    EXPECT_NEAR(seconds, std::round(seconds), 1E-4);
}

TEST(TimingTest, ACancelledRunShowsNothingAndStopsBeforeTheLoopEnds)
{
    // The flag is already set when the run starts. A cancelled run is a third outcome beside a
    // time and a failure: it has neither an elapsed figure nor a text.
    const std::atomic<bool> cancelled = true;
    for (const TimingTest test : allTests) {
        SCOPED_TRACE(static_cast<int>(test));
        // The full loop count: a run that ignored the flag would take seconds here.
        const TimingOutcome outcome =
            RunTimingTest(test, initialA, initialB, ReadingsAt({0, 5}), TimingLoopCount, &cancelled);
        EXPECT_TRUE(outcome.cancelled);
        EXPECT_FALSE(outcome.elapsed);
        EXPECT_TRUE(outcome.text.isEmpty());
    }
    // Passing a flag that stays false must change nothing: the run ends normally and shows 5 ×
    // 100000/86400, about 5.787037.
    const std::atomic<bool> running = false;
    const TimingOutcome finished =
        RunTimingTest(TimingTest::DoubleMultiply, initialA, initialB, ReadingsAt({0, 5}), 250000, &running);
    EXPECT_FALSE(finished.cancelled);
    EXPECT_EQ(finished.text, TimingElapsedText(5 * 100000.0 / 86400));
}

} // namespace
} // namespace tabulix

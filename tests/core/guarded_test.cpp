// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guarded.h"
#include "core/types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tabulix {
namespace {

// Checks arithmetic that prefers decimal results for operands of moderate size, falls back to
// plain double arithmetic elsewhere, and answers faults with a finite sentinel instead of infinity
// or NaN. A repeated sum shares the sentinel but adds in plain doubles. Comparisons are exact on
// purpose, because the decimal and plain paths often differ only in the last digit.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct BinaryCase {
    double a;
    double b;
    double expected;
};

TEST(OverflowSentinel, HasItsBitPatternAndIsTheDoubleNearestItsLiteral)
{
    // The bits are pinned as well as the literal: the sentinel lies 29 steps below the largest
    // double, so a mix-up with max() would show.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(OverflowSentinel), 0x7FEFFFFFFFFFFFE2u);
    EXPECT_EQ(OverflowSentinel, 1.79769313486231E+308);
    EXPECT_LT(OverflowSentinel, std::numeric_limits<double>::max());
}

TEST(GuardedMul, GivesTheDecimalProductInsideTheWindow)
{
    // Magnitudes must lie strictly between 1E-16 and 1E+16 for the decimal path; 2e-16 and 9.99e15
    // are close to the two ends.
    const BinaryCase cases[] = {
        {0.1, 3, 0.3}, // the plain product is 0.30000000000000004
        {-0.1, 3, -0.3},
        {1e-15, 3, 3e-15},     // plain: 3.0000000000000002e-15
        {2e-16, 0.7, 1.4e-16}, // just inside the lower bound
        {9.99e15, 0.07, 699300000000000.0},
        {-123.456, -345.678, 42676.023168},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b);
        EXPECT_EQ(GuardedMul(c.a, c.b), c.expected);
    }
}

TEST(GuardedMul, UsesThePlainProductOutsideTheWindowOrBeyondTheDecimalRange)
{
    // The odd last digits are the evidence here: 1e-16 times 7 ends in ...999 only when computed
    // in plain doubles.
    const BinaryCase cases[] = {
        {1e20, 2, 2e20},
        {1e-16, 7, 6.999999999999999e-16}, // 1E-16 itself is outside; decimal would give 7E-16
        {1e16, 0.07, 700000000000000.1},   // so is 1E+16
        {9e15, 9e15, 8.1e31},              // both inside, but 8.1E+31 exceeds the decimal range
        {1e-200, 1e-200, 0},               // underflow is not a fault
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b);
        EXPECT_EQ(GuardedMul(c.a, c.b), c.expected);
    }
}

TEST(GuardedMul, ReturnsZeroForAZeroOperandAndTheSentinelOnFaults)
{
    EXPECT_EQ(GuardedMul(0, 5), 0);
    EXPECT_EQ(GuardedMul(5, 0), 0);
    // Zero wins over the fault check; plain arithmetic would give NaN for 0 times infinity.
    EXPECT_EQ(GuardedMul(0, kInf), 0);
    EXPECT_EQ(GuardedMul(1e200, 1e200), OverflowSentinel);
    // The sentinel is positive even where the true product is negative, so the sign is lost on a
    // fault.
    EXPECT_EQ(GuardedMul(-1e200, 1e200), OverflowSentinel);
    EXPECT_EQ(GuardedMul(kInf, 2), OverflowSentinel);
    EXPECT_EQ(GuardedMul(kNaN, 2), OverflowSentinel);
    EXPECT_EQ(GuardedMul(2, kNaN), OverflowSentinel);
}

TEST(GuardedDiv, GivesTheDecimalQuotientInsideTheWindow)
{
    const BinaryCase cases[] = {
        {1, 3, 0.3333333333333333333333333333},
        {2, 3, 0.6666666666666666666666666667},
        {0.7, 0.1, 7}, // plain: 6.999999999999999
        {0.3, 0.1, 3}, // plain: 2.9999999999999996
        {-1, 8, -0.125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(GuardedDiv(c.a, c.b), c.expected);
    }
}

TEST(GuardedDiv, FallsBackToThePlainQuotientAndTrapsFaults)
{
    EXPECT_EQ(GuardedDiv(0, 0), 0);
    // A zero dividend settles the result before the divisor counts, even when that is zero or NaN.
    EXPECT_EQ(GuardedDiv(0, kNaN), 0);
    EXPECT_EQ(GuardedDiv(5, 0), OverflowSentinel);
    EXPECT_EQ(GuardedDiv(-5, 0), OverflowSentinel);
    EXPECT_EQ(GuardedDiv(1e300, 1e-300), OverflowSentinel);
    // Both inside the window, but 1E+30 is beyond the decimal range.
    EXPECT_EQ(GuardedDiv(1e15, 1e-15), 9.999999999999999e+29);
    EXPECT_EQ(GuardedDiv(1e20, 4), 2.5e19);
    // An infinite divisor is no fault, since the plain quotient is a finite 0.
    EXPECT_EQ(GuardedDiv(1, kInf), 0);
    EXPECT_EQ(GuardedDiv(kInf, 1), OverflowSentinel);
    EXPECT_EQ(GuardedDiv(kNaN, 1), OverflowSentinel);
}

// Adding 0.1 ten times must leave the accumulated error of 0.9999999999999999; a multiplication
// would give 1.0 and break callers' exact match with this sum. A count of zero or less gives 0.
TEST(RepeatedSum, AddsLeftToRightFromZero)
{
    EXPECT_EQ(RepeatedSum(0.1, 10), 0.9999999999999999);
    EXPECT_NE(RepeatedSum(0.1, 10), 1.0);
    EXPECT_EQ(RepeatedSum(0.1, 3), 0.30000000000000004);
    EXPECT_EQ(RepeatedSum(2.5, 4), 10);
    EXPECT_EQ(RepeatedSum(7, 0), 0);
    EXPECT_EQ(RepeatedSum(7, -3), 0);
}

TEST(RepeatedSum, ReturnsTheSentinelOnOverflowOrInvalidInput)
{
    EXPECT_EQ(RepeatedSum(1e308, 2), OverflowSentinel);
    // The sum reaches negative infinity, yet the answer is again the positive sentinel.
    EXPECT_EQ(RepeatedSum(-1e308, 2), OverflowSentinel);
    EXPECT_EQ(RepeatedSum(kNaN, 1), OverflowSentinel);
    EXPECT_EQ(RepeatedSum(kInf, 1), OverflowSentinel);
}

} // namespace
} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

namespace tabulix {
namespace {

TEST(RoundHalfEven, RoundsTheExactBinaryValueHalfToEven)
{
    // A tie goes to the even multiple of the rounding unit: -150 at -2 lies between -100 and -200,
    // and -2 is even, so -200 is expected. 25.000001 is no longer a tie and goes up to 30. When
    // the unit exceeds the value, the result is zero or one unit: 6e20 at -21 is 0.6 units and
    // gives 1e21, 4e20 gives 0.
    const struct {
        double x;
        int decimals;
        double expected;
    } cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.125, 2, 0.12}, // an exact tie in binary
        {0.375, 2, 0.38},
        {2.675, 2, 2.67}, // stored as 2.67499999…
        {1.005, 2, 1},    // stored as 1.00499999…
        {0.285, 2, 0.28}, // stored as 0.28499999…
        {1.0 / 3, 5, 0.33333},
        {-1.0 / 3, 5, -0.33333},
        {123.456, 1, 123.5},
        {5e-324, 2, 0},
        {1e300, 2, 1e300},
        {0.1, 400, 0.1},
        // Negative counts round to tens, hundreds…
        {25, -1, 20},
        {35, -1, 40},
        {25.000001, -1, 30},
        {24.9, -1, 20},
        {-150, -2, -200},
        {1.5e22, -22, 2e22},
        {2.5e22, -22, 2e22},
        {9007199254740994.0, -1, 9007199254740990.0},
        {9007199254740996.0, -1, 9007199254741000.0},
        {6e20, -21, 1e21},
        {4e20, -21, 0},
        {123, -30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " at " << c.decimals);
        // The comparison is exact, with no tolerance, but it takes -0.0 and 0.0 as equal; the sign
        // of a zero needs the signbit checks of the next test.
        EXPECT_EQ(RoundHalfEven(c.x, c.decimals), c.expected);
    }
}

TEST(RoundHalfEven, NeverGivesNegativeZeroAndPassesNonFiniteThrough)
{
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.001, 2)));
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.0, 2)));
    EXPECT_FALSE(std::signbit(RoundHalfEven(-4, -1)));
    EXPECT_TRUE(std::isinf(RoundHalfEven(std::numeric_limits<double>::infinity(), 2)));
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN(), 2)));
}

// printf's %.*f is the C library's own exact, correctly rounded conversion.
TEST(RoundHalfEven, AgreesWithTheCLibraryOnRandomDoubles)
{
    // The fixed seed repeats the same run with a given standard library.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::uniform_int_distribution<int> decimals(0, 16);
    char buffer[512];
    for (int i = 0; i < 20000; ++i) {
        // The power of two runs from -36 to 36, so magnitudes reach about 6.9e10.
        const double x = std::ldexp(mantissa(random), exponent(random) * 3);
        const int n = decimals(random);
        std::snprintf(buffer, sizeof buffer, "%.*f", n, x);
        const double expected = std::strtod(buffer, nullptr);
        // A small negative x prints as "-0.00", which strtod reads as -0.0, so a zero is expected
        // as plain 0.0.
        ASSERT_EQ(RoundHalfEven(x, n), expected == 0 ? 0.0 : expected) << buffer;
    }
}

TEST(ToInt16, RoundsHalfToEvenAndFailsOutsideTheRange)
{
    // The range applies to the rounded value: 32767.5 ties to the even 32768 and fails, while
    // -32768.5 ties to -32768 and still fits.
    const struct {
        double x;
        std::optional<short> expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {7, 7},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {1e10, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ToInt16(c.x), c.expected);
    }
}

TEST(IntPart, IsTheFloor)
{
    // Truncation toward zero would give -2 here.
    EXPECT_EQ(IntPart(-2.5), -3);
    EXPECT_EQ(IntPart(2.5), 2);
    EXPECT_EQ(IntPart(-3), -3);
    EXPECT_EQ(IntPart(0.999), 0);
}

} // namespace
} // namespace tabulix

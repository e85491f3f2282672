// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/figuretexts.h"
#include "drawing/roundaxis.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace tabulix {
namespace {

// Checks how axes get round ticks and how the figure's numbers become text. Hand-worked cases fix
// the exact ticks and labels of an axis, then a sweep over many magnitudes checks only the rules
// each axis must keep: a round step, ticks on its multiples, the data covered, the interval limit
// respected. Stepping to coarser axes follows. The remaining tests compare finished strings:
// signs, powers of ten, values with their errors, and R².
struct AxisCase {
    const char* name;
    double low, high;
    // Counts the gaps, not the ticks: the case "tiny" allows 8 and has 9 ticks.
    int maxIntervals;
    std::vector<double> ticks; // by hand: the finest of 1, 2, 5 × 10^k that fits
    std::vector<const char*> labels;
    // The power of ten taken out of the labels: 123400 reads 1.234 with exponent 5. It is 0 where
    // the labels show the values themselves.
    int exponent;
};

// For 0.13 to 0.87 in at most 5 intervals, a step of 0.1 would need 8, from 0.1 to 0.9, so 0.2 is
// taken and the axis runs from 0 to 1 in exactly 5. Swapped ends give the same axis as ordered
// ones, and an infinite end gives 0 to 1.
TEST(RoundAxis, TakesTheFinestRoundStepAndEndsOnTheTicksAroundTheData)
{
    // clang-format off
    const AxisCase cases[] = {
        {"0 to 10",          0, 10, 8,           {0, 2, 4, 6, 8, 10}, {"0", "2", "4", "6", "8", "10"}, 0},
        {"fractions",        0.13, 0.87, 5,      {0, 0.2, 0.4, 0.6, 0.8, 1}, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}, 0},
        {"across zero",      -3.7, 12.2, 6,      {-5, 0, 5, 10, 15}, {"−5", "0", "5", "10", "15"}, 0},
        {"negative",         -250, -30, 5,       {-250, -200, -150, -100, -50, 0}, {"−250", "−200", "−150", "−100", "−50", "0"}, 0},
        {"tiny",             1e-7, 9e-7, 8,      {1e-7, 2e-7, 3e-7, 4e-7, 5e-7, 6e-7, 7e-7, 8e-7, 9e-7}, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, -7},
        {"huge, close",      123400, 123900, 5,  {123400, 123500, 123600, 123700, 123800, 123900}, {"1.234", "1.235", "1.236", "1.237", "1.238", "1.239"}, 5},
        {"one value",        5, 5, 4,            {4.5, 5, 5.5}, {"4.5", "5.0", "5.5"}, 0},
        {"zero alone",       0, 0, 4,            {-1, -0.5, 0, 0.5, 1}, {"−1.0", "−0.5", "0.0", "0.5", "1.0"}, 0},
        {"ends swapped",     10, 0, 8,           {0, 2, 4, 6, 8, 10}, {"0", "2", "4", "6", "8", "10"}, 0},
        {"not finite",       0, HUGE_VAL, 5,     {0, 1}, {"0", "1"}, 0},
    };
    // clang-format on
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundAxis axis = RoundAxisCovering(c.low, c.high, c.maxIntervals);
        ASSERT_EQ(axis.ticks.size(), c.ticks.size());
        // The tolerance follows the length of the axis, as a fixed one would let any tick pass in
        // the case "tiny", whose whole axis is 8e-7 long.
        for (std::size_t k = 0; k < c.ticks.size(); ++k)
            EXPECT_NEAR(axis.ticks[k], c.ticks[k], 1e-9 * std::fabs(c.ticks.back() - c.ticks.front()));
        EXPECT_EQ(axis.low, axis.ticks.front());
        EXPECT_EQ(axis.high, axis.ticks.back());
        const TickLabels labels = RoundAxisLabels(axis);
        EXPECT_EQ(labels.exponent, c.exponent);
        ASSERT_EQ(labels.texts.size(), c.labels.size());
        for (std::size_t k = 0; k < c.labels.size(); ++k)
            EXPECT_EQ(labels.texts[k], QString::fromUtf8(c.labels[k]));
    }
}

// Whatever the values, the step is 1, 2 or 5 times a power of ten, every tick is a multiple of
// it, and the axis covers the values within the intervals allowed.
TEST(RoundAxis, IsRoundAndCoversOnEveryScale)
{
    const double lows[] = {-1e300, -7.3e12, -0.004, 0, 1e-300, 3.14159, 999.9};
    const double spans[] = {1e-3, 0.7, 13, 2.5e4, 1e250};
    for (const double low : lows)
        for (const double span : spans)
            for (const int most : {2, 3, 5, 8, 12}) {
                // The span grows with the size of low, since adding 13 to -1e300 would change
                // nothing in a double.
                const double high = low + span * std::max(1.0, std::fabs(low));
                // The largest span on -1e300 overflows to infinity, which is not a range to cover.
                if (!std::isfinite(high))
                    continue;
                SCOPED_TRACE(testing::Message() << low << " … " << high << " in " << most);
                const RoundAxis axis = RoundAxisCovering(low, high, most);
                EXPECT_TRUE(axis.mantissa == 1 || axis.mantissa == 2 || axis.mantissa == 5);
                EXPECT_LE(axis.low, low);
                EXPECT_GE(axis.high, high);
                EXPECT_LE(static_cast<int>(axis.ticks.size()) - 1, most);
                for (const double tick : axis.ticks) {
                    const double k = tick / axis.step();
                    EXPECT_NEAR(k, std::round(k), 1e-6) << tick;
                }
            }
}

TEST(RoundAxis, CoarserStepsGoOneTwoFiveTen)
{
    RoundAxis axis = RoundAxisCovering(0, 10, 10);
    EXPECT_EQ(axis.step(), 1);
    const double expected[] = {2, 5, 10, 20};
    for (const double step : expected) {
        // Each call starts from the axis the last one returned, so the mantissa passes from 5 back
        // to 1 at step 10.
        axis = CoarserRoundAxis(axis, 0, 10);
        EXPECT_EQ(axis.step(), step);
        EXPECT_LE(axis.low, 0);
        EXPECT_GE(axis.high, 10);
    }
}

TEST(ReportNumberText, UsesTheMinusSignAndNeverShowsMinusZero)
{
    EXPECT_EQ(ReportNumberText(-0.25, 2), QStringLiteral("−0.25"));
    EXPECT_EQ(ReportNumberText(-0.0, 1), QStringLiteral("0.0"));
    // Rounds to zero at two decimals, so the sign has to go as well.
    EXPECT_EQ(ReportNumberText(-1e-20, 2), QStringLiteral("0.00"));
    EXPECT_EQ(ReportNumberText(3, 0), QStringLiteral("3"));
}

TEST(PowerOfTenText, WritesTheExponentRaised)
{
    EXPECT_EQ(PowerOfTenText(5), QStringLiteral("×10⁵"));
    EXPECT_EQ(PowerOfTenText(-12), QStringLiteral("×10⁻¹²"));
    EXPECT_EQ(PowerOfTenText(308), QStringLiteral("×10³⁰⁸"));
}

struct ValueCase {
    double value;
    // Without an error, or with an error of 0, the text is the value alone to six significant
    // digits.
    std::optional<double> se;
    const char* text; // rounded by hand: the error to two significant digits
};

// The error sets the decimals of both numbers: 0.0996 becomes 0.10 in two digits, so 1.23456 is
// cut to hundredths, 1.23. With a power of ten, value and error share it inside the brackets.
TEST(UncertainValueText, RoundsTheValueToTheErrorsSecondDigit)
{
    // clang-format off
    const ValueCase cases[] = {
        {-2.608870130335, 0.3182,  "−2.61 ± 0.32"},
        {0.077737392547, 0.002937, "0.0777 ± 0.0029"},
        {12345.6, 87.3,            "12346 ± 87"},
        {1234567, 2345,            "(1.2346 ± 0.0023)×10⁶"},
        {3.2e-5, 4.1e-7,           "(3.200 ± 0.041)×10⁻⁵"},
        {1.23456, 0.0996,          "1.23 ± 0.10"},
        {0, 0.05,                  "0.000 ± 0.050"},
        {-2.608870130335, {},      "−2.60887"},
        {123456789, {},            "1.23457×10⁸"},
        {0.5, 0.0,                 "0.500000"},
    };
    // clang-format on
    for (const ValueCase& c : cases)
        EXPECT_EQ(UncertainValueText(c.value, c.se), QString::fromUtf8(c.text)) << c.value;
}

// At least four decimals are shown, more when nines lead: 0.999873 keeps its three nines and 87.
// Eleven nines would round up to 1 and are shown as ten instead, so only an exact 1 reads 1.0000.
TEST(RSquaredText, KeepsTwoDigitsAfterTheNinesAndNeverReadsOneForAnImperfectFit)
{
    EXPECT_EQ(RSquaredText(0.979372), QStringLiteral("R² = 0.9794"));
    EXPECT_EQ(RSquaredText(0.999873), QStringLiteral("R² = 0.99987"));
    EXPECT_EQ(RSquaredText(0.99999999999), QStringLiteral("R² = 0.9999999999"));
    EXPECT_EQ(RSquaredText(1.0), QStringLiteral("R² = 1.0000"));
    EXPECT_EQ(RSquaredText(-0.25), QStringLiteral("R² = −0.2500"));
}

} // namespace
} // namespace tabulix

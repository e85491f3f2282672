// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exactdecimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>

namespace tabulix {
namespace {

QString TextOf(const std::optional<ExactDecimal>& d)
{
    return d ? d->toText() : QStringLiteral("<none>");
}

ExactDecimal Dec(double x)
{
    const auto d = ExactDecimal::FromDouble(x);
    // Records a failure but lets the test go on; value_or then supplies a default, so an empty
    // optional is not dereferenced.
    EXPECT_TRUE(d.has_value()) << x;
    return d.value_or(ExactDecimal());
}

// 2^96 − 1 at the given scale.
ExactDecimal Largest(int scale)
{
    // The words run from low to high. The result is dereferenced unchecked, so the scale must stay
    // within 0 to 28.
    return *ExactDecimal::FromParts(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, scale, false);
}

// The fifteen-digit step comes first: 2.0 / 3 becomes 0.666666666666667. The cut at 28 decimals
// follows, so 1.23456789012345e-16, which needs 30, loses its final 45.
TEST(ExactDecimal, TakesADoubleAtFifteenSignificantDigits)
{
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {1e-5, "0.00001"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-123.456, "-123.456"},
        {2, "2"},
        {1e20, "100000000000000000000"},
        {7.9e28, "79000000000000000000000000000"},
        // Beyond 28 decimals the digits are rounded, ties to even.
        {1.23456789012345e-16, "0.0000000000000001234567890123"},
        {1.5e-28, "0.0000000000000000000000000002"},
        {2.5e-28, "0.0000000000000000000000000002"},
        {1e-29, "0"},
        {-0.0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(TextOf(ExactDecimal::FromDouble(c.x)), QString::fromLatin1(c.text));
    }
    // The sign flag is checked separately, since the text "0" alone does not prove that it is
    // clear.
    EXPECT_FALSE(ExactDecimal::FromDouble(-0.0)->isNegative());
}

TEST(ExactDecimal, RejectsDoublesOutsideItsRange)
{
    // The limit is the coefficient, not the digit count: 7.9e28 also has 29 digits but stays below
    // 2^96 − 1, about 7.92E+28.
    EXPECT_FALSE(ExactDecimal::FromDouble(8e28));
    EXPECT_FALSE(ExactDecimal::FromDouble(-8e28));
    EXPECT_FALSE(ExactDecimal::FromDouble(1e300));
    EXPECT_FALSE(ExactDecimal::FromDouble(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ExactDecimal::FromDouble(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(ExactDecimal::FromParts(1, 0, 0, 29, false));
    EXPECT_FALSE(ExactDecimal::FromParts(1, 0, 0, -1, false));
}

// Scales add and trailing zeros stay: 1.5 has scale 1 and −2 has scale 0, so the product reads
// -3.0. Three plus three decimals give the six of 42676.023168.
TEST(ExactDecimal, MultipliesExactlyAndKeepsTheScales)
{
    EXPECT_EQ(TextOf(Dec(0.1).multipliedBy(Dec(3))), "0.3");
    EXPECT_EQ(TextOf(Dec(-123.456).multipliedBy(Dec(-345.678))), "42676.023168");
    EXPECT_EQ(TextOf(Dec(1.5).multipliedBy(Dec(-2))), "-3.0");
    EXPECT_EQ(TextOf(Dec(0).multipliedBy(Dec(-2))), "0");
    EXPECT_FALSE(Dec(0).multipliedBy(Dec(-2))->isNegative());
}

TEST(ExactDecimal, RoundsProductsHalfToEvenToWhatFits)
{
    // Scales 13 + 15 and 13 + 16: the 29th decimal is rounded away.
    EXPECT_EQ(TextOf(Dec(1e-13).multipliedBy(Dec(1.5e-15))), "0.0000000000000000000000000002");
    // The tie at 2.5 goes down to the even 2, where rounding half up would give 3; the next one,
    // 3.5, goes up to 4.
    EXPECT_EQ(TextOf(Dec(1e-13).multipliedBy(Dec(2.5e-15))), "0.0000000000000000000000000002");
    EXPECT_EQ(TextOf(Dec(1e-13).multipliedBy(Dec(3.5e-15))), "0.0000000000000000000000000004");
    // (2^96 − 1)/10^28 squared = 62.77101735386680763835789423049…: 29 digits fit.
    EXPECT_EQ(TextOf(Largest(28).multipliedBy(Largest(28))), "62.771017353866807638357894230");
    EXPECT_EQ(TextOf(Largest(0).multipliedBy(Dec(1))), "79228162514264337593543950335");
}

TEST(ExactDecimal, FailsWhenAProductLeavesTheRange)
{
    EXPECT_FALSE(Dec(1e15).multipliedBy(Dec(1e15)));
    EXPECT_FALSE(Largest(0).multipliedBy(Dec(2)));
    EXPECT_FALSE(Dec(9e15).multipliedBy(Dec(9e15)));
    // Twice 2^96 − 1 no longer fits the coefficient at scale 1, but dropping one decimal brings it
    // back into range, so this succeeds.
    EXPECT_TRUE(Largest(1).multipliedBy(Dec(2)));
}

// Unlike products, exact quotients carry no trailing zeros. 100 / 3 stops at 27 decimals because
// 28 would need a 30-digit coefficient.
TEST(ExactDecimal, DividesToTheNearestRepresentableValue)
{
    const struct {
        double a;
        double b;
        const char* text;
    } cases[] = {
        {1, 3, "0.3333333333333333333333333333"},
        {2, 3, "0.6666666666666666666666666667"},
        {100, 3, "33.333333333333333333333333333"},
        {-1, 4, "-0.25"},
        {10, 4, "2.5"},
        {6, 2, "3"},
        {1, 0.001, "1000"},
        // 3E-28 / 2 and 5E-28 / 2 are ties at the 29th decimal.
        {3e-28, 2, "0.0000000000000000000000000002"},
        {5e-28, 2, "0.0000000000000000000000000002"},
        {1e-28, 2, "0"},
        {0, 5, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(TextOf(Dec(c.a).dividedBy(Dec(c.b))), QString::fromLatin1(c.text));
    }
}

TEST(ExactDecimal, FailsOnDivisionByZeroOrOutOfRange)
{
    EXPECT_FALSE(Dec(1).dividedBy(Dec(0)));
    EXPECT_FALSE(Dec(1e28).dividedBy(Dec(0.1)));
    EXPECT_FALSE(Largest(0).dividedBy(Dec(0.5)));
    EXPECT_EQ(TextOf(Largest(0).dividedBy(Largest(0))), "1");
    EXPECT_EQ(TextOf(Dec(1).dividedBy(Largest(0))), "0"); // 1.26E-29 rounds to zero
}

// A correctly rounded parse that does not share code with the type: the C++ stream
// extraction in the classic locale.
double ParseClassic(const std::string& text)
{
    std::istringstream in(text);
    // Must precede the extraction, or a global locale with another decimal point could change the
    // parse.
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    return value;
}

TEST(ExactDecimal, ConvertsBackToTheNearestDouble)
{
    EXPECT_EQ(Dec(1).dividedBy(Dec(3))->toDouble(), 0.3333333333333333333333333333);
    // 2^53 + 1 lies halfway between two doubles; the even one is 2^53.
    EXPECT_EQ(ExactDecimal::FromParts(1, 0x200000, 0, 0, false)->toDouble(), 9007199254740992.0);
    EXPECT_EQ(Largest(28).toDouble(), 7.9228162514264337593543950335);
    EXPECT_EQ(Largest(0).toDouble(), 79228162514264337593543950335.0);

    std::mt19937_64 random(20240305);
    for (int i = 0; i < 20000; ++i) {
        const auto bits = random();
        // The shift grows from 32 to 63, leaving between 32 bits and a single bit, so that
        // coefficients of many sizes occur.
        const auto high = static_cast<std::uint32_t>(random() >> (32 + i % 32));
        const int scale = static_cast<int>(random() % 29);
        const auto d =
            ExactDecimal::FromParts(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32),
                                    high, scale, i % 2 == 1);
        const std::string text = d->toText().toStdString();
        ASSERT_EQ(d->toDouble(), ParseClassic(text)) << text;
    }
}

} // namespace
} // namespace tabulix

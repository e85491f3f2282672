// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format.h"
#include "core/types.h"

#include "clocale_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace tabulix {
namespace {

using testing_support::CLocaleScope;

// Checks the text made from numbers and dates under spreadsheet-like patterns. Fixed cases of
// value, pattern and expected text go through one comparing loop, while two random tests rebuild
// the expected text from printf digits and integer arithmetic. Both rest on the same rule: a
// number is first reduced to fifteen significant digits, then rounded half away from zero to what
// the pattern shows.
struct FormatCase {
    double x;
    const char* pattern;
    const char* text;
};

// The range is half open. Patterns and texts are read as Latin-1, so cases with other characters,
// such as the Chinese date pattern, need their own checks.
void ExpectFormats(const FormatCase* begin, const FormatCase* end)
{
    for (const FormatCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(testing::Message() << c->x << " with " << c->pattern);
        EXPECT_EQ(Format(c->x, QString::fromLatin1(c->pattern)), QString::fromLatin1(c->text));
    }
}

// A 0 forces a digit and a # shows one only if it is significant, so 0.4 under # signs alone
// leaves an empty text. Patterns set a minimum width and do not cut: 1000 under 000 stays 1000.
TEST(Format, FillsIntegerPatterns)
{
    const FormatCase cases[] = {
        {7, "0", "7"},
        {7, "00", "07"},
        {7, "000", "007"},
        {42, "00000", "00042"},
        {1000, "000", "1000"},
        {5, "#00", "05"},
        {123, "#00", "123"},
        {42.6, "#############", "43"},
        {0, "#############", ""},
        {0.4, "#############", ""},
        {0, "0", "0"},
        {0.5, "0", "1"}, // half away from zero
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.49, "0", "0"},
        {-7, "000", "-007"},
        {1e20, "0", "100000000000000000000"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

// Rounding the binary value directly would turn 2.675 into 2.67, since the stored double lies
// slightly below it. At fifteen digits it is 2.67500000000000, a true tie, which goes away from
// zero to 2.68.
TEST(Format, RoundsFixedDecimalsHalfAwayOnTheFifteenDigitValue)
{
    const FormatCase cases[] = {
        {2, "0.000", "2.000"},
        {2, "0.0", "2.0"},
        {0.1, "0.00000000000000", "0.10000000000000"},
        {1.0 / 3, "0.00000000000000", "0.33333333333333"},
        {2.675, "0.00", "2.68"}, // the user sees 2.675; its binary value is below
        {1.005, "0.00", "1.01"},
        {-2.675, "0.00", "-2.68"},
        {0.125, "0.00", "0.13"},
        {9.995, "0.00", "10.00"},
        {2.314814814814815, "0.000000", "2.314815"},
        {123456789.987654321, "0.00", "123456789.99"},
        {1e20, "0.00", "100000000000000000000.00"},
        {1e-20, "0.00", "0.00"},
        {-0.00001, "0.0000", "-0.0000"}, // a negative value keeps its sign
        {-0.0, "0.00", "0.00"},          // −0.0 is not negative
        {-0.4, "#############", "-"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

// Each 0 after the point is a decimal that stays and each # one that vanishes when only zeros
// follow. 0.1 + 0.2 gives 0.3 because the stray 4 lies beyond the fifteenth digit.
TEST(Format, ShowsOptionalDecimalsOnlyWhenSignificant)
{
    const FormatCase cases[] = {
        {1.5, "0.00######", "1.50"},
        {3.14159265358, "0.00######", "3.14159265"},
        {3.141592655, "0.00######", "3.14159266"},
        {2, "0.00######", "2.00"},
        {0.1, "0.0000#########", "0.1000"},
        {1.0 / 3, "0.0000#########", "0.3333333333333"},
        {0.5, "0.000000#########", "0.500000"},
        {1.0 / 7, "0.000000#########", "0.142857142857143"},
        {2, "0.0#############", "2.0"},
        {0.125, "0.0#############", "0.125"},
        {1.0 / 3, "0.0#############", "0.33333333333333"},
        {0.1 + 0.2, "0.0#############", "0.3"},
        {-0.000000000000001, "0.0#############", "-0.0"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

// Rounding can carry into the exponent: 9.5 becomes 10, written 1E+001. With sixteen digits
// requested, 1.0 / 3 ends in 0 because only fifteen are taken from the value.
TEST(Format, WritesScientificPatterns)
{
    const FormatCase cases[] = {
        {26, "0E+000", "3E+001"},
        {0.004, "0E+000", "4E-003"},
        {9.5, "0E+000", "1E+001"},
        {0.00095, "0E+000", "1E-003"},
        {0.05, "0.0E+000", "5.0E-002"},
        {12345, "0.00E+000", "1.23E+004"},
        {9.9999, "0.00E+000", "1.00E+001"},
        {1234.56, "0.000E+000", "1.235E+003"},
        {-1234.56, "0.000E+000", "-1.235E+003"},
        {0, "0.000E+000", "0.000E+000"},
        {1e-300, "0.000E+000", "1.000E-300"},
        {1e100, "0.000E+000", "1.000E+100"},
        {1, "0.000000000000000E+000", "1.000000000000000E+000"},
        {1.0 / 3, "0.000000000000000E+000", "3.333333333333330E-001"},
        {-1.23456e-7, "0.000000000000000E+000", "-1.234560000000000E-007"},
        {OverflowSentinel, "0.00E+000", "1.80E+308"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

// Infinity keeps its sign, while NaN, which has no meaningful one, comes out positive.
TEST(Format, ShowsNonFiniteValuesAsTheSentinel)
{
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "0.000E+000"), "1.798E+308");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "0.000E+000"), "-1.798E+308");
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "0.000E+000"), "1.798E+308");
}

TEST(Format, WritesTheTwoDatePatterns)
{
    EXPECT_EQ(Format(QDate(2024, 3, 5), "yyyy-mm-dd"), "2024-03-05");
    EXPECT_EQ(Format(QDate(2024, 3, 5), QStringLiteral(u"yyyy年m月d日")), QStringLiteral(u"2024年3月5日"));
    EXPECT_EQ(Format(QDate(1999, 12, 31), "yyyy-mm-dd"), "1999-12-31");
    EXPECT_EQ(Format(QDate(1999, 12, 31), QStringLiteral(u"yyyy年m月d日")),
              QStringLiteral(u"1999年12月31日"));
    // A default-constructed QDate is invalid and gives an empty text.
    EXPECT_EQ(Format(QDate(), "yyyy-mm-dd"), "");
}

// The 15 significant digits from printf, rounded half away from zero to four with integer
// arithmetic.
std::string ExpectedFourDigitScientific(double x)
{
    if (x == 0)
        return "0.000E+000";
    char buffer[64];
    // Taking the absolute value keeps a minus sign out, so the offsets below hold: the first digit
    // at 0, fourteen more from 2, the exponent from 17.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
    const std::string text(buffer);
    const std::int64_t digits = std::atoll((text.substr(0, 1) + text.substr(2, 14)).c_str());
    int exponent = std::atoi(text.c_str() + 17);
    // Drops eleven of the fifteen digits after adding half a unit. For 1234.56, 123456000000000
    // becomes 1235, which with exponent 3 reads 1.235E+003.
    std::int64_t four = (digits + 50000000000) / 100000000000;
    // 9.9996 rounds to 10000, one digit too many, so it becomes 1000 with the exponent raised by
    // one.
    if (four == 10000) {
        four = 1000;
        ++exponent;
    }
    std::snprintf(buffer, sizeof buffer, "%s%d.%03dE%c%03d", x < 0 ? "-" : "", static_cast<int>(four / 1000),
                  static_cast<int>(four % 1000), exponent < 0 ? '-' : '+', std::abs(exponent));
    return buffer;
}

TEST(Format, FourDigitScientificAgreesWithAnIndependentComputation)
{
    // printf takes its decimal point from the C locale, and the helper's offsets need that point
    // to be one character, so the scope has to last through the loop.
    const CLocaleScope cLocale;
    std::mt19937_64 random(9);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 40000; ++i) {
        double x = mantissa(random) * std::pow(10.0, exponent(random));
        // Magnitudes below 5E-05 turn into 0 or −0 here, so zeros without a sign in the text are
        // covered too.
        if (i % 4 == 0)
            x = std::round(x * 1e4) / 1e4; // many exact ties at the fifth digit
        if (!std::isfinite(x))
            continue;
        ASSERT_EQ(Format(x, "0.000E+000").toStdString(), ExpectedFourDigitScientific(x)) << x;
    }
}

// "0.00######" from printf's 15 digits with 128-bit integer rounding half away from zero.
std::string ExpectedTwoToEightDecimals(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
    const std::string text(buffer);
    // 64 bits would not do: at exponent 12 the shift is 6, and fifteen digits grow to twenty-one.
    __extension__ typedef __int128 Wide;
    Wide digits = std::atoll((text.substr(0, 1) + text.substr(2, 14)).c_str());
    const int shift = std::atoi(text.c_str() + 17) - 14 + 8; // digits × 10^shift = |x| × 10^8
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i)
            digits *= 10;
    } else {
        Wide unit = 1;
        // Stopping at 30 keeps the unit within 128 bits. For larger shifts the value is far below
        // half a unit, so the result is set to 0.
        for (int i = 0; i < -shift && i < 30; ++i)
            unit *= 10;
        // For 3.141592655 the shift is −6: 314159265500000 plus 500000, divided by 10^6, is
        // 314159266, later shown as 3.14159266.
        digits = -shift >= 30 ? 0 : (digits + unit / 2) / unit;
    }
    std::string scaled;
    for (Wide v = digits; v > 0; v /= 10)
        scaled.insert(scaled.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    // Guarantees a digit before the eight decimals: 0.5 gives 50000000, padded to 050000000. Zero
    // leaves the string empty and becomes nine zeros.
    if (scaled.size() < 9)
        scaled.insert(0, 9 - scaled.size(), '0');
    std::string fraction = scaled.substr(scaled.size() - 8);
    while (fraction.size() > 2 && fraction.back() == '0')
        fraction.pop_back();
    // The sign comes from x, not from the rounded digits, so a tiny negative value reads -0.00
    // while −0.0 gets no minus.
    return (x < 0 ? "-" : "") + scaled.substr(0, scaled.size() - 8) + "." + fraction;
}

TEST(Format, OptionalDecimalsAgreeWithAnIndependentComputation)
{
    const CLocaleScope cLocale;
    std::mt19937_64 random(10);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    // The range reaches from values that vanish at eight decimals to ones with thirteen digits
    // before the point.
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 40000; ++i) {
        double x = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 4 == 0)
            x = std::round(x * 1e9) / 1e9; // many exact ties at the ninth decimal
        ASSERT_EQ(Format(x, "0.00######").toStdString(), ExpectedTwoToEightDecimals(x)) << x;
    }
}

// The share is multiplied by 100, and the sign that follows is the full-width ％, not the ASCII
// one.
TEST(PercentText, ShowsTheShareAsAPercentWithTwoToTenDecimals)
{
    EXPECT_EQ(PercentText(0.8), QStringLiteral("80.00％"));
    EXPECT_EQ(PercentText(0.123456789), QStringLiteral("12.3456789％"));
    EXPECT_EQ(PercentText(0), QStringLiteral("0.00％"));
    EXPECT_EQ(PercentText(1), QStringLiteral("100.00％"));
}

// Two is a minimum width: 100 keeps its three digits.
TEST(TwoDigits, PadsBelowTenOnly)
{
    EXPECT_EQ(TwoDigits(7), QStringLiteral("07"));
    EXPECT_EQ(TwoDigits(0), QStringLiteral("00"));
    EXPECT_EQ(TwoDigits(12), QStringLiteral("12"));
    EXPECT_EQ(TwoDigits(100), QStringLiteral("100"));
}

} // namespace
} // namespace tabulix

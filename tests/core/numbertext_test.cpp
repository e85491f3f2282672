// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbertext.h"
#include "core/types.h"

#include "clocale_scope.h"

#include <gtest/gtest.h>

#include <QStringEncoder>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace tabulix {
namespace {

using testing_support::CLocaleScope;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
    double x;
    const char* text;
};

TEST(NumberText, WritesFifteenSignificantDigitsPlainOrScientific)
{
    // The pairs around each limit fix the choice of notation: 0.0001 has exponent −4 and stays
    // plain, 0.00001 has −5 and does not; 123456789012345 has exponent 14 and stays plain, 1e15
    // does not.
    const TextCase cases[] = {
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.00001, "-1E-05"},
        {0.00012345, "0.00012345"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"}, // 16 digits round up into the next decade
        {1234567890123456789.0, "1.23456789012346E+18"},
        {-2.5, "-2.5"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {1e14, "100000000000000"},
        {1e100, "1E+100"},
        {-1.5e-300, "-1.5E-300"},
        {5e-324, "4.94065645841247E-324"},
        {OverflowSentinel, "1.79769313486231E+308"},
        // 15 digits would round the largest doubles to a text beyond the double range.
        {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
        {-std::numeric_limits<double>::max(), "-1.79769313486231E+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText(c.x), QString::fromLatin1(c.text));
        // Text and reader must fit together. Normal rounding would turn the largest double into
        // 1.79769313486232E+308, which LeadingNumber rejects as too large.
        EXPECT_TRUE(LeadingNumber(NumberText(c.x)).has_value());
    }
}

// An infinity keeps its sign, while NaN gets the positive text, so a reader of the text always
// finds a finite number.
TEST(NumberText, ShowsNonFiniteValuesAsTheSentinel)
{
    EXPECT_EQ(NumberText(kInf), "1.79769313486231E+308");
    EXPECT_EQ(NumberText(-kInf), "-1.79769313486231E+308");
    EXPECT_EQ(NumberText(kNaN), "1.79769313486231E+308");
}

// printf's %.15g has the same rule: 15 significant digits, plain for exponents −4…14,
// trailing zeros dropped, at least two exponent digits.
std::string PrintfText(double x)
{
    // printf would write "-0" for negative zero, where NumberText writes "0".
    if (x == 0)
        return "0";
    // The longest text has a sign, 15 digits, a point, the E, its sign and three exponent digits,
    // 22 characters in all.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    std::string text(buffer);
    // printf writes a small e and NumberText a capital one. The cast to unsigned char is needed
    // because toupper is undefined for negative arguments.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Taking the 64 random bits as a double spreads the exponents evenly, so tiny and huge values come
// up as often as ordinary ones. Infinities, NaN and the few values at the very top are drawn
// again.
double RandomDouble(std::mt19937_64& random)
{
    for (;;) {
        const double x = std::bit_cast<double>(random());
        // Beyond 1.797693134862315E+308 the 15-digit text no longer fits a double.
        if (std::isfinite(x) && std::fabs(x) < 1.797693134862315e308)
            return x;
    }
}

TEST(NumberText, AgreesWithPrintfAndReadsBackAsTheFifteenDigitValue)
{
    // snprintf and strtod follow the C locale. With a decimal comma the expected text would be
    // "2,5" and every fraction would differ.
    const CLocaleScope cLocale;
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
    for (int i = 0; i < 40000; ++i) {
        // Half over all bit patterns, half ordinary values with few decimals.
        const double x =
            i % 2 == 0 ? RandomDouble(random) : std::round(ordinary(random) * 1000) / std::pow(10.0, i % 7);
        const std::string expected = PrintfText(x);
        const QString text = NumberText(x);
        ASSERT_EQ(text.toStdString(), expected);
        const std::optional<double> back = LeadingNumber(text);
        ASSERT_TRUE(back.has_value()) << expected;
        // The text reads back as its own 15-digit value, which need not be x: 1.0 / 3 comes back
        // as 0.333333333333333.
        ASSERT_EQ(*back, std::strtod(expected.c_str(), nullptr)) << expected;
        // Writing the value read back must give the same text again, so repeated saving and
        // loading does not drift.
        ASSERT_EQ(NumberText(*back), text);
    }
}

TEST(LeadingNumber, ReadsTheLongestLeadingNumber)
{
    // Blanks, tabs and line feeds are skipped even between digits, so " 1 2 3" is 123, and reading
    // stops at the first character that cannot continue the number. D works as an exponent letter,
    // &H starts hexadecimal (1 · 16 + 15 = 31) and &O octal (8 + 7 = 15). A text without a number
    // gives the value 0, not an empty optional.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12},
        {" 1 2 3", 123},
        {"1,5", 1},
        {"-.5e1", -5},
        {" 15 ％", 15},
        {"abc", 0},
        {"", 0},
        {"1D2", 100},
        {"1d-2", 0.01},
        {"2.5E+3x", 2500},
        {"1e", 1}, // an exponent letter without digits is not part of the number
        {"1e+", 1},
        {"1ex", 1},
        {"1.2.3", 1.2},
        {"--1", 0},
        {"+5", 5},
        {"- 5", -5},
        {"\t1\n2", 12},
        {"1\r2", 1}, // only blanks, tabs and line feeds are skipped
        {"1 e 2", 100},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"-0", 0},
        {"0.1", 0.1},
        {"1E308", 1e308},
        {"1e-999", 0}, // below the smallest double: zero, not a fault
        {"0e999", 0},
        {"00000000000000000000000001e-20", 1e-20},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"１２", 0}, // full-width digits are not digits here
        {"&H1F", 31},
        {"&hff", 255},
        {"& H 1 0", 16},
        {"&HFFFF", 65535},
        {"&O17", 15},
        {"&o8", 0},
        {"&H", 0},
        {"&X1", 0},
        {"&", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const std::optional<double> value = LeadingNumber(text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
        // −0.0 compares equal to 0, so the check above cannot see a negative zero and the sign bit
        // is tested separately.
        EXPECT_FALSE(*value == 0 && std::signbit(*value)) << "no negative zero";
    }
}

TEST(LeadingNumber, FaultsWhenTheNumberDoesNotFitADouble)
{
    // An empty optional means overflow and nothing else; a value too small becomes 0 instead. The
    // fourth text is 1.79769313486232e308, just above the largest double 1.7976931348623157e308,
    // and the last has an exponent that does not even fit an int.
    for (const char* text : {"1E999", "-1E999", "1e309", "179769313486232e294", "1e99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LeadingNumber(QString::fromLatin1(text)).has_value());
    }
    // One less in the fifteenth digit fits again, so the limit lies between these two texts.
    EXPECT_EQ(LeadingNumber("179769313486231e294"), 1.79769313486231e308);
}

// Random well-formed numbers with blanks sprinkled in, "D" exponents and a tail that
// cannot continue them: the value is what strtod reads from the cleaned-up text.
TEST(LeadingNumber, ReadsRandomNumbersLikeStrtodOnTheCleanedText)
{
    // The expected values come from strtod, which needs the point as decimal separator.
    const CLocaleScope cLocale;
    std::mt19937 random(3);
    // Gives 0 to n − 1, so pick(3) == 0 is true about one time in three. The modulus is taken
    // unsigned, before the cast to int.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 20000; ++i) {
        std::string clean;
        if (pick(3) == 0)
            clean += pick(2) ? '-' : '+';
        const int integerDigits = pick(6);
        for (int k = 0; k < integerDigits; ++k)
            clean += static_cast<char>('0' + pick(10));
        const bool point = pick(2) == 0;
        const int fractionDigits = point ? pick(6) : 0;
        if (point)
            clean += '.';
        for (int k = 0; k < fractionDigits; ++k)
            clean += static_cast<char>('0' + pick(10));
        // With no digit on either side of the point the text would be "", "-" or "." and hold no
        // number; the 7 turns "-." into "-.7".
        if (integerDigits + fractionDigits == 0)
            clean += '7';
        // The number is built twice. The clean text always uses e, because strtod does not know D,
        // and the chosen letter is kept for the text given to LeadingNumber.
        std::string exponentLetter;
        if (pick(2) == 0) {
            exponentLetter = std::string(1, "EeDd"[pick(4)]);
            clean += 'e';
            if (pick(2) == 0)
                clean += pick(2) ? '-' : '+';
            // Exponents reach at most 39 and at most five digits stand before the point, so the
            // values stay below 1e44 and cannot overflow.
            clean += std::to_string(pick(40));
        }
        std::string text;
        // About one character in five gets a blank, tab or line feed before it, which may also
        // split the sign, the digits or the exponent.
        for (char c : clean) {
            if (pick(5) == 0)
                text += " \t\n"[pick(3)];
            text += c == 'e' ? exponentLetter[0] : c;
        }
        // The x ends the number, and the 1 behind it must not be joined to the exponent or the
        // digits.
        text += "x1";
        const double expected = std::strtod(clean.c_str(), nullptr);
        const std::optional<double> value = LeadingNumber(QString::fromLatin1(text.c_str()));
        ASSERT_TRUE(value.has_value()) << text;
        ASSERT_EQ(*value, expected == 0 ? 0.0 : expected) << text;
    }
}

// Both "abc" and the overflowing "1E999" give 0, so a caller who must tell a fault from a zero
// needs LeadingNumber instead.
TEST(ParseNumber, GivesZeroForNoNumberAndForAFault)
{
    EXPECT_EQ(ParseNumber(""), 0);
    EXPECT_EQ(ParseNumber("1E999"), 0);
    EXPECT_EQ(ParseNumber("abc"), 0);
    EXPECT_EQ(ParseNumber("3.5kg"), 3.5);
    EXPECT_EQ(ParseNumber(" -1 000.25 "), -1000.25);
}

// "0" and "abc" both read as 0; this is the function that separates them. A sign, a point, an
// exponent or an &H prefix without a digit of its own does not count as a number.
TEST(StartsWithNumber, TellsAZeroFromNoNumber)
{
    for (const char* text : {"0", "12abc", "-.5", " + 7", "&H1F", ".5e3", "1 2"})
        EXPECT_TRUE(StartsWithNumber(QString::fromLatin1(text))) << text;
    for (const char* text : {"", "abc", "-", ".", "+.", "&H", "&Hz", "e5", "NA", "--1"})
        EXPECT_FALSE(StartsWithNumber(QString::fromLatin1(text))) << text;
}

TEST(DisplayWidth, CountsGbkBytes)
{
    // Each character counts as many columns as its GBK form has bytes: "*序号" is 1 + 2 + 2 = 5, and
    // " 15 ％" is four single bytes plus a full-width sign, 6. A UTF-16 unit that the code page
    // lacks counts 1.
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"第一列", 6}, {"D01", 3},    {"*序号", 5},
        {"", 0},       {" 15 ％", 6}, {"€", 1}, // a single byte (0x80) in code page 936
        {"Ж", 2},      {"ß", 1},                // not in the code page
        {"😀", 2},                               // two UTF-16 units, neither in the code page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DisplayWidth(QString::fromUtf8(c.text)), c.width);
    }
}

TEST(DisplayWidth, StopsAtTheLargestSixteenBitCount)
{
    EXPECT_EQ(DisplayWidth(QString(40000, u'a')), 32767);
    // 20000 characters of width 2 would need 40000. The count stops after 16383 of them, at 32766,
    // since one more would pass 32767.
    EXPECT_EQ(DisplayWidth(QString(20000, u'中')), 32766);
}

TEST(DisplayWidth, MatchesTheGbkEncoderForEveryCodeUnit)
{
    QStringEncoder encoder("GBK");
    if (!encoder.isValid())
        GTEST_SKIP() << "this Qt has no GBK encoder";
    for (char32_t code = 1; code < 0x10000; ++code) {
        // Surrogates are halves of a pair and no characters on their own, so encoding one alone
        // says nothing about its width.
        if (code >= 0xD800 && code < 0xE000)
            continue;
        const QChar c(static_cast<char16_t>(code));
        const QByteArray bytes = encoder.encode(QStringView(&c, 1));
        // Any outcome other than two bytes counts as width 1, including that for characters GBK
        // cannot express.
        ASSERT_EQ(DisplayWidth(QString(c)), bytes.size() == 2 ? 2 : 1)
            << std::hex << static_cast<unsigned>(code);
    }
}

TEST(DecimalPlaces, CountsTheDecimalsOfThePlainValue)
{
    // The count is that of the value written out in full: 1.5e-7 is 0.00000015 with 8 places, and
    // 1.25e-300 has 2 + 300 = 302. Large values such as 1.5e20 give 0, never a negative count.
    const struct {
        double x;
        int places;
    } cases[] = {
        {3.25, 2}, {1.5e-7, 8}, {1.5e20, 0}, {100, 0},  {0, 0},   {0.125, 3},    {1.5e-5, 6},
        {1200, 0}, {-3.25, 2},  {1e-5, 5},   {1e15, 0}, {0.1, 1}, {1.0 / 3, 15}, {1.25e-300, 302},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(DecimalPlaces(c.x), c.places);
    }
}

TEST(RoundedNumberText, ShortensForReports)
{
    // Rounding in place keeps digits + 2 decimals, so 4 gives 3.141593; E notation rounds only the
    // part after the leading digit. For 9.999e20 with 2 digits, 0.999 becomes 1.00 and 9 + 1 gives
    // "10E20", which is not shifted to 1E21. NaN goes through the sentinel, whose 1.7977 rounds to
    // 1.8.
    const struct {
        double x;
        int digits;
        const char* text;
    } cases[] = {
        {3.14159265, 4, "3.141593"},
        {0.5, 0, "0.5"},
        {1234567, 4, "1234567"},
        {1.23456e20, 4, "1.2346E20"},
        {-0.000000123456, 2, "-1.23E-7"},
        {9.999e20, 2, "10E20"},
        {3.14159265, 20, "3.14159265"}, // digits clamp to 12: 14 decimals
        {3.14159265, -3, "3.14"},       // and to 0: 2 decimals
        {2.675, 0, "2.67"},             // the binary value 2.67499999… rounds down
        {0.0000123456, 2, "0"},         // exponent −5 still rounds in place
        {0.0000123456, 4, "1.2E-05"},   // and may come out in E notation
        {1.23456789e-6, 2, "1.23E-6"},
        {-1e20, 3, "-1E20"},
        {1.5e-10, 3, "1.5E-10"},
        {0, 5, "0"},
        {kNaN, 2, "1.8E308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.digits);
        EXPECT_EQ(RoundedNumberText(c.x, c.digits), QString::fromLatin1(c.text));
    }
}

// The steps recomputed from printf's digits: in place, "%.*f" then "%.15g"; in E notation,
// the leading digit plus the 14 further digits rounded by "%.*f", then "E" and the exponent.
std::string ExpectedRoundedText(double x, int d)
{
    char buffer[512];
    // "%.14e" puts one digit before the point and 14 after it, so the parts can be picked out by
    // position.
    std::snprintf(buffer, sizeof buffer, "%.14e", x);
    const std::string digits(buffer);
    const int exponent = std::atoi(digits.c_str() + digits.find('e') + 1);
    // In place, 0.0000123456 with d = 2 keeps four decimals, becomes 0.0000 and prints as "0".
    if (exponent >= -5 && exponent < 15) {
        std::snprintf(buffer, sizeof buffer, "%.*f", d + 2, x);
        return PrintfText(std::strtod(buffer, nullptr));
    }
    const bool negative = x < 0;
    const std::size_t first = negative ? 1 : 0;
    const int leading = digits[first] - '0';
    // first + 2 skips the sign if there is one, the leading digit and the point. For −1.23456e-7
    // with d = 2 the leading digit is 1 and the fraction 0.23456 rounds to 0.23, so the result is
    // "-1.23E-7".
    const double fraction = std::strtod(("0." + digits.substr(first + 2, 14)).c_str(), nullptr);
    std::snprintf(buffer, sizeof buffer, "%.*f", d, fraction);
    const double mantissa = leading + std::strtod(buffer, nullptr);
    return (negative ? "-" : "") + PrintfText(mantissa) + "E" + std::to_string(exponent);
}

TEST(RoundedNumberText, AgreesWithAnIndependentComputationOnRandomDoubles)
{
    const CLocaleScope cLocale;
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-25, 25);
    for (int i = 0; i < 25000; ++i) {
        // A third of the values cover the whole double range; the others stay within about 1e-25
        // to 1e26, so that both notations come up often.
        const double x =
            i % 3 == 0 ? RandomDouble(random) : mantissa(random) * std::pow(10.0, exponent(random));
        // d runs from 0 to 12, the range in which RoundedNumberText does not clamp it, because the
        // expected text is computed without clamping.
        const int d = static_cast<int>(random() % 13);
        ASSERT_EQ(RoundedNumberText(x, d).toStdString(), ExpectedRoundedText(x, d)) << x << " " << d;
    }
}

TEST(Nudge, MovesTenPercentAndRoundsOneDecimalBeyondTheValue)
{
    // Up means towards larger values, so −10 moves to −9. The result gets one decimal more than x
    // has: 0.123 · 1.1 = 0.1353 with four. Zero has no ten percent to move by and takes a fixed
    // step of 0.001.
    const struct {
        double x;
        double up;
        double down;
    } cases[] = {
        {10, 11, 9},        {-10, -9, -11},
        {2.5, 2.75, 2.25},  {0.123, 0.1353, 0.1107},
        {0, 0.001, -0.001}, {1.0 / 3, 0.366666666666667, 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(NudgeUp(c.x), c.up);
        EXPECT_EQ(NudgeDown(c.x), c.down);
    }
}

TEST(Nudge, LeavesScientificValuesUnroundedAndKeepsXOnOverflow)
{
    // The plain product is expected to the bit, which shows that no rounding to decimals follows
    // it.
    EXPECT_EQ(NudgeUp(1e20), 1e20 * 1.1);
    EXPECT_EQ(NudgeDown(1.234e-7), 1.234e-7 * 0.9);
    const double largest = std::numeric_limits<double>::max();
    // Ten percent more than the largest double is infinite, so x comes back unchanged; the
    // negative end behaves the same way when nudged down.
    EXPECT_EQ(NudgeUp(largest), largest);
    EXPECT_EQ(NudgeDown(-largest), -largest);
}

} // namespace
} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts against the forms they replaced (support/reference_numbertext), over many
// values of every kind: the fast ones must give the same digits, texts and values to the bit.
#include "core/decimaldigits.h"
#include "core/numbertext.h"

#include "support/reference_numbertext.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tabulix {
namespace {

// Unoptimised and sanitizer builds look at fewer values.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr int Rounds = 20'000;
#else
constexpr int Rounds = 300'000;
#endif

std::string DigitsText(const Digits15& d)
{
    return std::string(d.negative ? "-" : "+") + (d.zero ? "zero " : "") + std::string(d.digits, 15) + "e" +
           std::to_string(d.exponent);
}

double FromText(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Values of the kinds where the 15-digit rounding is hard to get right.
class ValueMaker {
public:
    explicit ValueMaker(std::uint64_t seed) : m_random(seed) {}

    // Any finite bit pattern: subnormals, huge and tiny values as often as ordinary ones.
    double anyBits()
    {
        for (;;) {
            const double x = std::bit_cast<double>(m_random());
            if (std::isfinite(x))
                return x;
        }
    }

    // A decimal of 1…17 significant digits, as typed or read from a file.
    double typed()
    {
        const int digits = integer(1, 17);
        std::string text = integer(0, 1) == 0 ? "-" : "";
        for (int i = 0; i < digits; ++i)
            text += static_cast<char>('0' + integer(i == 0 ? 1 : 0, 9));
        text += "e" + std::to_string(integer(-330, 300));
        return FromText(text);
    }

    // Next to a tie of the 15-digit rounding: 15 digits and a 5, give or take a few units in
    // the last place.
    double nearTie()
    {
        std::string text = integer(0, 1) == 0 ? "-" : "";
        text += static_cast<char>('1' + integer(0, 8));
        text += '.';
        for (int i = 1; i < 15; ++i)
            text += static_cast<char>('0' + integer(0, 9));
        text += integer(0, 3) == 0 ? "4999" : integer(0, 1) == 0 ? "5" : "5001";
        text += "e" + std::to_string(integer(-300, 300));
        double x = FromText(text);
        for (int steps = integer(-3, 3); steps != 0; steps += steps < 0 ? 1 : -1)
            x = std::nextafter(x, steps < 0 ? -std::numeric_limits<double>::infinity()
                                            : std::numeric_limits<double>::infinity());
        return std::isfinite(x) ? x : 0.0;
    }

    // A power of ten, or just below or above one, where the exponent of the digits changes.
    double nearPowerOfTen()
    {
        double x = FromText("1e" + std::to_string(integer(-307, 308)));
        const int steps = integer(-2, 2);
        for (int s = 0; s < std::abs(steps); ++s)
            x = std::nextafter(x, steps < 0 ? 0.0 : std::numeric_limits<double>::infinity());
        return std::isfinite(x) ? x : 0.0;
    }

    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

private:
    std::mt19937_64 m_random;
};

TEST(NumberTextReference, FifteenDigitsAreTheExactRoundingForEveryKindOfValue)
{
    ValueMaker maker(26);
    const double edges[] = {std::numeric_limits<double>::min(),
                            -std::numeric_limits<double>::min(),
                            std::nextafter(std::numeric_limits<double>::min(), 0.0),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            9.99999999999999e14,
                            999999999999999.5,
                            0.1,
                            1.0 / 3.0};
    for (double x : edges)
        EXPECT_EQ(DigitsText(SignificantDigits15(x)), DigitsText(reference::SignificantDigits15(x))) << x;
    for (int round = 0; round < Rounds; ++round) {
        for (const double x : {maker.anyBits(), maker.typed(), maker.nearTie(), maker.nearPowerOfTen()}) {
            const std::string expected = DigitsText(reference::SignificantDigits15(x));
            const std::string actual = DigitsText(SignificantDigits15(x));
            if (expected != actual) {
                ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint64_t>(x) << ": expected "
                              << expected << ", got " << actual;
                return;
            }
        }
    }
}

TEST(NumberTextReference, TextsTheirWidthsAndWhatTheyReadBackAsAreTheFirstOnes)
{
    ValueMaker maker(2026);
    for (int round = 0; round < Rounds / 4; ++round) {
        for (const double x : {maker.anyBits(), maker.typed(), maker.nearTie(), maker.nearPowerOfTen()}) {
            const QString expected = reference::NumberText(x);
            const QString actual = NumberText(x);
            const double readBack = reference::LeadingNumber(expected).value_or(0.0);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(NumberTextValue(x)),
                      std::bit_cast<std::uint64_t>(readBack))
                << expected.toStdString();
            if (expected != actual || NumberTextWidth(x) != expected.size()) {
                ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint64_t>(x) << ": expected "
                              << expected.toStdString() << ", got " << actual.toStdString() << " (width "
                              << std::dec << NumberTextWidth(x) << ")";
                return;
            }
        }
    }
}

// Texts built from the characters a number reader cares about, some of them long enough to
// leave the reader's buffer on the stack.
TEST(NumberTextReference, LeadingNumbersAreTheFirstOnes)
{
    static const char Alphabet[] = "0123456789012345678900000.....+-eEdD &HhOo\t\nx";
    std::mt19937_64 random(20);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Alphabet - 2);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> longLength(60, 400);
    for (int round = 0; round < Rounds; ++round) {
        const int size = round % 50 == 0 ? longLength(random) : length(random);
        std::string text;
        for (int i = 0; i < size; ++i)
            text += Alphabet[pick(random)];
        const QString typed = QString::fromLatin1(text);
        const std::optional<double> expected = reference::LeadingNumber(typed);
        const std::optional<double> actual = LeadingNumber(typed);
        const bool same =
            expected.has_value() == actual.has_value() &&
            (!expected || std::bit_cast<std::uint64_t>(*expected) == std::bit_cast<std::uint64_t>(*actual));
        if (!same) {
            ADD_FAILURE() << "'" << text << "': expected "
                          << (expected ? std::to_string(*expected) : "nothing") << ", got "
                          << (actual ? std::to_string(*actual) : "nothing");
            return;
        }
    }
    // Every number text of the program reads back as the first reader read it.
    ValueMaker maker(7);
    for (int round = 0; round < Rounds / 4; ++round) {
        const QString text = NumberText(maker.anyBits()) + QStringLiteral("   ") + NumberText(maker.typed());
        const std::optional<double> expected = reference::LeadingNumber(text);
        const std::optional<double> actual = LeadingNumber(text);
        ASSERT_EQ(expected.has_value(), actual.has_value()) << text.toStdString();
        if (expected) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*expected), std::bit_cast<std::uint64_t>(*actual))
                << text.toStdString();
        }
    }
}

} // namespace
} // namespace tabulix

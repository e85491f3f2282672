// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimaldigits.h"

#include "core/types.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace tabulix {

namespace {

// x as to_chars writes it in scientific form ("-d.ddde-XX"), taken apart: with a precision, the
// digits rounded from the exact value (exact and correctly rounded, unlike a hand-written
// scaling loop, and never dependent on the C locale, but several thousand instructions: it
// divides the whole binary value out); without one, the shortest digits that read back as x.
struct ScientificDigits {
    bool negative = false;
    int count = 0; // 1…17
    int exponent = 0;
    char digits[17];
};

ScientificDigits Scientific(double x, std::optional<int> decimals)
{
    ScientificDigits result;
    char buffer[32];
    const auto written =
        decimals ? std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, *decimals)
                 : std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p)
        if (*p != '.')
            result.digits[result.count++] = *p;
    ++p; // 'e'
    const bool negativeExponent = *p++ == '-';
    int exponent = 0;
    std::from_chars(p, written.ptr, exponent);
    result.exponent = negativeExponent ? -exponent : exponent;
    return result;
}

Digits15 RoundedFromExactValue(double x)
{
    const ScientificDigits exact = Scientific(x, 14);
    Digits15 result;
    result.negative = exact.negative;
    result.zero = false;
    result.exponent = exact.exponent;
    std::copy_n(exact.digits, 15, result.digits);
    return result;
}

ScientificDigits Shortest(double x)
{
    return Scientific(x, std::nullopt);
}

// 10^0 … 10^22, each exactly a double, so that one product or quotient with them is correctly
// rounded.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int LargestExactPower = 22;

// The 15 digits of a positive normal x when a decimal of 15 digits reads back as x, found with
// two double operations: the value scaled to 15 integer digits, rounded, and scaled back. A
// decimal of 15 digits that reads back as x lies within half a unit in its last place, closer
// than half a unit of the 15th digit, so it is the 15-digit rounding of x; most numbers typed
// or read from a file are such decimals. False for the rest (and outside 1E-8 … 1E+36).
// Writes the `count` (even) lowest decimal digits of value, two at a time, ending at out.
void WriteDigitPairs(std::uint32_t value, int count, char* out)
{
    static constexpr char Pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (int i = count - 2; i >= 0; i -= 2, value /= 100) {
        out[i] = Pairs[2 * (value % 100)];
        out[i + 1] = Pairs[2 * (value % 100) + 1];
    }
}

bool FifteenDigitsDirectly(double magnitude, Digits15& result)
{
    // magnitude lies in [2^(b−1), 2^b); floor((b − 1)·log10 2), by the integer form that is
    // exact for these exponents, is its decimal exponent or one less.
    const int binaryExponent =
        static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1022;
    int exponent = ((binaryExponent - 1) * 315653) >> 20;
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
        const int scale = 14 - exponent;
        if (scale < -LargestExactPower || scale > LargestExactPower)
            return false;
        const double power = ExactPowersOfTen[std::abs(scale)];
        // Any whole number near the scaled value will do: the test below accepts only the one.
        const double digits = std::floor((scale >= 0 ? magnitude * power : magnitude / power) + 0.5);
        if (digits >= 1e15)
            continue;
        if (digits < 1e14 || (scale >= 0 ? digits / power : digits * power) != magnitude)
            return false;
        const auto whole = static_cast<std::uint64_t>(digits);
        const auto high = static_cast<std::uint32_t>(whole / 100000000); // 7 digits
        const auto low = static_cast<std::uint32_t>(whole % 100000000);  // 8 digits
        result.digits[0] = static_cast<char>('0' + high / 1000000);
        WriteDigitPairs(high % 1000000, 6, result.digits + 1);
        WriteDigitPairs(low, 8, result.digits + 7);
        result.exponent = exponent;
        return true;
    }
    return false;
}

// Half a unit in the last place of a double, counted in units of its 17th significant digit,
// is below 11.1: the shortest digits lie that close to the exact value.
constexpr int HalfUlpIn17thDigits = 12;

} // namespace

// The shortest digits that read back as a normal x lie within half a unit in the last place of
// x, far closer than half a unit of the 15th digit. With 15 digits or fewer they are therefore the
// 15-digit rounding itself; with 16 or 17 they decide it unless digits 16 and 17 lie within
// that half unit of the tie "50". Only then is the exact value rounded, at many times the cost.
Digits15 SignificantDigits15(double x)
{
    if (x == 0 || !std::isfinite(x))
        return {};
    // A subnormal double holds fewer than 53 bits: its shortest digits may lie far from it.
    if (std::fabs(x) < std::numeric_limits<double>::min())
        return RoundedFromExactValue(x);
    Digits15 result;
    result.zero = false;
    result.negative = x < 0;
    if (FifteenDigitsDirectly(std::fabs(x), result))
        return result;
    const ScientificDigits shortest = Shortest(x);
    result.zero = false;
    result.negative = shortest.negative;
    result.exponent = shortest.exponent;
    const int kept = std::min(shortest.count, 15);
    for (int i = 0; i < kept; ++i)
        result.digits[i] = shortest.digits[i];
    if (shortest.count <= 15)
        return result;
    const int tail =
        (shortest.digits[15] - '0') * 10 + (shortest.count == 17 ? shortest.digits[16] - '0' : 0);
    if (std::abs(tail - 50) <= HalfUlpIn17thDigits)
        return RoundedFromExactValue(x);
    if (tail < 50)
        return result;
    int i = 14;
    while (i >= 0 && result.digits[i] == '9')
        result.digits[i--] = '0';
    if (i >= 0) {
        ++result.digits[i];
    } else {
        result.digits[0] = '1';
        ++result.exponent;
    }
    return result;
}

bool ReadsBackFromFifteenDigits(double x)
{
    Digits15 unused;
    const double magnitude = std::fabs(x);
    if (magnitude >= std::numeric_limits<double>::min() && FifteenDigitsDirectly(magnitude, unused))
        return true;
    return Shortest(x).count <= 15;
}

double FiniteForText(double x)
{
    if (std::isnan(x))
        return OverflowSentinel;
    if (std::isinf(x))
        return x > 0 ? OverflowSentinel : -OverflowSentinel;
    return x;
}

void IncrementDigits(std::string& digits)
{
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && At(digits, i) == '9')
        At(digits, i--) = '0';
    // No digit other than 9 was found, so the number grows by one place; an empty string becomes
    // "1".
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++At(digits, i);
}

} // namespace tabulix

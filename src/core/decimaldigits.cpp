// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimaldigits.h"

#include "core/types.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tabulix {

namespace {

// The 15 digits rounded from the exact binary value: to_chars with a precision is exact and
// correctly rounded, unlike a hand-written scaling loop, and never depends on the C locale,
// but it divides the whole binary value out and costs several thousand instructions.
Digits15 RoundedFromExactValue(double x)
{
    Digits15 result;
    // "-d.dddddddddddddde+XXX"
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    result.zero = false;
    result.digits[0] = *p++;
    ++p; // '.'
    for (int i = 1; i < 15; ++i)
        result.digits[i] = *p++;
    ++p; // 'e'
    const bool negativeExponent = *p++ == '-';
    int exponent = 0;
    std::from_chars(p, written.ptr, exponent);
    result.exponent = negativeExponent ? -exponent : exponent;
    return result;
}

// The shortest digits that read back as x, as to_chars writes them ("-d.ddde-XX").
struct ShortestDigits {
    bool negative = false;
    int count = 0; // 1…17
    int exponent = 0;
    char digits[17];
};

ShortestDigits Shortest(double x)
{
    ShortestDigits result;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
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
    const ShortestDigits shortest = Shortest(x);
    Digits15 result;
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
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++At(digits, i);
}

} // namespace tabulix

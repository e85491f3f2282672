// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimaldigits.h"

#include "core/types.h"

#include <charconv>
#include <cmath>

namespace tabulix {

Digits15 SignificantDigits15(double x)
{
    Digits15 result;
    if (x == 0 || !std::isfinite(x))
        return result;
    // "-d.dddddddddddddde+XXX": to_chars is exact and correctly rounded, unlike a
    // hand-written scaling loop, and never depends on the C locale.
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

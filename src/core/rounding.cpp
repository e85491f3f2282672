// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rounding.h"

#include "core/decimaldigits.h"
#include "core/types.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace tabulix {

namespace {

double ParseExact(const char* first, const char* last)
{
    double value = 0;
    std::from_chars(first, last, value);
    return value == 0 ? 0.0 : value; // no −0.0 leaves the rounding
}

// Rounds to a multiple of 10^tens (tens ≥ 1) on the exact value of x.
double RoundToTens(double x, int tens)
{
    const double magnitude = std::fabs(x);
    if (magnitude >= 9007199254740992.0) {
        // An integer already: its exact digits are at hand, round them half to even.
        // A leading '0' lets a carry out of the first digit and a cut just above it share the code.
        char buffer[400] = {'0'};
        const auto end =
            std::to_chars(buffer + 1, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 0).ptr;
        const int length = static_cast<int>(end - buffer);
        if (tens >= length)
            return 0.0; // |x| < 10^(tens - 1), below half of 10^tens
        const int keep = length - tens;
        const char first = buffer[keep];
        bool restNonZero = false;
        for (int i = keep + 1; i < length; ++i)
            restNonZero = restNonZero || buffer[i] != '0';
        std::string kept(buffer, static_cast<std::size_t>(keep));
        const bool lastOdd = (kept.back() - '0') % 2 == 1;
        const bool up = first > '5' || (first == '5' && (restNonZero || lastOdd));
        if (up)
            IncrementDigits(kept);
        kept += 'e' + std::to_string(tens);
        const double rounded = ParseExact(kept.data(), kept.data() + kept.size());
        return x < 0 ? -rounded : rounded;
    }
    if (tens > 18)
        return 0.0; // |x| < 2^53 is below half of 10^19
    // x = whole + fraction exactly, with whole an integer below 2^53.
    const double wholePart = std::trunc(magnitude);
    const bool hasFraction = magnitude - wholePart > 0;
    const auto whole = static_cast<std::uint64_t>(wholePart);
    std::uint64_t unit = 1;
    for (int i = 0; i < tens; ++i)
        unit *= 10;
    std::uint64_t quotient = whole / unit;
    const std::uint64_t remainder = whole % unit;
    const std::uint64_t half = unit / 2;
    if (remainder > half || (remainder == half && (hasFraction || quotient % 2 == 1)))
        ++quotient;
    const std::string text = std::to_string(quotient) + 'e' + std::to_string(tens);
    const double rounded = ParseExact(text.data(), text.data() + text.size());
    return x < 0 ? -rounded : rounded;
}

} // namespace

double RoundHalfEven(double x, int decimals)
{
    if (!std::isfinite(x) || x == 0)
        return x == 0 ? 0.0 : x;
    if (decimals < 0) {
        const double rounded = RoundToTens(x, -decimals);
        return rounded == 0 ? 0.0 : rounded;
    }
    // Every double is a multiple of 2^-1074, so more than 1074 decimals change nothing.
    if (decimals > 1074)
        return x;
    // to_chars writes the exact binary value correctly rounded, half to even on exact ties;
    // parsing that text back gives the double nearest the rounded decimal.
    char buffer[1500];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
    return ParseExact(buffer, end);
}

std::optional<short> ToInt16(double x)
{
    if (!(x >= -32768.5 && x <= 32767.5))
        return std::nullopt;
    const double floor = std::floor(x);
    const double fraction = x - floor; // exact in this range
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0))
        rounded = floor + 1;
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return static_cast<short>(rounded);
}

double IntPart(double x)
{
    return std::floor(x);
}

} // namespace tabulix

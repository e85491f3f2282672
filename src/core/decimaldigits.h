// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tabulix {

// A finite double rounded to 15 significant decimal digits, the digits every text of the
// program starts from: |x| ≈ d0.d1…d14 × 10^exponent. The rounding works on the exact
// binary value; an exact tie (only possible for 16-digit doubles) goes to the even digit.
struct Digits15 {
    bool negative = false; // false for 0 and −0.0
    bool zero = true;      // then digits are all '0' and exponent is 0
    int exponent = 0;
    char digits[15] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
};

// x must be finite (see FiniteForText).
Digits15 SignificantDigits15(double x);

// The 15 digits of SignificantDigits15 as one whole number d0…d14 (10^14 ≤ whole < 10^15),
// with the decimal exponent of d0.
struct WholeDigits15 {
    std::uint64_t whole = 0;
    int exponent = 0;
};

// The quick way for a positive normal magnitude that a decimal of at most 15 digits reads
// back as (most numbers typed or read from a file), with two double operations; nullopt for
// the rest (and outside about 1E-8 … 1E+36), which SignificantDigits15 finds the long way.
std::optional<WholeDigits15> FifteenDigitsAsWhole(double magnitude);

// Whether a decimal of at most 15 significant digits reads back as x (x finite and not 0).
bool ReadsBackFromFifteenDigits(double x);

// What the text functions show for a value that should never reach them: infinities as
// ±OverflowSentinel (the failure value the rest of the program shows), NaN as OverflowSentinel.
double FiniteForText(double x);

// Adds one unit in the last place of a string of decimal digits, carrying through the nines:
// "129" becomes "130", "999" becomes "1000".
void IncrementDigits(std::string& digits);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// Whether a decimal of at most 15 significant digits reads back as x (x finite and not 0).
bool ReadsBackFromFifteenDigits(double x);

// What the text functions show for a value that should never reach them: infinities as
// ±OverflowSentinel (the failure value the rest of the program shows), NaN as OverflowSentinel.
double FiniteForText(double x);

// Adds one unit in the last place of a string of decimal digits, carrying through the nines:
// "129" becomes "130", "999" becomes "1000".
void IncrementDigits(std::string& digits);

} // namespace tabulix

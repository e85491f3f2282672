// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace tabulix {

// The default text of a double: 15 significant digits, plain for decimal exponents
// −5 < e < 15, else scientific ("1E-05", "1.23456789012346E+18"). −0.0 gives "0".
// Never shows "inf" or "nan": an infinity is written as ±OverflowSentinel
// ("1.79769313486231E+308"), NaN as OverflowSentinel — the failure value users know.
QString NumberText(double x);

// DisplayWidth(NumberText(x)) without making the text: the text is ASCII, one byte a character.
int NumberTextWidth(double x);

// The value of the longest number at the start of text (blanks, tabs and line feeds are
// skipped anywhere; "E"/"D" exponents; "&H"/"&O" integers, read as non-negative values).
// 0 when there is no number or when it is below the smallest double ("1E-999");
// nullopt when the number is beyond the double range ("1E999"). Never gives −0.0.
std::optional<double> LeadingNumber(const QString& text);

// ParseNumber(NumberText(x)): the value a cell showing x holds for a reader of its text, found
// without making and reading the text.
double NumberTextValue(double x);

// LeadingNumber, or 0 when that faults ("1E999" → 0).
double ParseNumber(const QString& text);

// Whether LeadingNumber finds digits at the start of text: "12abc" does, "abc", "-", "." and
// "" do not. Tells a cell that reads as 0 because it holds 0 from one that holds no number.
bool StartsWithNumber(const QString& text);

// Bytes the text takes in code page 936 (GBK): 2 for a UTF-16 unit that GBK writes with
// two bytes, else 1 (also for units GBK cannot represent, so a character outside the BMP
// counts 2). Stops at 32767, the largest 16-bit count.
int DisplayWidth(const QString& text);

// How many decimals a plain display of x needs (3.25 → 2, 1.5E-07 → 8, 100 → 0).
int DecimalPlaces(double x);

// A short text of x for reports and result boxes: digits (clamped to 0…12) + 2 decimals
// in place for decimal exponents −5…5, else a mantissa with `digits` decimals and a bare
// exponent ("1.2346E20", "-1.23E-7"); "00 Error" when the split fails.
QString RoundedNumberText(double x, int digits);

// A rounded value a little beyond x (10 %), for the buttons that widen an axis range;
// x itself when the 10 % step overflows.
double NudgeUp(double x);
double NudgeDown(double x);

} // namespace tabulix

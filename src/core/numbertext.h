#pragma once

#include <QString>

#include <optional>

namespace tabulix {

// The default text of a double: 15 significant digits, plain for decimal exponents
// −5 < e < 15, else scientific ("1E-05", "1.23456789012346E+18"). −0.0 gives "0".
QString NumberText(double x);

// The value of the longest number at the start of text (blanks, tabs and line feeds are
// skipped anywhere; "E"/"D" exponents; "&H"/"&O" integers). 0 when there is no number;
// nullopt when the number does not fit a double.
std::optional<double> LeadingNumber(const QString& text);

// LeadingNumber, or 0 when that faults ("1E999" → 0).
double ParseNumber(const QString& text);

// Bytes the text takes in code page 936 (GBK): 2 for a double-byte character, else 1.
int DisplayWidth(const QString& text);

// How many decimals a plain display of x needs (3.25 → 2, 1.5E-07 → 8, 100 → 0).
int DecimalPlaces(double x);

// A short text of x for reports and result boxes; "00 Error" when the split fails.
QString RoundedNumberText(double x, int digits);

// A rounded value a little beyond x (10 %), for the buttons that widen an axis range.
double NudgeUp(double x);
double NudgeDown(double x);

} // namespace tabulix

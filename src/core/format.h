// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

namespace tabulix {

// The format-pattern language ("0.00", "#00", "0.00######", "0.000E+000", ...). Works on the
// number's 15-significant-digit decimal value (the digits NumberText shows) and rounds half
// away from zero; a negative value keeps its "-" even when it rounds to zero (−0.0 is not
// negative). Text before the first and after the last placeholder is copied; an empty
// pattern gives NumberText(x). Infinities and NaN are formatted as NumberText shows them.
QString Format(double x, const QString& pattern);

// The two date patterns "yyyy-mm-dd" and "yyyy年m月d日" ("yyyy" four-digit year, "mm"/"dd"
// two digits, "m"/"d" without leading zero, anything else literal); "" for an invalid date.
QString Format(const QDate& date, const QString& pattern);

// value with a leading zero below 10: 7 → "07", 12 → "12".
QString TwoDigits(int value);

// A share 0…1 as the percent figure of T: 0.8 → "80.00％", 0.123456789 → "12.3456789％".
QString PercentText(double share);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimaldigits.h"

#include <QString>

#include <optional>

// The number texts as the program first wrote them, kept only as the oracle of the tests
// that hold the faster ones to them bit for bit: plain, allocating and slow, and obviously so.
namespace tabulix::reference {

// 15 digits by to_chars with a precision: the correctly rounded digits of the exact value.
Digits15 SignificantDigits15(double x);

QString NumberText(double x);

std::optional<double> LeadingNumber(const QString& text);

} // namespace tabulix::reference

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace tabulix {

// x rounded half to even to the given number of decimals (negative: tens, hundreds…),
// working on the exact binary value of x: 2.675 is stored as 2.67499999… and gives 2.67.
// Never scales by 10^n first, which would invent false ties. A zero result is +0.0;
// non-finite input is returned as is.
double RoundHalfEven(double x, int decimals);

// Conversion of a double to a 16-bit integer: half to even, nullopt outside −32768…32767.
std::optional<short> ToInt16(double x);

// The integer part: the largest integer not above x (Int(−2.5) = −3).
double IntPart(double x);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulix {

// a × b, computed in ExactDecimal when both operands lie in 1E-16 < |v| < 1E+16 so that
// for instance 0.1 × 3 gives the double nearest 0.3. OverflowSentinel on a fault.
double GuardedMul(double a, double b);

// a ÷ b with the same decimal window; 0 when a = 0, OverflowSentinel when b = 0 or on a fault.
double GuardedDiv(double a, double b);

// Sum of n copies of a, added left to right from 0; 0 when n < 1, OverflowSentinel on a fault.
double RepeatedSum(double a, int n);

} // namespace tabulix

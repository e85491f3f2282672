// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

namespace tabulix {

// Summaries of X(1…n). Every one returns 0 for n < 1 and OverflowSentinel on a fault
// (overflow, division by zero, invalid operation, or X holding fewer than n values).

// X(1) + … + X(n), added left to right from 0.
double Sum(int n, const Vector& X);

// The largest and the smallest value; ties keep the earlier one.
double Maximum(int n, const Vector& X);
double Minimum(int n, const Vector& X);

// Sum / n.
double Mean(int n, const Vector& X);

// Two-pass standard deviations, √(Σ(X(i) − mean)² / divisor): divisor n − 1 for the sample,
// n for the population. 0 when n = 1.
double SampleStdDev(int n, const Vector& X);
double PopulationStdDev(int n, const Vector& X);

// Deviation / mean, a plain ratio with the sign of the mean: OverflowSentinel when the mean
// is 0 (or either part failed), 0 when the deviation is 0.
double SampleCV(int n, const Vector& X);
double PopulationCV(int n, const Vector& X);

} // namespace tabulix

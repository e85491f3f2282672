// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

#include <QString>

namespace tabulix {

// The three figures every fit is judged by, each rounded half to even to 10 decimals:
// R the correlation coefficient (0…1, never negative), S the fit standard deviation (≥ 0),
// T the share (0…1) of points within k % of their fitted value.
struct FitQuality {
    double R = 0;
    double S = 0;
    double T = 0;

    // R = −2 marks a failed fit everywhere; it ranks below every real R.
    bool failed() const { return R == -2.0; }
};

inline constexpr FitQuality FailedFitQuality{-2.0, 0.0, 0.0};

// The share of the n points whose Y(i) lies within the band Yref(i) ± |Yref(i)·k|, limits
// included; where Yref(i) = 0 the half-width is |(max − min of Yref)·k / 2|. k is a fraction
// (0.15 for 15 %); its absolute value is used, capped at 100. Rounded to 10 decimals.
// 0 for n < 1 and on any fault.
double FitProbability(int n, const Vector& Y, const Vector& Yref, double k);

// The verbal grade of R (rounded to 12 decimals first), e.g. "中度相关 0.5＜R≤0.8";
// a negative R (the failed −2), R above 1 and a non-number get "------相关系数异常".
QString CorrelationGrade(double R);

} // namespace tabulix

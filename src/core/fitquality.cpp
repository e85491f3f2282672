// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fitquality.h"

#include "core/rounding.h"
#include "core/statistics.h"

#include <QCoreApplication>

#include <cmath>
#include <cstddef>
#include <optional>

namespace tabulix {

namespace {

// Measures how closely data follow a reference, as the share of points inside a tolerance band,
// and puts a correlation coefficient into translated words. The two functions are independent and
// keep no state.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FitQuality)
};

} // namespace

double FitProbability(int n, const Vector& Y, const Vector& Yref, double k)
{
    // Points occupy indices 1 to n and element 0 is not read, so each vector needs at least n + 1
    // elements.
    if (n < 1 || Y.size() <= static_cast<std::size_t>(n) || Yref.size() <= static_cast<std::size_t>(n)) {
        return 0;
    }
    if (k < 0) {
        k = std::fabs(k);
    }
    if (k > 100) {
        k = 100;
    }
    // The band around a zero reference uses the spread of the whole reference vector; it is
    // computed at the first such point only, since it may overflow where no point needs it.
    std::optional<double> zeroHalfWidth;
    int count = 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        const double ref = Yref[i];
        double w = 0;
        if (ref != 0) {
            w = std::fabs(ref * k);
        } else {
            if (!zeroHalfWidth) {
                zeroHalfWidth = std::fabs((Maximum(n, Yref) - Minimum(n, Yref)) * k / 2);
            }
            w = *zeroHalfWidth;
        }
        const double lower = ref - w;
        const double upper = w + ref;
        // One overflowing or non-numeric band voids the whole result, not just its own point.
        if (!std::isfinite(w) || !std::isfinite(lower) || !std::isfinite(upper)) {
            return 0;
        }
        if (lower <= Y[i] && upper >= Y[i]) {
            ++count;
        }
    }
    // Two of three points inside the band give 0.6666666667.
    return RoundHalfEven(static_cast<double>(count) / n, 10);
}

QString CorrelationGrade(double R)
{
    // Rounding first lets a value with slight floating-point noise meet the exact limits below:
    // 0.9999999999999 counts as 1.
    const double r = RoundHalfEven(R, 12);
    if (r < 0) {
        return Texts::tr("------相关系数异常");
    }
    if (r == 0) {
        return Texts::tr("完全不相关 R＝0");
    }
    if (r <= 0.3) {
        return Texts::tr("微弱相关 0＜R≤0.3");
    }
    if (r <= 0.5) {
        return Texts::tr("低度相关 0.3＜R≤0.5");
    }
    if (r <= 0.8) {
        return Texts::tr("中度相关 0.5＜R≤0.8");
    }
    if (r < 1) {
        return Texts::tr("高度相关 0.8＜R＜1");
    }
    if (r == 1.0) {
        return Texts::tr("完全相关 R＝1");
    }
    return Texts::tr("------相关系数异常");
}

} // namespace tabulix

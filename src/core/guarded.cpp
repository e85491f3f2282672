// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guarded.h"

#include "core/exactdecimal.h"
#include "core/types.h"

#include <cmath>

namespace tabulix {

namespace {

// Operands of ordinary size go through ExactDecimal; both bounds are excluded.
bool InDecimalWindow(double v)
{
    const double magnitude = std::fabs(v);
    return magnitude > 1E-16 && magnitude < 1E+16;
}

double CheckedResult(double r)
{
    return std::isfinite(r) ? r : OverflowSentinel;
}

// exact(a, b) in ExactDecimal when both operands lie in its window and it succeeds, else
// inDouble(a, b) with an overflow as the sentinel.
template <class Exact, class InDouble>
double ThroughDecimal(double a, double b, Exact exact, InDouble inDouble)
{
    if (InDecimalWindow(a) && InDecimalWindow(b)) {
        const auto da = ExactDecimal::FromDouble(a);
        const auto db = ExactDecimal::FromDouble(b);
        if (da && db) {
            if (const auto result = exact(*da, *db))
                return result->toDouble();
        }
    }
    return CheckedResult(inDouble(a, b));
}

} // namespace

double GuardedMul(double a, double b)
{
    if (a == 0 || b == 0)
        return 0;
    return ThroughDecimal(
        a, b, [](const ExactDecimal& x, const ExactDecimal& y) { return x.multipliedBy(y); },
        [](double x, double y) { return x * y; });
}

double GuardedDiv(double a, double b)
{
    if (a == 0)
        return 0;
    if (b == 0)
        return OverflowSentinel;
    return ThroughDecimal(
        a, b, [](const ExactDecimal& x, const ExactDecimal& y) { return x.dividedBy(y); },
        [](double x, double y) { return x / y; });
}

double RepeatedSum(double a, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += a;
    return CheckedResult(sum);
}

} // namespace tabulix

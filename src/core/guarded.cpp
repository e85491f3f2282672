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

} // namespace

double GuardedMul(double a, double b)
{
    if (a == 0 || b == 0)
        return 0;
    if (InDecimalWindow(a) && InDecimalWindow(b)) {
        const auto da = ExactDecimal::FromDouble(a);
        const auto db = ExactDecimal::FromDouble(b);
        if (da && db) {
            if (const auto product = da->multipliedBy(*db))
                return product->toDouble();
        }
    }
    return CheckedResult(a * b);
}

double GuardedDiv(double a, double b)
{
    if (a == 0)
        return 0;
    if (b == 0)
        return OverflowSentinel;
    if (InDecimalWindow(a) && InDecimalWindow(b)) {
        const auto da = ExactDecimal::FromDouble(a);
        const auto db = ExactDecimal::FromDouble(b);
        if (da && db) {
            if (const auto quotient = da->dividedBy(*db))
                return quotient->toDouble();
        }
    }
    return CheckedResult(a / b);
}

double RepeatedSum(double a, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += a;
    return CheckedResult(sum);
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/elementaryterms.h"

#include "core/constants.h"

#include <cmath>

namespace tabulix {

// Computes real cube roots and hyperbolic functions through std::pow, passing each hyperbolic
// intermediate through the caller's FaultWatch.
double CubeRoot(double x)
{
    // A negative base with a fractional exponent gives NaN, so -8 is rooted as 8, then negated.
    return x >= 0 ? std::pow(x, OneThird) : -std::pow(std::fabs(x), OneThird);
}

double HyperbolicTerm(Hyperbolic function, double x, FaultWatch& step)
{
    const double up = step(std::pow(EulerE, x));
    const double down = step(std::pow(EulerE, step(-x)));
    switch (function) {
    case Hyperbolic::Sinh:
        return step(step(up - down) / 2.0);
    case Hyperbolic::Cosh:
        return step(step(up + down) / 2.0);
    case Hyperbolic::Tanh:
        return step(step(up - down) / step(up + down));
    case Hyperbolic::Coth:
        break;
    }
    // Coth lands here; at x = 0 both powers are 1, making the divisor 0.
    return step(step(up + down) / step(up - down));
}

} // namespace tabulix

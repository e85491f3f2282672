// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/faultwatch.h"

namespace tabulix {

// The real cube root, x^(1/3) with the exponent as the double 1 ÷ 3, mirrored for negative x.
double CubeRoot(double x);

enum class Hyperbolic { Sinh, Cosh, Tanh, Coth };

// sinh, cosh, tanh or coth of x through the general powers E^x and E^(−x) of the 15-digit
// constant E; every step passes through step. The curve fits, the curve values and the
// term kinds all compute it this way, so that their figures agree to the last bit.
double HyperbolicTerm(Hyperbolic function, double x, FaultWatch& step);

} // namespace tabulix

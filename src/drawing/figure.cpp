// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/figure.h"

#include <algorithm>
#include <cmath>

namespace tabulix {

// Chooses the drawn size of data points.
double MarkerDiameter(const FigureLook& look, std::size_t points)
{
    constexpr double Diameter = 4.5;
    constexpr double Smallest = 1.5;
    constexpr double Few = 50;
    if (look.markerSize)
        return std::max(0.0, *look.markerSize);
    if (points <= Few)
        return Diameter;
    // Marker area shrinks as 1/points: 200 points give 2.25, and from 450 on the floor of 1.5
    // holds.
    return std::max(Smallest, Diameter * std::sqrt(Few / static_cast<double>(points)));
}

} // namespace tabulix

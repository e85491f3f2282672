// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

namespace tabulix {

// One axis of the fit graph. A failed scaling keeps the ends reached so far and carries
// width = OverflowSentinel, which is how the drawing recognises it.
struct AxisScale {
    bool ok = false;
    int divisions = 0; // 4…40
    double start = 0;
    double end = 0;
    double span = 0;                 // end − start
    double width = OverflowSentinel; // size of one division
};

// Divisions clamped to 4…40.
int ClampDivisions(int divisions);

// An axis between two given ends (swapped when low > high; equal ends are one apart). The
// division width is rounded up to two, three or four significant digits depending on the
// number of divisions, and a lower end with more than three decimals is snapped down to a
// multiple of the rounding unit.
AxisScale AxisFromEnds(double low, double high, int divisions);

// An automatic axis around the data's extremes a and b: centred on their middle snapped
// down to a multiple of the unit, with a one-digit division width that covers the data
// span times the multiple (0.1…5; 1.1 when below 0.1).
AxisScale AxisFromData(double a, double b, double multiple, int divisions);

} // namespace tabulix

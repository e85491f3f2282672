// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture of a nonlinear fit in the fit graph's style: the points of Y against the first
// X, the fitted curve, the axes as the graph window scales them from the data, and the fitted
// formula under the picture.

#include "analysis/graphdrawing.h"
#include "nonlinear/nlrun.h"

namespace tabulix {

struct NonlinearPicture {
    GraphPicture picture;
    AxisScale x;
    AxisScale y;
};

// The points of data and, when run fitted, its curve (over the X axis for one X column; at
// the points themselves for several).
NonlinearPicture DrawNonlinearPicture(const NonlinearData& data, const NonlinearRun& run);

// The fitted formula with its values: "y = 4.0011*exp(-0.66093*x)+1.0032", every parameter
// with six significant digits; the run's formula when it fitted nothing.
QString FittedFormulaText(const NonlinearRun& run);

} // namespace tabulix

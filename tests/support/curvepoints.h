// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

#include <vector>

namespace tabulix::testing {

// The points of a one-variable fit, numbered from 1 as the fits read them.
struct CurvePoints {
    Vector Y;
    Vector X;
};

inline CurvePoints MakeCurvePoints(const std::vector<double>& x, const std::vector<double>& y)
{
    CurvePoints p{MakeVector(static_cast<int>(y.size())), MakeVector(static_cast<int>(x.size()))};
    for (std::size_t i = 0; i < x.size(); ++i) {
        p.X[i + 1] = x[i];
        p.Y[i + 1] = y[i];
    }
    return p;
}

} // namespace tabulix::testing

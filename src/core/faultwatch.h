// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace tabulix {

// Watches a chain of floating-point steps: every intermediate value passes through it, and
// the first one that is not finite (overflow, division by zero, invalid operation) marks the
// whole computation as faulted, even where a later step would turn the fault back into a
// finite value (C / (x·x) with an overflowing square would otherwise give 0). Underflow to 0
// is not a fault.
class FaultWatch {
public:
    double operator()(double v)
    {
        if (!std::isfinite(v))
            m_fault = true;
        return v;
    }
    bool faulted() const { return m_fault; }

private:
    bool m_fault = false;
};

} // namespace tabulix

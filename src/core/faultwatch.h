#pragma once

#include <cmath>

namespace tabulix {

// Watches a chain of floating-point steps: every intermediate value passes through it, and
// the first one that is not finite (overflow, division by zero, invalid operation) marks the
// whole computation as faulted. Underflow to 0 is not a fault.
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

#include <atomic>
#include <functional>

namespace tabulix {

// The determinant of the leading order × order block of a (positions 1…order), with the
// results of the cofactor expansion along the last row to the last bit. 0 for an order
// below 1; OverflowSentinel for an order above 25 or when a step the expansion evaluates
// overflows or is undefined. Never writes to a.
double Determinant(int order, const Matrix& a);

// True when the leading block is singular by inspection (zero row or column, proportional
// rows or columns in the restricted sense of the pre-test) or the order is below 1.
// One-sided: false does not mean regular.
bool SingularityPreTest(int order, const Matrix& a);

// Progress and cancellation of a long Cramer solve. All are optional; the solve calls
// progress(done, total) from its own thread (total = order + 1 steps: the shared minors,
// then one step per numerator) and stops soon after cancel becomes true (within tens of
// milliseconds at order 24). numeratorKnown(column, N) hears of each numerator that is not
// OverflowSentinel as soon as it is computed, before its progress step; false stops the
// numerators there (status Failed). Each solve keeps its own scratch, so solves may run on
// any thread, several at once.
struct CramerControl {
    std::function<void(int done, int total)> progress;
    const std::atomic<bool>* cancel = nullptr;
    std::function<bool(int column, double numerator)> numeratorKnown;

    bool cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
    // numeratorKnown(column, numerator), true when there is none.
    bool accepts(int column, double numerator) const
    {
        return !numeratorKnown || numeratorKnown(column, numerator);
    }
};

enum class CramerStatus { Ok, Failed, Cancelled };

// The same determinant, stopped soon after control.cancel becomes true (status Cancelled,
// value 0). Status Failed goes with the value OverflowSentinel.
struct DeterminantResult {
    CramerStatus status = CramerStatus::Ok;
    double value = 0.0;
};
DeterminantResult Determinant(int order, const Matrix& a, const CramerControl& control);

// The numerators of Cramer's rule: N(j) = Determinant(order, m with column j replaced by b)
// for j = 1…order, each identical to the bit with that literal call. Computation stops at
// the first N(j) that is OverflowSentinel (status Failed; numerators holds N(1…j)); a
// cancelled solve has status Cancelled and holds the numerators finished before. Order
// below 1: Ok with no numerators; above 25 (or m, b smaller than the order): Failed.
struct CramerNumeratorsResult {
    CramerStatus status = CramerStatus::Failed;
    Vector numerators;        // 1-based
    double determinant = 0.0; // D, from CramerDeterminantAndNumerators once it is known
};
CramerNumeratorsResult CramerNumerators(int order, const Matrix& m, const Vector& b,
                                        const CramerControl& control = {});

// Whether m holds the leading order × order block and b the positions 1…order.
bool HoldsCramerSystem(int order, const Matrix& m, const Vector& b);

// The leading order × order block of m with column `column` replaced by b(1…order); the
// caller has checked the sizes.
Matrix WithColumnReplaced(int order, const Matrix& m, const Vector& b, int column);

// Decides, once D is known, whether the numerators are worth computing.
using DeterminantGate = std::function<bool(double determinant)>;

// Determinant(order, m) and CramerNumerators(order, m, b) in one pass over the minors the
// two share: D first (in determinant, identical to the bit with Determinant), then the
// numerators only if gate(D) returns true; when it returns false, status Failed and no
// numerators. Cancellation is checked from the first minors on; progress is that of
// CramerNumerators and begins after the gate.
CramerNumeratorsResult CramerDeterminantAndNumerators(int order, const Matrix& m, const Vector& b,
                                                      const DeterminantGate& gate,
                                                      const CramerControl& control = {});

} // namespace tabulix

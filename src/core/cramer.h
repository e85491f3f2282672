// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/determinant.h"
#include "core/types.h"

#include <functional>
#include <vector>

namespace tabulix {

// How a solve by Cramer's rule ended; each caller turns it into its own texts.
enum class SolveStatus {
    Ok,
    SingularByInspection, // the singularity pre-test saw it
    ZeroDeterminant,      // D = 0
    DeterminantFailed,    // D overflowed (OverflowSentinel): no coefficient would be right
    NumeratorFailed,      // the numerator of failedColumn overflowed
    QuotientFault,        // N(failedColumn) / D overflowed
    Cancelled,            // control.cancel was set
    BadSize,              // order below 1, or A or B holds less than the order
};

struct CramerSolution {
    SolveStatus status = SolveStatus::BadSize;
    // x1…x(order) at positions 0…order − 1. After a failure at column j it holds x1…x(j−1),
    // which are not a result of the solve.
    std::vector<double> coefficients;
    double determinant = 0; // D, once computed
    int failedColumn = 0;   // for NumeratorFailed and QuotientFault

    bool ok() const { return status == SolveStatus::Ok; }
};

// The points of a solve that a progress display counts, in this order.
enum class CramerStage {
    PreTestPassed,    // the pre-test did not find the matrix singular
    DeterminantKnown, // D is a usable divisor
    CoefficientKnown, // one more coefficient: the last of solution.coefficients
};
using CramerStageObserver = std::function<void(CramerStage stage, const CramerSolution& solution)>;

// A·x = B by Cramer's rule: the pre-test, then D, then the numerators in increasing
// column (in one pass with D over the minors they share), each x(col) = N(col) / D as soon
// as N(col) is known. Stops at the first failure, and at a cancel seen before the pre-test,
// after D or within the minors. onStage (optional) is called on the solving thread; the
// solve takes control.numeratorKnown for itself.
CramerSolution SolveByCramer(int order, const Matrix& a, const Vector& b, const CramerControl& control = {},
                             const CramerStageObserver& onStage = {});

} // namespace tabulix

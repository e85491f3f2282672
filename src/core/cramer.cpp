// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cramer.h"

#include <cmath>

namespace tabulix {

namespace {

// D as a divisor: a failed one would give small, plausible and wrong coefficients.
SolveStatus DeterminantStatus(double determinant)
{
    // The comparison is exact: a tiny D such as 1e-300 still passes, and a quotient that overflows
    // because of it is caught later as QuotientFault.
    if (determinant == 0.0)
        return SolveStatus::ZeroDeterminant;
    if (determinant == OverflowSentinel || !std::isfinite(determinant))
        return SolveStatus::DeterminantFailed;
    return SolveStatus::Ok;
}

CramerSolution& Stop(CramerSolution& solution, SolveStatus status, int column = 0)
{
    solution.status = status;
    solution.failedColumn = column;
    return solution;
}

// x(col) = N(col) / D for the next column; false when the solve ends there.
bool TakeNumerator(CramerSolution& solution, int col, double numerator)
{
    if (numerator == OverflowSentinel || !std::isfinite(numerator)) {
        Stop(solution, SolveStatus::NumeratorFailed, col);
        return false;
    }
    const double coefficient = numerator / solution.determinant;
    if (!std::isfinite(coefficient)) {
        Stop(solution, SolveStatus::QuotientFault, col);
        return false;
    }
    solution.coefficients.push_back(coefficient);
    return true;
}

} // namespace

CramerSolution SolveByCramer(int order, const Matrix& a, const Vector& b, const CramerControl& control,
                             const CramerStageObserver& onStage)
{
    CramerSolution solution;
    const auto notify = [&onStage, &solution](CramerStage stage) {
        if (onStage)
            onStage(stage, solution);
    };
    if (order < 1 || !HoldsCramerSystem(order, a, b))
        return Stop(solution, SolveStatus::BadSize);
    if (control.cancelled())
        return Stop(solution, SolveStatus::Cancelled);
    if (SingularityPreTest(order, a))
        return Stop(solution, SolveStatus::SingularByInspection);
    notify(CramerStage::PreTestPassed);

    bool determinantSeen = false;
    const DeterminantGate gate = [&](double determinant) {
        determinantSeen = true;
        solution.determinant = determinant;
        solution.status = DeterminantStatus(determinant);
        if (solution.status != SolveStatus::Ok)
            return false;
        notify(CramerStage::DeterminantKnown);
        if (control.cancelled()) {
            solution.status = SolveStatus::Cancelled;
            return false;
        }
        return true;
    };
    // Each coefficient as soon as its numerator is known, so that a progress display sees
    // them one by one while the later numerators are still being computed.
    CramerControl solving = control;
    solving.numeratorKnown = [&](int col, double numerator) {
        if (!TakeNumerator(solution, col, numerator))
            return false;
        notify(CramerStage::CoefficientKnown);
        return true;
    };
    const CramerNumeratorsResult numerators = CramerDeterminantAndNumerators(order, a, b, gate, solving);
    if (numerators.status == CramerStatus::Cancelled)
        return Stop(solution, SolveStatus::Cancelled);
    if (!determinantSeen) // the minors could not be held
        return Stop(solution, SolveStatus::DeterminantFailed);
    if (solution.status != SolveStatus::Ok)
        return solution;
    // A numerator that is OverflowSentinel is not handed over one by one; it ends the solve here.
    for (int col = static_cast<int>(solution.coefficients.size()) + 1; col <= order; ++col) {
        const bool computed = numerators.numerators.size() > static_cast<std::size_t>(col);
        if (!TakeNumerator(solution, col, computed ? At(numerators.numerators, col) : OverflowSentinel))
            return solution;
        notify(CramerStage::CoefficientKnown);
    }
    solution.status = SolveStatus::Ok;
    return solution;
}

} // namespace tabulix

/*
 * Solves A·x = B by Cramer's rule around one solution object that the gate, the observer and the
 * caller all see. Size, cancel and pre-test checks come first, then a single call yields D and,
 * once the gate accepts it, the numerators. The quotients follow column by column, and the first
 * failure ends the solve with its reason in status.
 */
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
    if (IsCancelled(control))
        return Stop(solution, SolveStatus::Cancelled);
    if (SingularityPreTest(order, a))
        return Stop(solution, SolveStatus::SingularByInspection);
    notify(CramerStage::PreTestPassed);

    bool determinantSeen = false;
    // Called back from CramerDeterminantAndNumerators with D. It captures locals by reference, so
    // it must not outlive this call.
    const DeterminantGate gate = [&](double determinant) {
        determinantSeen = true;
        solution.determinant = determinant;
        solution.status = DeterminantStatus(determinant);
        if (solution.status != SolveStatus::Ok)
            return false;
        notify(CramerStage::DeterminantKnown);
        if (IsCancelled(control)) {
            solution.status = SolveStatus::Cancelled;
            return false;
        }
        return true;
    };
    const CramerNumeratorsResult numerators = CramerDeterminantAndNumerators(order, a, b, gate, control);
    if (numerators.status == CramerStatus::Cancelled)
        return Stop(solution, SolveStatus::Cancelled);
    if (!determinantSeen) // the minors could not be held
        return Stop(solution, SolveStatus::DeterminantFailed);
    // The gate refused D and has already set the status to ZeroDeterminant, DeterminantFailed or
    // Cancelled.
    if (solution.status != SolveStatus::Ok)
        return solution;

    const double determinant = solution.determinant;
    for (int col = 1; col <= order; ++col) {
        // Numerators start at position 1 and may end early after a failure. With order 3 and a
        // vector of size 3, columns 1 and 2 are read and column 3 is reported as NumeratorFailed.
        const bool computed = numerators.numerators.size() > static_cast<std::size_t>(col);
        const double numerator = computed ? At(numerators.numerators, col) : OverflowSentinel;
        if (numerator == OverflowSentinel || !std::isfinite(numerator))
            return Stop(solution, SolveStatus::NumeratorFailed, col);
        const double coefficient = numerator / determinant;
        if (!std::isfinite(coefficient))
            return Stop(solution, SolveStatus::QuotientFault, col);
        solution.coefficients.push_back(coefficient);
        notify(CramerStage::CoefficientKnown);
    }
    solution.status = SolveStatus::Ok;
    return solution;
}

} // namespace tabulix

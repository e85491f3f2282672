// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/determinant.h"

#include "core/determinant_engine.h"

#include <cmath>
#include <new>

namespace tabulix {
namespace {

// Checks order, sizes and cancellation for determinants and Cramer numerators, then hands the
// arithmetic to the engine in `detail`. Both public numerator calls meet in Numerators, which
// chooses between the small path, the shared-minor engine and, for a gated request the engine
// cannot take, GatedNumerators; that one calls CramerNumerators again without a gate, so the
// recursion ends there. SingularityPreTest stands apart and only compares elements. Nothing is
// kept between calls.
constexpr int MaxOrder = 25;

bool HoldsBlock(const Matrix& a, int order)
{
    return a.rows() >= order && a.cols() >= order;
}

// Overflowed is kept apart from NoneFound because it makes SingularityPreTest answer false without
// trying the columns.
enum class LineScan { NoneFound, Found, Overflowed };

// Two lines (rows, or columns through a transposing accessor) count as proportional when
// the first element of the later line is nonzero and every quotient of the earlier line by
// the later one equals the first quotient exactly. A zero first element in a later line ends
// the scan of that earlier line. An overflowing quotient ends the whole test.
template <class At> LineScan FindProportionalLines(int n, At at)
{
    for (int k = 1; k < n; ++k) {
        for (int l = k + 1; l <= n; ++l) {
            if (at(l, 1) == 0.0)
                break;
            const double ratio = at(k, 1) / at(l, 1);
            if (!std::isfinite(ratio))
                return LineScan::Overflowed;
            bool proportional = true;
            for (int m = 2; m <= n && proportional; ++m) {
                // Tested before dividing: 0 / 0 would be NaN and end the whole test. A zero in
                // both lines also counts as not proportional.
                if (at(l, m) == 0.0) {
                    proportional = false;
                } else {
                    const double quotient = at(k, m) / at(l, m);
                    if (!std::isfinite(quotient))
                        return LineScan::Overflowed;
                    // No tolerance: (0.3, 3) over (0.1, 1) gives 2.9999999999999996 and 3, so
                    // these lines do not count.
                    proportional = quotient == ratio;
                }
            }
            if (proportional)
                return LineScan::Found;
        }
    }
    return LineScan::NoneFound;
}

template <class At> bool HasZeroLine(int n, At at)
{
    for (int line = 1; line <= n; ++line) {
        bool zero = true;
        for (int m = 1; m <= n && zero; ++m)
            zero = at(line, m) == 0.0;
        if (zero)
            return true;
    }
    return false;
}

CramerNumeratorsResult Failure()
{
    CramerNumeratorsResult result;
    result.numerators = MakeVector(0);
    result.numerators.push_back(OverflowSentinel);
    return result;
}

// Below order 4 there is nothing to share: one small determinant per column.
CramerNumeratorsResult SmallCramerNumerators(int order, const Matrix& m, const Vector& b,
                                             const CramerControl& control)
{
    // The status starts as Failed, so the early return for a failed or refused numerator needs no
    // assignment.
    CramerNumeratorsResult result;
    result.numerators = MakeVector(0);
    for (int j = 1; j <= order; ++j) {
        if (control.cancelled()) {
            result.status = CramerStatus::Cancelled;
            return result;
        }
        const double numerator = detail::SubsetDeterminant(order, WithColumnReplaced(order, m, b, j)).value;
        result.numerators.push_back(numerator);
        if (numerator == OverflowSentinel || !control.accepts(j, numerator))
            return result;
        // Order 3 reports 2, 3 and 4 of 4; step 1 stands for the shared minors, which do not exist
        // here.
        if (control.progress)
            control.progress(j + 1, order + 1);
    }
    result.status = CramerStatus::Ok;
    return result;
}

// Below order 4, and where the engine cannot run, D is computed on its own.
CramerNumeratorsResult GatedNumerators(int order, const Matrix& m, const Vector& b,
                                       const CramerControl& control, const DeterminantGate& gate)
{
    const DeterminantResult d = Determinant(order, m, control);
    // Must come before the gate: a cancelled D carries the value 0 and would pass for a singular
    // matrix.
    if (d.status == CramerStatus::Cancelled)
        return {CramerStatus::Cancelled, MakeVector(0), 0.0};
    // A failed D is not held back: the gate receives OverflowSentinel and decides on it.
    if (!gate(d.value))
        return {CramerStatus::Failed, MakeVector(0), d.value};
    CramerNumeratorsResult result = CramerNumerators(order, m, b, control);
    result.determinant = d.value;
    return result;
}

CramerNumeratorsResult Numerators(int order, const Matrix& m, const Vector& b, const CramerControl& control,
                                  const DeterminantGate* gate)
{
    const bool engine = order >= 4 && order <= MaxOrder && HoldsCramerSystem(order, m, b);
    // Comes before the order checks so that the gate also hears D for an order below 1 (0) or
    // above 25 (OverflowSentinel).
    if (gate != nullptr && !engine)
        return GatedNumerators(order, m, b, control, *gate);
    if (order < 1)
        return {CramerStatus::Ok, MakeVector(0)};
    if (order > MaxOrder || !HoldsCramerSystem(order, m, b))
        return Failure();
    if (order < 4)
        return SmallCramerNumerators(order, m, b, control);
    // The engine keeps minors of every order from 3 to order − 1; at order 25 that is about 50
    // million doubles, some 400 MB, so allocation can fail.
    try {
        return detail::SubsetCramerNumerators(order, m, b, control, gate);
    } catch (const std::bad_alloc&) {
        return Failure();
    }
}

} // namespace

double Determinant(int order, const Matrix& a)
{
    return Determinant(order, a, CramerControl{}).value;
}

DeterminantResult Determinant(int order, const Matrix& a, const CramerControl& control)
{
    if (order < 1)
        return {};
    if (order > MaxOrder || !HoldsBlock(a, order))
        return {CramerStatus::Failed, OverflowSentinel};
    // The engine does not look at control for orders up to 3, so this is their only cancellation
    // check.
    if (control.cancelled())
        return {CramerStatus::Cancelled, 0.0};
    try {
        return detail::SubsetDeterminant(order, a, control);
    } catch (const std::bad_alloc&) {
        return {CramerStatus::Failed, OverflowSentinel};
    }
}

Matrix WithColumnReplaced(int order, const Matrix& m, const Vector& b, int column)
{
    Matrix work(order, order);
    for (int r = 1; r <= order; ++r)
        for (int c = 1; c <= order; ++c)
            work(r, c) = c == column ? At(b, r) : m(r, c);
    return work;
}

bool HoldsCramerSystem(int order, const Matrix& m, const Vector& b)
{
    // Strictly greater because positions count from 1: order 3 needs a size of at least 4.
    return HoldsBlock(m, order) && b.size() > static_cast<std::size_t>(order);
}

bool SingularityPreTest(int order, const Matrix& a)
{
    if (order < 1)
        return true;
    if (!HoldsBlock(a, order))
        return false;
    const int n = order;
    if (n == 1 && a(1, 1) == 0.0)
        return true;
    const auto byRow = [&a](int line, int m) { return a(line, m); };
    const auto byColumn = [&a](int line, int m) { return a(m, line); };
    // The proportional scan would miss these: rows (1, 2) and (0, 0) stop it at the zero first
    // element.
    if (HasZeroLine(n, byRow) || HasZeroLine(n, byColumn))
        return true;
    switch (FindProportionalLines(n, byRow)) {
    case LineScan::Found:
        return true;
    case LineScan::Overflowed:
        return false;
    case LineScan::NoneFound:
        break;
    }
    return FindProportionalLines(n, byColumn) == LineScan::Found;
}

CramerNumeratorsResult CramerNumerators(int order, const Matrix& m, const Vector& b,
                                        const CramerControl& control)
{
    return Numerators(order, m, b, control, nullptr);
}

CramerNumeratorsResult CramerDeterminantAndNumerators(int order, const Matrix& m, const Vector& b,
                                                      const DeterminantGate& gate,
                                                      const CramerControl& control)
{
    return Numerators(order, m, b, control, &gate);
}

} // namespace tabulix

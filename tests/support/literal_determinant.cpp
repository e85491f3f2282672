// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/literal_determinant.h"

#include <array>
#include <cmath>

namespace tabulix::reference {
namespace {

// Evaluates determinants by expansion along the last row, with closed formulas ending the
// recursion, and builds Cramer's numerators from them. Expand takes anything callable as a(r, c),
// so the caller's Matrix and the Scratch minors go through the same code. Failure travels as a
// value: a product or sum that is not finite becomes OverflowSentinel, which each level hands up
// unchanged.
constexpr int MaxOrder = 25;

// A scratch minor on the stack, numbered from 1 like the matrix it comes from.
struct Scratch {
    // Row and column 0 stay unused, hence MaxOrder + 1. Nothing is initialised: a minor must be
    // filled up to its order before it is read.
    std::array<std::array<double, MaxOrder + 1>, MaxOrder + 1> m;
    double operator()(int r, int c) const
    {
        return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    double& at(int r, int c) { return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
};

// Every product and partial sum passes through the guard; one that is infinite or undefined
// fails the evaluation.
class Guard {
public:
    // The flag is never cleared, so a formula can run to its end and be checked once, in whatever
    // order its parts are evaluated.
    double operator()(double v)
    {
        m_failed = m_failed || !std::isfinite(v);
        return v;
    }
    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};

bool Failed(double v)
{
    return !std::isfinite(v);
}

template <class M> double Order2(const M& a)
{
    Guard g;
    const double d = g(g(a(2, 2) * a(1, 1)) - g(a(2, 1) * a(1, 2)));
    return g.failed() ? OverflowSentinel : d;
}

// The rule of Sarrus: P = a22·a11·a33 + a23·a12·a31 + a21·a13·a32,
// Q = a22·a13·a31 + a21·a12·a33 + a23·a11·a32, then P − Q.
template <class M> double Order3(const M& a)
{
    Guard g;
    // The grouping counts: 1e200 · 1e200 · 1e-200 fails at the first product, although the full
    // product would be finite.
    const auto product = [&](double x, double y, double z) { return g(g(x * y) * z); };
    double p = product(a(2, 2), a(1, 1), a(3, 3));
    p = g(p + product(a(2, 3), a(1, 2), a(3, 1)));
    p = g(p + product(a(2, 1), a(1, 3), a(3, 2)));
    double q = product(a(2, 2), a(1, 3), a(3, 1));
    q = g(q + product(a(2, 1), a(1, 2), a(3, 3)));
    q = g(q + product(a(2, 3), a(1, 1), a(3, 2)));
    const double d = g(p - q);
    return g.failed() ? OverflowSentinel : d;
}

template <class M> double Expand(int n, const M& a)
{
    if (n < 1)
        return 0.0;
    if (n == 1)
        return a(1, 1);
    if (n == 2)
        return Order2(a);
    if (n == 3)
        return Order3(a);
    if (n > MaxOrder)
        return OverflowSentinel;

    double sum = 0.0;
    // A zero entry skips its minor altogether, so an overflow inside that minor cannot fail the
    // result.
    if (a(n, n) != 0.0) {
        const double d = Expand(n - 1, a); // the leading block, without a copy
        if (d == OverflowSentinel)
            return OverflowSentinel;
        sum = d * a(n, n);
        if (Failed(sum))
            return OverflowSentinel;
    }
    Scratch minor;
    // The sign of column j is (−1)^(n+j): at n = 4, columns 3, 2, 1 take −, +, −. The flip sits in
    // the loop header so that a skipped zero entry still advances it.
    bool negative = true;
    for (int j = n - 1; j >= 1; --j, negative = !negative) {
        if (a(n, j) == 0.0)
            continue;
        // Leaves out column j by shifting the later ones left: with n = 4 and j = 2, columns 1, 3,
        // 4 become 1, 2, 3.
        for (int r = 1; r <= n - 1; ++r)
            for (int c = 1; c <= n - 1; ++c)
                minor.at(r, c) = c < j ? a(r, c) : a(r, c + 1);
        const double d = Expand(n - 1, minor);
        if (d == OverflowSentinel)
            return OverflowSentinel;
        const double term = d * a(n, j);
        if (Failed(term))
            return OverflowSentinel;
        sum = negative ? sum - term : sum + term;
        if (Failed(sum))
            return OverflowSentinel;
    }
    return sum;
}

} // namespace

double LiteralDeterminant(int order, const Matrix& a)
{
    return Expand(order, a);
}

CramerNumeratorsResult LiteralCramerNumerators(int order, const Matrix& m, const Vector& b)
{
    CramerNumeratorsResult result;
    // Element 0 is a placeholder, so the first push_back lands at index 1.
    result.numerators = MakeVector(0);
    for (int j = 1; j <= order; ++j) {
        Matrix work(order, order);
        for (int r = 1; r <= order; ++r)
            for (int c = 1; c <= order; ++c)
                work(r, c) = c == j ? b[static_cast<std::size_t>(r)] : m(r, c);
        const double numerator = LiteralDeterminant(order, work);
        // Stored before the test, so a failed result ends with the sentinel of the column that
        // failed.
        result.numerators.push_back(numerator);
        if (numerator == OverflowSentinel)
            return result;
    }
    result.status = CramerStatus::Ok;
    return result;
}

} // namespace tabulix::reference

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/leastsquares.h"

#include "core/fitquality.h"
#include "core/rounding.h"
#include "core/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tabulix {

namespace {

// Fits a linear model with intercept by least squares. Sums over the observations build the normal
// equations, Cramer's rule solves them, the coefficients yield fitted values, and those are
// compared with Y to measure the fit. No state is kept between calls, so the caller hands each
// result to the next step. Observations sit at positions 1…n, hence a vector needs more than n
// elements; for n below 1 the size test passes without looking at the vector.
bool HoldsObservations(const Vector& v, int n)
{
    return n < 1 || v.size() > static_cast<std::size_t>(n);
}

// Σ term(i) for i = 1…n, added in increasing i to a sum that starts at 0. Once a term or a
// partial sum leaves the finite range the sum stays non-finite, so one test at the end
// catches every overflow on the way.
template <typename Term> std::optional<double> FiniteSum(int n, Term term)
{
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        sum = sum + term(i);
    }
    if (!std::isfinite(sum)) {
        return std::nullopt;
    }
    return sum;
}

} // namespace

std::optional<NormalSystem> NormalEquations(int n, int m, const Vector& Y, const TermMatrix& T)
{
    // With n = 0 neither Y nor T is read, so their sizes do not matter and the sums are all 0.
    if (n < 0 || m < 0 || !HoldsObservations(Y, n) || (n > 0 && (T.rows() < n || T.cols() < m))) {
        return std::nullopt;
    }
    NormalSystem system{Matrix(m + 1, m + 1), MakeVector(m + 1)};
    Matrix& A = system.A;
    Vector& B = system.B;

    const auto sumY = FiniteSum(n, [&](int i) { return At(Y, i); });
    if (!sumY) {
        return std::nullopt;
    }
    B[1] = *sumY;
    for (int j = 1; j <= m; ++j) {
        const auto s = FiniteSum(n, [&](int i) { return At(Y, i) * T(i, j); });
        if (!s) {
            return std::nullopt;
        }
        At(B, j + 1) = *s;
    }

    // The intercept's term is 1 at every observation, so its sum of squares is n.
    A(1, 1) = n;
    for (int j = 1; j <= m; ++j) {
        const auto s = FiniteSum(n, [&](int i) { return T(i, j); });
        if (!s) {
            return std::nullopt;
        }
        A(1, j + 1) = *s;
        A(j + 1, 1) = *s;
    }
    for (int k = 1; k <= m; ++k) {
        // Starting at k computes each symmetric pair once: for m = 2 the sums fill A(2,2), A(2,3)
        // with its mirror A(3,2), then A(3,3).
        for (int l = k; l <= m; ++l) {
            const auto s = FiniteSum(n, [&](int i) { return T(i, k) * T(i, l); });
            if (!s) {
                return std::nullopt;
            }
            A(k + 1, l + 1) = *s;
            A(l + 1, k + 1) = *s;
        }
    }
    return system;
}

double CramerNumerator(int N, const Vector& B, const Matrix& A, int col)
{
    if (col < 1 || col > N || A.rows() < N || A.cols() < N || B.size() <= static_cast<std::size_t>(N)) {
        return OverflowSentinel;
    }
    const double d = Determinant(N, WithColumnReplaced(N, A, B, col));
    return std::isfinite(d) ? d : OverflowSentinel;
}

NormalSolution SolveNormalEquations(int m, const Matrix& A, const Vector& B, const CramerControl& control)
{
    if (m < 0)
        return {};
    return SolveByCramer(m + 1, A, B, control);
}

std::optional<Vector> FittedValues(int n, int m, const TermMatrix& T, const std::vector<double>& coefficients)
{
    // Coefficients start at position 0, so m + 1 elements are enough here.
    if (n < 0 || m < 0 || coefficients.size() <= static_cast<std::size_t>(m) ||
        (n > 0 && (T.rows() < n || T.cols() < m))) {
        return std::nullopt;
    }
    Vector fitted = MakeVector(n);
    for (int i = 1; i <= n; ++i) {
        double y = coefficients[0];
        for (int l = 1; l <= m; ++l) {
            y = T(i, l) * At(coefficients, l) + y;
        }
        // One test per observation suffices, since a non-finite partial sum cannot become finite
        // again.
        if (!std::isfinite(y)) {
            return std::nullopt;
        }
        At(fitted, i) = y;
    }
    return fitted;
}

FitFiguresResult FitFigures(int n, const Vector& Y, const Vector& Yfit, int k)
{
    const FitFiguresResult failed;
    // n < 1 needs its own test because HoldsObservations accepts it.
    if (n < 1 || !HoldsObservations(Y, n) || !HoldsObservations(Yfit, n)) {
        return failed;
    }
    const double mean = Mean(n, Y);
    if (mean == OverflowSentinel) {
        return failed;
    }
    const auto sse = FiniteSum(n, [&](int i) {
        const double d = At(Y, i) - At(Yfit, i);
        return d * d;
    });
    const auto sst = FiniteSum(n, [&](int i) {
        const double d = At(Y, i) - mean;
        return d * d;
    });
    if (!sse || !sst) {
        return failed;
    }
    double g = 0;
    if (*sst < -1E-300 || *sst > 1E-300) {
        // Y = 1, 2, 3 fitted as 1, 2, 4 has sse = 1 and sst = 2, so g = 0.5 and R = 0.7071067812.
        g = 1 - *sse / *sst;
    } else {
        // A constant Y: only a small residual still counts as some correlation.
        g = *sse < 1 ? 1 - *sse : 0;
    }
    // Must precede the clamp below, which would turn an overflowed quotient of −∞ into a plausible
    // 0.
    if (!std::isfinite(g)) {
        return failed;
    }
    // A fit worse than the mean has sse > sst; without the clamp the square root would be NaN.
    if (g < 0) {
        g = 0;
    }
    // Widened before subtracting so that n − k cannot overflow int; n = 3, k = 4 gives −2, raised
    // to 1.
    const long long df = std::max(1LL, static_cast<long long>(n) - k - 1);
    const double R = std::sqrt(g);
    const double S = std::sqrt(*sse / static_cast<double>(df));
    if (!std::isfinite(R) || !std::isfinite(S)) {
        return failed;
    }
    return {true, RoundHalfEven(R, 10), RoundHalfEven(S, 10)};
}

FitMeasures MeasureFit(int n, const Vector& Y, const Vector& Yfit, int k, double errorBaseline)
{
    const FitFiguresResult figures = FitFigures(n, Y, Yfit, k);
    return {figures.R, figures.S, RoundHalfEven(FitProbability(n, Y, Yfit, errorBaseline), 12)};
}

} // namespace tabulix

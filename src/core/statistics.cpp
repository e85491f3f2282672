// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/statistics.h"

#include <cmath>
#include <cstddef>

namespace tabulix {

namespace {

bool HoldsValues(const Vector& X, int n)
{
    return X.size() > static_cast<std::size_t>(n);
}

double FiniteOrSentinel(double v)
{
    return std::isfinite(v) ? v : OverflowSentinel;
}

// The deviation around Mean, whose result is used as it is: an overflowing sum makes the
// squares overflow as well, so the failure still shows.
double StdDev(int n, const Vector& X, bool sample)
{
    if (n < 1) {
        return 0;
    }
    if (!HoldsValues(X, n)) {
        return OverflowSentinel;
    }
    const double mean = Mean(n, X);
    double q = 0;
    for (int i = 1; i <= n; ++i) {
        const double d = At(X, i) - mean;
        q = d * d + q;
    }
    if (n > 1) {
        q = q / (sample ? n - 1 : n);
    }
    return FiniteOrSentinel(std::sqrt(q));
}

double CV(int n, const Vector& X, bool sample)
{
    if (n < 1) {
        return 0;
    }
    const double mean = Mean(n, X);
    if (mean == 0) {
        return OverflowSentinel;
    }
    const double s = StdDev(n, X, sample);
    // A failed mean or deviation would otherwise pass as a ratio (two failures give 1).
    if (mean == OverflowSentinel || s == OverflowSentinel) {
        return OverflowSentinel;
    }
    if (s == 0) {
        return 0;
    }
    return FiniteOrSentinel(s / mean);
}

// X[1], replaced in turn by every later value that replaces(value, kept) prefers.
template <class Replaces> double Extreme(int n, const Vector& X, Replaces replaces)
{
    if (n < 1) {
        return 0;
    }
    if (!HoldsValues(X, n)) {
        return OverflowSentinel;
    }
    double kept = X[1];
    for (int i = 2; i <= n; ++i) {
        if (replaces(At(X, i), kept)) {
            kept = At(X, i);
        }
    }
    return FiniteOrSentinel(kept);
}

} // namespace

double Sum(int n, const Vector& X)
{
    if (n < 1) {
        return 0;
    }
    if (!HoldsValues(X, n)) {
        return OverflowSentinel;
    }
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        sum = sum + At(X, i);
    }
    return FiniteOrSentinel(sum);
}

double Maximum(int n, const Vector& X)
{
    return Extreme(n, X, [](double v, double largest) { return largest < v; });
}

double Minimum(int n, const Vector& X)
{
    return Extreme(n, X, [](double v, double smallest) { return smallest > v; });
}

double Mean(int n, const Vector& X)
{
    if (n < 1) {
        return 0;
    }
    const double sum = Sum(n, X);
    if (sum == OverflowSentinel) {
        return OverflowSentinel;
    }
    return FiniteOrSentinel(sum / n);
}

double SampleStdDev(int n, const Vector& X)
{
    return StdDev(n, X, true);
}

double PopulationStdDev(int n, const Vector& X)
{
    return StdDev(n, X, false);
}

double SampleCV(int n, const Vector& X)
{
    return CV(n, X, true);
}

double PopulationCV(int n, const Vector& X)
{
    return CV(n, X, false);
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cramer.h"
#include "core/determinant.h"
#include "core/types.h"

#include <optional>
#include <vector>

namespace tabulix {

// n observations × m terms: T(i, j) is the value of term j at observation i (both from 1).
using TermMatrix = Matrix;

// The normal equations A·c = B of Y ≈ c0 + c1·T1 + … + cm·Tm, of order N = m + 1.
// Position 1 belongs to the intercept, position j + 1 to term j; A is symmetric.
struct NormalSystem {
    Matrix A; // (m+1) × (m+1)
    Vector B; // 1…m+1
};

// The sums of the normal equations, each added in increasing i from 0. nullopt when a sum
// overflows or is undefined, or when Y or T hold fewer than n observations (m terms).
std::optional<NormalSystem> NormalEquations(int n, int m, const Vector& Y, const TermMatrix& T);

// The determinant of A (N × N) with column col replaced by B, by the literal expansion;
// A and B are not changed. OverflowSentinel on any failure, also for col outside 1…N.
double CramerNumerator(int N, const Vector& B, const Matrix& A, int col);

// c0…cm at positions 0…m of coefficients (c0 the intercept).
using NormalSolution = CramerSolution;

// Cramer's rule on the normal equations of m terms (order m + 1); BadSize for m < 0.
NormalSolution SolveNormalEquations(int m, const Matrix& A, const Vector& B,
                                    const CramerControl& control = {});

// Ŷ(i) = c0, then Ŷ(i) = T(i, l)·cl + Ŷ(i) for l = 1…m; coefficients are c0…cm at 0…m.
// nullopt on an overflow or when the inputs hold too few values.
std::optional<Vector> FittedValues(int n, int m, const TermMatrix& T,
                                   const std::vector<double>& coefficients);

// R (multiple correlation, 0…1) and S (standard error of estimate, divisor n − k − 1, at
// least 1), both rounded half to even to 10 decimals. On failure ok is false, R = −2, S = 0.
struct FitFiguresResult {
    bool ok = false;
    double R = -2.0;
    double S = 0.0;
};
FitFiguresResult FitFigures(int n, const Vector& Y, const Vector& Yfit, int k);

// R and S as FitFigures gives them, its flag not consulted (a failed measurement shows
// R = −2, S = 0), and T: FitProbability of the fitted values with the error baseline,
// rounded half to even to 12 decimals.
struct FitMeasures {
    double R = -2.0;
    double S = 0.0;
    double T = 0.0;
};
FitMeasures MeasureFit(int n, const Vector& Y, const Vector& Yfit, int k, double errorBaseline);

} // namespace tabulix

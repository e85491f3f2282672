// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/curves.h"
#include "core/leastsquares.h"
#include "core/types.h"

#include <optional>
#include <vector>

namespace tabulix {

// The outcome of one one-variable fit: the parameters A, B, C, D of
// Y = A + [B·X] + C·u1(X) + [D·u2(X)] and the fit figures R, S, T.
// A failed fit has ok = false and R = −2, S = 0, T = 0; parameters set before the
// failure stay (a failure during the solve or earlier leaves A = B = C = D = 0).
// A fit can succeed with R = −2 when only its figures failed; usable() is the test that
// every caller applies before it shows or ranks a fit.
struct FitResult {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    double D = 0.0;
    double R = 0.0;
    double S = 0.0;
    double T = 0.0; // a share 0…1
    bool ok = false;

    bool usable() const { return ok && R != -2.0; }
};

// Figures of a curve whose parameters were set by hand. On failure ok is false,
// R = −2, S = 0 and T is 0: a caller that keeps its previous T ignores it then.
struct CurveMeasure {
    double R = -2.0;
    double S = 0.0;
    double T = 0.0;
    bool ok = false;
};

// One fit of catalogue function index to the points at positions 1…n of y and x, which are
// read and never changed. Without both vectors there are no points (n counts as 0).
struct CurveFitRequest {
    int index = 1;
    // Off adds the function's terms to the constant A only, On to the line A + B·X
    // (the constant and the straight line ignore it).
    LinearTerm linearTerm = LinearTerm::On;
    int n = 0;
    const Vector* y = nullptr;
    const Vector* x = nullptr;
    // Lets the two-branch functions put points below the reference level on the lower
    // branch −√x; the reference level is the mean of the first eight Y (callers pass the
    // points sorted by ascending X), or of all Y when n < 8.
    bool lowerBranch = true;
    double errorBaseline = 0.15; // the k % of T as a fraction
};

// What a fit worked with, kept so that a check of the fit need not form it again.
struct FitWorkings {
    // The term columns the fit solved with (see CurveFitTerms); none for the constant and
    // the line, or when the fit failed.
    std::optional<TermMatrix> terms;
    // For a function with two square-root branches that was fitted: whether some point's
    // fitted value lies on the lower branch −√, and then R with every point on +√, the
    // formula as printed. Both stay as they are when a point has no value.
    bool branchesMixed = false;
    double upperBranchR = -2.0;
};

// workings, when given, receives what the fit worked with.
FitResult FitCurveFunction(const CurveFitRequest& request, FitWorkings* workings = nullptr);

// The term columns FitCurveFunction solves for request: X for the straight line; [X,] u1
// [, u2] for the other functions. nullopt for the constant, a single point, or terms that
// cannot be formed.
std::optional<TermMatrix> CurveFitTerms(const CurveFitRequest& request);

// The term row of function index at x, in the order of its parameters (CurveParameterNames):
// 1 for A, [x for B], u1(x) for C, [u2(x) for D], with +√x for the functions with two
// branches (the formula as printed). nullopt outside the function's domain.
std::optional<std::vector<double>> CurveTermRow(int index, LinearTerm linearTerm, double x);

// Function 0, the constant A = mean of Y. R is 0.7 for data that vary and 1 for constant data.
FitResult FitHorizontalLine(int n, const Vector& y, double errorBaseline);

// Function 1, the closed-form straight line A + B·X. Fails when all X are equal.
FitResult FitStraightLine(int n, const Vector& y, const Vector& x, double errorBaseline);

// The figures of curve's function with the parameters A, B, C, D set by hand, for its points.
// curve.lowerBranch is not read: where a function has two branches, each point is measured
// against the value nearer to it.
struct CurveMeasureRequest {
    CurveFitRequest curve;
    double A = 0, B = 0, C = 0, D = 0;
};

// R, S, T of the curve as requested; fits nothing.
CurveMeasure MeasureCurveFunction(const CurveMeasureRequest& request);

} // namespace tabulix

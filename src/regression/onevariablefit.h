#pragma once

#include "core/types.h"

namespace tabulix {

// The outcome of one one-variable fit: the parameters A, B, C, D of
// Y = A + [B·X] + C·u1(X) + [D·u2(X)] and the fit figures R, S, T.
// A failed fit has Success = false and R = −2, S = 0, T = 0; parameters set before the
// failure stay (a failure during the solve or earlier leaves A = B = C = D = 0).
// A fit can succeed with R = −2 when only its figures failed; Usable() is the test that
// every caller applies before it shows or ranks a fit.
struct FitResult {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    double D = 0.0;
    double R = 0.0;
    double S = 0.0;
    double T = 0.0; // a share 0…1
    bool Success = false;

    bool Usable() const { return Success && R != -2.0; }
};

// Figures of a curve whose parameters were set by hand. On failure Success is false,
// R = −2, S = 0 and T is 0: a caller that keeps its previous T ignores it then.
struct CurveMeasure {
    double R = -2.0;
    double S = 0.0;
    double T = 0.0;
    bool Success = false;
};

// mode: 0 adds the function's terms to the constant A only, 1 to the line A + B·X
// (functions 0 and 1 ignore it). The points are read at positions 1…n of y and x and
// never changed. errorBaseline is the k% of T as a fraction (0.15 for 15 %).
// lowerBranch lets the square-root functions (10, 12…15) put points below the reference
// level on the lower branch −√x; the reference level is the mean of the first eight Y
// (callers pass the points sorted by ascending X), or of all Y when n < 8.
FitResult FitCurveFunction(int index, int mode, int n, const Vector& y, const Vector& x, bool lowerBranch,
                           double errorBaseline);

// Function 0, the constant A = mean of Y. R is 0.7 for data that vary and 1 for constant data.
FitResult FitHorizontalLine(int n, const Vector& y, double errorBaseline);

// Function 1, the closed-form straight line A + B·X. Fails when all X are equal.
FitResult FitStraightLine(int n, const Vector& y, const Vector& x, double errorBaseline);

// R, S, T of function index (in mode) with the given parameters; fits nothing.
CurveMeasure MeasureCurveFunction(int index, int mode, int n, const Vector& y, const Vector& x, double a,
                                  double b, double c, double d, double errorBaseline);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/leastsquares.h"
#include "core/referencefit.h"
#include "core/types.h"
#include "regression/onevariablefit.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tabulix {

// Below this many shared digits a fit's figures are not to be trusted: the reports print
// more digits than that, and a user reads them as exact.
inline constexpr double TrustedDigits = 6.0;

// A term column that reaches beyond ExtremeTermSize in magnitude while most of its values
// are ordinary (its median magnitude below OrdinaryTermSize): at a pole of tan or cot the
// term's value is the rounding error of the angle (tan 90° gives −2.6E+15, not infinity),
// and that one point decides the whole fit. The reference solve uses the same terms, so only
// this screen can tell.
inline constexpr double ExtremeTermSize = 1E+12;
inline constexpr double OrdinaryTermSize = 1E+6;
struct ExtremeTerm {
    int column = 0;      // 1…m
    int observation = 0; // 1…n
    double value = 0.0;
};
std::optional<ExtremeTerm> FindExtremeTerm(int n, int m, const TermMatrix& T);

// A fit's own figures held against a reference solve of the very same least-squares
// problem (see ReferenceLeastSquares). The check never changes the fit's figures.
struct AccuracyCheck {
    bool warns = false;
    std::optional<ExtremeTerm> extremeTerm; // warns, with no digit trusted
    bool ownFailed = false;                 // the fit's solve failed although the terms are independent
    double digits = MaxSharedDigits;        // shared by coefficients, R and S when both solved
    std::vector<double> coefficients;       // the reference c0…cm
    double R = -2.0;                        // its figures, by the fit's own definitions
    double S = 0.0;
};

// The linear models Y ≈ c0 + Σ cj·Tj of the multivariate and combined runs. ownCoefficients
// is null when the run's solve failed. nullopt: the reference could not be solved either
// (a non-finite value, too few observations).
// measuredDecimals: the decimals a run rounds its coefficients to before it measures R and
// S (the combined run's 13); the reference R and S are then measured the same way, while
// the coefficients are compared as solved.
std::optional<AccuracyCheck> CheckLinearFit(int n, int m, const Vector& Y, const TermMatrix& T,
                                            const std::vector<double>* ownCoefficients, double ownR,
                                            double ownS, std::optional<int> measuredDecimals = {});
// The same on a factorisation of exactly Y and T that the caller made, and the solution it
// refined (see ReviewLinearFit, which shares them with the statistics record).
std::optional<AccuracyCheck> CheckLinearFit(const ReferenceSolution& refined, int n, int m, const Vector& Y,
                                            const TermMatrix& T, const std::vector<double>* ownCoefficients,
                                            double ownR, double ownS,
                                            std::optional<int> measuredDecimals = {});

// A one-variable fit: the reference parameters in A, B, C, D order, and for the functions
// with two square-root branches, whether the points were fitted on different branches.
struct CurveFitCheck {
    AccuracyCheck accuracy;
    std::array<double, 4> parameters{}; // A, B, C, D of the reference solve
    bool branchesMixed = false;         // some point's fitted value is on the lower branch −√
    double printedR = -2.0;             // R of the formula as printed, every point on +√
};

// nullopt for a fit that solves nothing (the constant, a single point) or whose terms
// cannot be formed; otherwise what the check found for fit, the result of FitCurveFunction
// for request.
// Screen: when the unrefined reference solve already shares ScreeningDigits with every
// coefficient, two independent methods agree far beyond what the check asks, and the
// refinement and the reference R and S (which follow from those coefficients by the fit's
// own evaluation) are left out; the check then reports the fit's own R and S. The ranking report
// screens its 28 fits so that the check costs little; a single fit is checked in full.
enum class CheckDepth { Full, Screen };
inline constexpr double ScreeningDigits = 9.0;
// workings: what the fit worked with, when the caller kept it (FitCurveFunction gives it);
// the check then takes the term columns and the branches from there.
std::optional<CurveFitCheck> CheckCurveFit(const CurveFitRequest& request, const FitResult& fit,
                                           CheckDepth depth = CheckDepth::Full,
                                           const FitWorkings* workings = nullptr);
// The same on a factorisation of the fit's own term columns that the caller made (see
// ReviewCurveFit). solution, when given, receives the reference solution the check ended
// with: the refined one, or at Screen depth the plain solve when that settled the check
// (a backward-stable solve that agreed with the fit's own to ScreeningDigits).
std::optional<CurveFitCheck> CheckCurveFit(const ReferenceSolver& solver, const TermMatrix& terms,
                                           const CurveFitRequest& request, const FitResult& fit,
                                           CheckDepth depth, const FitWorkings* workings,
                                           std::optional<ReferenceSolution>* solution);

// Whether a one-variable check has anything to tell the user.
inline bool Tells(const CurveFitCheck& check)
{
    return check.accuracy.warns || check.branchesMixed;
}

// The parameters a fit of function index solves for, in the order of its term columns:
// "A", then "B" with the linear term (always for the straight line), then the function's
// own letters.
QStringList CurveParameterNames(int index, LinearTerm linearTerm);

// The texts the windows and tabulix-cli show. letters names the coefficients in order
// (e.g. "ABCD", or the multivariate columns' names), the same count as the coefficients.
QString AccuracyWarningLine(const AccuracyCheck& check);
// "name = value" for every reference coefficient, then R and S; names beyond those given
// are c0, c1, ….
QStringList ReferenceFigures(const AccuracyCheck& check, const QStringList& names);
// What the reference figures are, as a heading before them.
QString ReferenceFiguresHeading();
QString ReferenceFiguresText(const AccuracyCheck& check, const QStringList& names);
QString BranchNoteText(const CurveFitCheck& check, double shownR);

// What a window's accuracy strip says (empty: the strip stays hidden) and what its copy
// button puts on the clipboard (the reference figures, one a line).
struct AccuracyNotice {
    QString text;
    QString referenceFigures;
};
AccuracyNotice LinearFitNotice(const std::optional<AccuracyCheck>& check, const QStringList& names);
AccuracyNotice CurveFitNotice(const std::optional<CurveFitCheck>& check, const QStringList& names,
                              double shownR);

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/leastsquares.h"
#include "core/types.h"

#include <memory>
#include <optional>
#include <vector>

namespace tabulix {

// The least-squares problem of the normal equations, solved a second time by Householder QR
// with column pivoting on the columns scaled to unit length. The normal equations square the
// condition number of the term matrix and Cramer's rule adds no pivoting, so on
// ill-conditioned terms (a degree-5 polynomial, predictors that move together) the
// program's own figures can keep no correct digit; this solve keeps about as many as the
// data allow, and says whether the terms are independent at all.
struct ReferenceSolution {
    bool solved = false; // false: too few observations or a value that is not finite
    bool fullRank = false;
    int rank = 0;                     // of the n × (m + 1) matrix [1, T]
    std::vector<double> coefficients; // c0…cm at positions 0…m
};
ReferenceSolution ReferenceLeastSquares(int n, int m, const Vector& Y, const TermMatrix& T);

// The spread of a reference solution, for standard errors and leverages. The covariance
// factor is kept in the scaled form the factorisation gives, so that columns near the ends
// of the double range (1E+300) neither overflow nor underflow:
//   ((X^T X)^-1)(i, j) = factor(i, j) / (norms[i] * norms[j])   for X = [1, T],
// positions 0…m (0 the intercept), factor row-major (m + 1) × (m + 1).
struct ReferenceSpread {
    long double rss = 0.0L;        // Σ residual², from the extended-precision residuals
    std::vector<double> residuals; // y(i) − [1, T](i)·c at positions 0…n − 1, summed in extended precision
    std::vector<double> leverages; // the diagonal of the hat matrix X (X^T X)^-1 X^T, 0…n − 1
    std::vector<double> factor;    // empty when [1, T] is not of full rank
    std::vector<double> norms;     // the length of each column of [1, T]
    int rank = 0;
};

// The same on one factorisation, for a caller that first looks at the plain solve and
// refines only when it needs to. refined() adds one step of iterative refinement, with the
// residual summed in the x87 extended format (11 bits wider than a double) and the
// correction solved on the same factors: it brings a solution with a small residual to the
// last digits a double holds, at a fraction of the cost of factoring in extended precision.
// Y and T must outlive the solver.
class ReferenceSolver {
public:
    ReferenceSolver(int n, int m, const Vector& Y, const TermMatrix& T);
    ~ReferenceSolver();
    ReferenceSolver(const ReferenceSolver&) = delete;
    ReferenceSolver& operator=(const ReferenceSolver&) = delete;

    ReferenceSolution solve() const;
    // start: what solve() gave, when the caller has it already.
    ReferenceSolution refined(const ReferenceSolution* start = nullptr) const;
    // The root-mean-square size of each column of [1, T], as ColumnScales gives it.
    std::vector<double> columnScales() const;

    // What the statistics of the fit take from the factorisation (see ReferenceSpread);
    // coefficients as solve() or refined() gave them. Nothing when the solver has no
    // factors or the coefficients are not of this problem. Without perPoint the residuals
    // and leverages are left empty (rss is there).
    std::optional<ReferenceSpread> spread(const ReferenceSolution& solution, bool perPoint = true) const;

private:
    struct Factors;
    std::unique_ptr<Factors> m_factors; // none: too few observations or a value not finite
};

// The root-mean-square size of every column of [1, T] (1 for the intercept): what a
// coefficient is multiplied by, so that |cj|·scale(j) is its share of the fitted values.
std::vector<double> ColumnScales(int n, int m, const TermMatrix& T);

// Decimal digits shared by a figure and its reference: −log10(|figure − reference| / scale)
// with scale = max(|reference|, floor), between 0 and MaxSharedDigits.
inline constexpr double MaxSharedDigits = 16.0;
double SharedDigits(double figure, double reference, double floor);

struct FitFiguresToCheck {
    std::vector<double> coefficients; // c0…cm
    double R = 0.0;
    double S = 0.0;
};

// The fewest digits that any coefficient, R or S keeps. A coefficient near zero (its share
// of the fitted values, |c|·scale, below a millionth of the largest share) is measured
// against the scale of the others: its own size is rounding noise of the solve.
double DigitsOfAgreement(const FitFiguresToCheck& figures, const FitFiguresToCheck& reference,
                         const std::vector<double>& columnScales, double yScale);

} // namespace tabulix

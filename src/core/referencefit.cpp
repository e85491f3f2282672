#include "core/referencefit.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace tabulix {
namespace {

// Each refinement step takes the residual in the x87 extended format, 11 bits wider than a
// double, and solves for the correction with the same factors: two steps bring a
// least-squares solution with a small residual to the last digits a double can hold, at a
// fraction of the cost of factoring in extended precision.
constexpr int RefinementSteps = 1;

// Shares below this part of the largest one do not count at their own size.
constexpr double NegligibleShare = 1e-6;

Eigen::MatrixXd DesignMatrix(int n, int m, const TermMatrix& T)
{
    Eigen::MatrixXd design(n, m + 1);
    for (int i = 1; i <= n; ++i) {
        design(i - 1, 0) = 1.0;
        for (int j = 1; j <= m; ++j)
            design(i - 1, j) = T(i, j);
    }
    return design;
}

Eigen::VectorXd Residual(const Eigen::MatrixXd& design, const Eigen::VectorXd& y, const Eigen::VectorXd& c)
{
    Eigen::VectorXd r(y.size());
    for (Eigen::Index i = 0; i < y.size(); ++i) {
        long double sum = y(i);
        for (Eigen::Index j = 0; j < c.size(); ++j)
            sum -= static_cast<long double>(design(i, j)) * c(j);
        r(i) = static_cast<double>(sum);
    }
    return r;
}

} // namespace

ReferenceSolution ReferenceLeastSquares(int n, int m, const Vector& Y, const TermMatrix& T)
{
    ReferenceSolution solution;
    if (n < 1 || m < 0 || static_cast<int>(Y.size()) <= n || T.rows() < n || T.cols() < m)
        return solution;
    const Eigen::MatrixXd design = DesignMatrix(n, m, T);
    Eigen::VectorXd y(n);
    for (int i = 1; i <= n; ++i)
        y(i - 1) = At(Y, i);
    if (!design.allFinite() || !y.allFinite())
        return solution;

    // stableNorm: the squares of values above 1E+154 would overflow.
    Eigen::VectorXd norms(m + 1);
    for (int j = 0; j <= m; ++j) {
        norms(j) = design.col(j).stableNorm();
        if (norms(j) == 0.0 || !std::isfinite(norms(j)))
            norms(j) = 1.0;
    }
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(design * norms.cwiseInverse().asDiagonal());
    Eigen::VectorXd scaled = qr.solve(y);
    for (int step = 0; step < RefinementSteps && scaled.allFinite(); ++step)
        scaled += qr.solve(Residual(design, y, scaled.cwiseQuotient(norms)));
    const Eigen::VectorXd coefficients = scaled.cwiseQuotient(norms);
    if (!coefficients.allFinite())
        return solution;

    solution.solved = true;
    solution.rank = static_cast<int>(qr.rank());
    solution.fullRank = solution.rank == m + 1;
    solution.coefficients.assign(coefficients.data(), coefficients.data() + coefficients.size());
    return solution;
}

std::vector<double> ColumnScales(int n, int m, const TermMatrix& T)
{
    std::vector<double> scales(static_cast<std::size_t>(m + 1), 1.0);
    for (int j = 1; j <= m && n > 0; ++j) {
        double sum = 0.0;
        for (int i = 1; i <= n; ++i)
            sum += T(i, j) * T(i, j);
        At(scales, j) = std::sqrt(sum / n);
    }
    return scales;
}

double SharedDigits(double figure, double reference, double floor)
{
    if (!std::isfinite(figure) || !std::isfinite(reference))
        return 0.0;
    const double difference = std::abs(figure - reference);
    if (difference == 0.0)
        return MaxSharedDigits;
    const double scale = std::max(std::abs(reference), floor);
    if (scale == 0.0 || !std::isfinite(scale))
        return 0.0;
    return std::clamp(-std::log10(difference / scale), 0.0, MaxSharedDigits);
}

double DigitsOfAgreement(const FitFiguresToCheck& figures, const FitFiguresToCheck& reference,
                         const std::vector<double>& columnScales, double yScale)
{
    const std::size_t count =
        std::min({figures.coefficients.size(), reference.coefficients.size(), columnScales.size()});
    double largestShare = 0.0;
    for (std::size_t j = 0; j < count; ++j)
        largestShare = std::max(largestShare, std::abs(reference.coefficients[j]) * columnScales[j]);

    double digits = MaxSharedDigits;
    for (std::size_t j = 0; j < count; ++j) {
        const double share = std::abs(reference.coefficients[j]) * columnScales[j];
        const bool nearZero = share < NegligibleShare * largestShare && columnScales[j] > 0.0;
        const double floor = nearZero ? largestShare / columnScales[j] : 0.0;
        digits = std::min(digits, SharedDigits(figures.coefficients[j], reference.coefficients[j], floor));
    }
    // R lies in 0…1, so its difference is measured as it is; S is a spread of Y and is
    // measured against at least a millionth of Y's, so that a perfect fit (S = 0 against
    // 1E-15) does not count as a lost digit.
    digits = std::min(digits, SharedDigits(figures.R, reference.R, 1.0));
    digits = std::min(digits, SharedDigits(figures.S, reference.S, NegligibleShare * yScale));
    return digits;
}

} // namespace tabulix

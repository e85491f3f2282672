// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/referencefit.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tabulix {
namespace {

// Shares below this part of the largest one do not count at their own size.
constexpr double NegligibleShare = 1e-6;

} // namespace

struct ReferenceSolver::Factors {
    int n = 0;
    int m = 0;
    const Vector& Y;
    const TermMatrix& T;
    Eigen::VectorXd y;
    Eigen::VectorXd norms;
    Eigen::MatrixXd design; // [1, T] in unit columns, then overwritten by its factors
    Eigen::ColPivHouseholderQR<Eigen::Ref<Eigen::MatrixXd>> qr;

    Factors(int rows, int terms, const Vector& values, const TermMatrix& columns)
        : n(rows), m(terms), Y(values), T(columns), y(rows), norms(terms + 1), design(unitDesign()),
          qr(design)
    {
    }

    // Fills y and norms on the way. Columns of unit length: the rank decision then weighs
    // every term alike. A value that is not finite needs no test of its own: it makes the
    // solution undefined, and solution() refuses that.
    Eigen::MatrixXd unitDesign()
    {
        Eigen::MatrixXd columns(n, m + 1);
        columns.col(0).setOnes();
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= m; ++j)
                columns(i - 1, j) = T(i, j);
            y(i - 1) = At(Y, i);
        }
        for (int j = 0; j <= m; ++j) {
            double norm = columns.col(j).norm();
            if (!std::isfinite(norm))
                norm = columns.col(j).stableNorm(); // squares above 1E+154 overflow
            if (norm == 0.0 || !std::isfinite(norm))
                norm = 1.0;
            norms(j) = norm;
            columns.col(j) /= norm;
        }
        return columns;
    }

    // y − [1, T]·c with the sum taken in extended precision, on the columns as given (the
    // scaled ones are rounded).
    Eigen::VectorXd residual(const Eigen::VectorXd& c) const
    {
        Eigen::VectorXd r(n);
        for (int i = 1; i <= n; ++i) {
            long double sum = static_cast<long double>(At(Y, i)) - c(0);
            for (int j = 1; j <= m; ++j)
                sum -= static_cast<long double>(T(i, j)) * c(j);
            r(i - 1) = static_cast<double>(sum);
        }
        return r;
    }

    // Σ (y − [1, T]·c)², each residual summed in extended precision; residuals, when given,
    // receives them (n values).
    long double squaredResiduals(const Eigen::Ref<const Eigen::VectorXd>& c, double* residuals) const
    {
        long double squares = 0.0L;
        for (int i = 1; i <= n; ++i) {
            long double sum = static_cast<long double>(At(Y, i)) - c(0);
            for (int j = 1; j <= m; ++j)
                sum -= static_cast<long double>(T(i, j)) * c(j);
            squares += sum * sum;
            if (residuals)
                residuals[i - 1] = static_cast<double>(sum);
        }
        return squares;
    }

    ReferenceSolution solution(const Eigen::VectorXd& scaled) const
    {
        ReferenceSolution result;
        const Eigen::VectorXd coefficients = scaled.cwiseQuotient(norms);
        if (!coefficients.allFinite())
            return result;
        result.solved = true;
        result.rank = static_cast<int>(qr.rank());
        result.fullRank = result.rank == m + 1;
        result.coefficients.assign(coefficients.data(), coefficients.data() + coefficients.size());
        return result;
    }
};

ReferenceSolver::ReferenceSolver(int n, int m, const Vector& Y, const TermMatrix& T)
{
    if (n < 1 || m < 0 || static_cast<int>(Y.size()) <= n || T.rows() < n || T.cols() < m)
        return;
    m_factors = std::make_unique<Factors>(n, m, Y, T);
}

ReferenceSolver::~ReferenceSolver() = default;

ReferenceSolution ReferenceSolver::solve() const
{
    if (!m_factors)
        return {};
    return m_factors->solution(m_factors->qr.solve(m_factors->y));
}

std::vector<double> ReferenceSolver::columnScales() const
{
    std::vector<double> scales;
    if (m_factors) {
        const double root = std::sqrt(static_cast<double>(m_factors->n));
        for (Eigen::Index j = 0; j < m_factors->norms.size(); ++j)
            scales.push_back(m_factors->norms(j) / root);
    }
    return scales;
}

ReferenceSolution ReferenceSolver::refined(const ReferenceSolution* start) const
{
    if (!m_factors)
        return {};
    // Always refined from the coefficients as solve() gives them: a caller who had them
    // already then gets the very figures of one who had not, to the last bit.
    const ReferenceSolution first = start && start->solved ? *start : solve();
    if (!first.solved)
        return first;
    const Eigen::Map<const Eigen::VectorXd> coefficients(
        first.coefficients.data(), static_cast<Eigen::Index>(first.coefficients.size()));
    const Eigen::VectorXd scaled =
        coefficients.cwiseProduct(m_factors->norms) + m_factors->qr.solve(m_factors->residual(coefficients));
    return m_factors->solution(scaled);
}

std::optional<ReferenceSpread> ReferenceSolver::spread(const ReferenceSolution& solution, bool perPoint) const
{
    if (!m_factors || !solution.solved ||
        solution.coefficients.size() != static_cast<std::size_t>(m_factors->m + 1))
        return std::nullopt;
    const Factors& f = *m_factors;
    const Eigen::Index p = f.m + 1;
    const auto rank = static_cast<Eigen::Index>(f.qr.rank());
    ReferenceSpread spread;
    spread.rank = static_cast<int>(rank);
    spread.norms.assign(f.norms.data(), f.norms.data() + p);
    const Eigen::Map<const Eigen::VectorXd> c(solution.coefficients.data(), p);
    if (perPoint)
        spread.residuals.resize(static_cast<std::size_t>(f.n));
    spread.rss = f.squaredResiduals(c, perPoint ? spread.residuals.data() : nullptr);

    if (rank == p) {
        // A·P = Q·R on the unit columns, so (AᵀA)⁻¹ = P·R⁻¹·R⁻ᵀ·Pᵀ, and the rows of
        // Q = A·P·R⁻¹ give the leverages h(i) = |row i of Q|².
        const Eigen::MatrixXd upper = f.qr.matrixR().topLeftCorner(p, p).triangularView<Eigen::Upper>();
        const Eigen::MatrixXd inverse =
            upper.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(p, p));
        const Eigen::MatrixXd unpermuted =
            f.qr.colsPermutation() * (inverse * inverse.transpose()) * f.qr.colsPermutation().transpose();
        spread.factor.resize(static_cast<std::size_t>(p * p));
        for (Eigen::Index i = 0; i < p; ++i)
            for (Eigen::Index j = 0; j < p; ++j)
                spread.factor[static_cast<std::size_t>(i * p + j)] = unpermuted(i, j);
        if (!perPoint)
            return spread;
        const auto& permutation = f.qr.colsPermutation().indices();
        std::vector<double> row(static_cast<std::size_t>(p));
        spread.leverages.resize(static_cast<std::size_t>(f.n));
        for (int i = 1; i <= f.n; ++i) {
            for (Eigen::Index k = 0; k < p; ++k) {
                const Eigen::Index column = permutation(k);
                row[static_cast<std::size_t>(k)] =
                    (column == 0 ? 1.0 : f.T(i, static_cast<int>(column))) / f.norms(column);
            }
            double leverage = 0.0;
            for (Eigen::Index j = 0; j < p; ++j) {
                double q = 0.0; // Q(i, j): R⁻¹ is upper triangular
                for (Eigen::Index k = 0; k <= j; ++k)
                    q += row[static_cast<std::size_t>(k)] * inverse(k, j);
                leverage += q * q;
            }
            spread.leverages[static_cast<std::size_t>(i - 1)] = leverage;
        }
    } else if (perPoint) {
        // Without R⁻¹: h(i) from the first rank columns of Q itself.
        const Eigen::Index columns = std::min<Eigen::Index>(rank, f.n);
        Eigen::MatrixXd thinQ = Eigen::MatrixXd::Identity(f.n, columns);
        thinQ.applyOnTheLeft(f.qr.householderQ());
        const Eigen::VectorXd leverages = thinQ.rowwise().squaredNorm();
        spread.leverages.assign(leverages.data(), leverages.data() + leverages.size());
    }
    return spread;
}

ReferenceSolution ReferenceLeastSquares(int n, int m, const Vector& Y, const TermMatrix& T)
{
    return ReferenceSolver(n, m, Y, T).refined();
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

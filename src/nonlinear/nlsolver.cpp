// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/nlsolver.h"

#include <QCoreApplication>

#include <Eigen/SVD>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace tabulix {

namespace {

// A trial point where the model cannot be evaluated gets this residual at such points: its
// sum of squares exceeds any the solver has accepted, so the step is rejected.
constexpr double RejectedResidual = 1e100;
constexpr double StepTolerance = 1e-14;
// GSL's gradient test compares with max(½‖f‖², 1): absolute for small residuals, so a small
// scale of y would pass it at once. Only an exactly zero gradient counts; the relative tests
// below judge the rest.
constexpr double GradientTolerance = 0.0;
constexpr int IterationsPerRun = 1000;
// A run whose sum of squares falls by less than this share over so many iterations has
// stalled (a parameter running off to infinity, a flat valley): it stops there.
constexpr int StallWindow = 50;
constexpr double StallShare = 1e-6;
constexpr int MaxRestarts = 2;
// ε^(1/5): the step of the five-point differences that balances truncation and rounding.
constexpr double DifferenceStep = 7.4e-4;
constexpr double RankTolerance = 1e-11;
// When a point counts as a minimum though the trust region could not say so: the
// Gauss–Newton step from it is below 1E-5 of the parameters' standard errors (Bates and
// Watts' relative offset, as R's nls tests it), or below 1E-10 of the parameters.
constexpr double OffsetTolerance = 1e-5;
constexpr double RelativeStepTolerance = 1e-10;
constexpr int PolishSteps = 10;
// A start on a bound (where the transformation has no slope) moves this share of the
// range (or of 1) inside.
constexpr double BoundNudge = 1e-6;
constexpr double AtBoundTolerance = 1e-10;

void SwitchOffGslAbort()
{
    // GSL aborts the program on an error unless told otherwise; every call here checks its status.
    static std::once_flag once;
    std::call_once(once, [] { gsl_set_error_handler_off(); });
}

bool AllFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::size_t Index(int row, int columns, int column)
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(column);
}

// θ as a function of the fitted u, for one parameter.
class BoundMap {
public:
    explicit BoundMap(const ParameterBound& bound) : m_low(bound.low), m_high(bound.high) {}

    bool bounded() const { return m_low || m_high; }
    bool contains(double theta) const { return (!m_low || theta >= *m_low) && (!m_high || theta <= *m_high); }
    double theta(double u) const
    {
        if (m_low && m_high)
            return *m_low + (*m_high - *m_low) * (1.0 + std::sin(u)) / 2.0;
        if (m_low)
            return *m_low - 1.0 + std::sqrt(u * u + 1.0);
        if (m_high)
            return *m_high + 1.0 - std::sqrt(u * u + 1.0);
        return u;
    }
    double slope(double u) const
    {
        if (m_low && m_high)
            return (*m_high - *m_low) * std::cos(u) / 2.0;
        if (m_low)
            return u / std::sqrt(u * u + 1.0);
        if (m_high)
            return -u / std::sqrt(u * u + 1.0);
        return 1.0;
    }
    // The u of a θ within the bounds, moved off a bound first.
    double u(double theta) const
    {
        if (m_low && m_high) {
            const double range = *m_high - *m_low;
            const double inside =
                std::clamp(theta, *m_low + BoundNudge * range, *m_high - BoundNudge * range);
            return std::asin(std::clamp(2.0 * (inside - *m_low) / range - 1.0, -1.0, 1.0));
        }
        if (m_low) {
            const double d = std::max(theta - *m_low, BoundNudge) + 1.0;
            return std::sqrt(d * d - 1.0);
        }
        if (m_high) {
            const double d = std::max(*m_high - theta, BoundNudge) + 1.0;
            return std::sqrt(d * d - 1.0);
        }
        return theta;
    }
    bool onBound(double theta) const
    {
        const double scale = m_low && m_high ? *m_high - *m_low : 1.0;
        return (m_low && theta - *m_low <= AtBoundTolerance * scale) ||
               (m_high && *m_high - theta <= AtBoundTolerance * scale);
    }

private:
    std::optional<double> m_low;
    std::optional<double> m_high;
};

enum class Accuracy { Iteration, Final };

// The least-squares problem in the fitted variables u of the free parameters: residuals
// √wᵢ·(f(xᵢ) − yᵢ) and their Jacobian, for GSL and for the final steps.
class Problem {
public:
    Problem(const NonlinearFitRequest& request, std::vector<double> sqrtWeights)
        : m_request(request), m_n(request.model.pointCount),
          m_p(static_cast<int>(request.model.parameterNames.size())), m_sqrtWeights(std::move(sqrtWeights))
    {
        for (int j = 0; j < m_p; ++j) {
            const bool fixed = j < static_cast<int>(request.fixed.size()) && request.fixed[j];
            if (!fixed)
                m_free.push_back(j);
            m_maps.emplace_back(j < static_cast<int>(request.bounds.size()) ? request.bounds[j]
                                                                            : ParameterBound{});
        }
        m_values.resize(m_n);
        if (request.model.jacobian)
            m_fullJacobian.resize(Index(m_n, m_p, 0));
    }

    int n() const { return m_n; }
    int q() const { return static_cast<int>(m_free.size()); }
    const std::vector<int>& free() const { return m_free; }
    const BoundMap& map(int j) const { return m_maps[j]; }
    double sqrtWeight(int i) const { return m_sqrtWeights[i]; }
    bool cancelled() const { return m_request.cancel && m_request.cancel->load(std::memory_order_relaxed); }

    std::vector<double> uOf(const std::vector<double>& theta) const
    {
        std::vector<double> u;
        for (int j : m_free)
            u.push_back(m_maps[j].u(theta[j]));
        return u;
    }
    std::vector<double> thetaOf(const std::vector<double>& u) const
    {
        std::vector<double> theta = m_request.start;
        for (int k = 0; k < q(); ++k)
            theta[m_free[k]] = m_maps[m_free[k]].theta(u[k]);
        return theta;
    }

    // f(xᵢ; θ) into values; whether every one is finite.
    bool evaluate(const std::vector<double>& theta, std::vector<double>& values) const
    {
        m_request.model.values(theta.data(), values.data());
        return AllFinite(values);
    }

    // √wᵢ·(f(xᵢ) − yᵢ), RejectedResidual where f(xᵢ) is not finite.
    void residuals(const std::vector<double>& values, double* r, std::size_t stride) const
    {
        for (int i = 0; i < m_n; ++i) {
            const double v = values[i];
            r[i * stride] = std::isfinite(v) ? m_sqrtWeights[i] * (v - m_request.y[i]) : RejectedResidual;
        }
    }

    // ∂f(xᵢ)/∂θ of the free parameters (n × q, row-major, unweighted) at θ, whose values are
    // given; entries that cannot be formed are 0.
    void jacobian(const std::vector<double>& theta, const std::vector<double>& values, Accuracy accuracy,
                  std::vector<double>& J)
    {
        J.assign(Index(m_n, q(), 0), 0.0);
        if (m_request.model.jacobian) {
            m_request.model.jacobian(theta.data(), m_fullJacobian.data());
            for (int i = 0; i < m_n; ++i)
                for (int k = 0; k < q(); ++k) {
                    const double d = m_fullJacobian[Index(i, m_p, m_free[k])];
                    J[Index(i, q(), k)] = std::isfinite(d) ? d : 0.0;
                }
            return;
        }
        for (int k = 0; k < q(); ++k) {
            const double scale = stepScale(theta[m_free[k]]);
            fivePointColumn(theta, values, k, scale, J);
            if (accuracy == Accuracy::Final) {
                const double length = modelLength(values, J, k);
                if (length < scale / 2.0)
                    fivePointColumn(theta, values, k, length, J);
            }
        }
    }

    // The Jacobian of the residuals with respect to u (n × q, row-major).
    void weightedJacobian(const std::vector<double>& u, const std::vector<double>& theta,
                          const std::vector<double>& values, Accuracy accuracy, std::vector<double>& Ju)
    {
        jacobian(theta, values, accuracy, Ju);
        for (int i = 0; i < m_n; ++i)
            for (int k = 0; k < q(); ++k)
                Ju[Index(i, q(), k)] *= m_sqrtWeights[i] * m_maps[m_free[k]].slope(u[k]);
    }

    // GSL's callbacks.
    static int Residuals(const gsl_vector* u, void* self, gsl_vector* f)
    {
        auto& problem = *static_cast<Problem*>(self);
        if (problem.cancelled())
            return GSL_EBADFUNC;
        const std::vector<double> theta = problem.thetaOf(Copy(u));
        problem.m_request.model.values(theta.data(), problem.m_values.data());
        problem.residuals(problem.m_values, f->data, f->stride);
        return GSL_SUCCESS;
    }
    static int Jacobian(const gsl_vector* u, void* self, gsl_matrix* Ju)
    {
        auto& problem = *static_cast<Problem*>(self);
        if (problem.cancelled())
            return GSL_EBADFUNC;
        const std::vector<double> uu = Copy(u);
        const std::vector<double> theta = problem.thetaOf(uu);
        if (!problem.m_request.model.jacobian) // the differences fall back on the values
            problem.m_request.model.values(theta.data(), problem.m_values.data());
        problem.weightedJacobian(uu, theta, problem.m_values, Accuracy::Iteration, problem.m_J);
        for (int i = 0; i < problem.m_n; ++i)
            for (int k = 0; k < problem.q(); ++k)
                gsl_matrix_set(Ju, i, k, problem.m_J[Index(i, problem.q(), k)]);
        return GSL_SUCCESS;
    }

private:
    static std::vector<double> Copy(const gsl_vector* v)
    {
        std::vector<double> copy(v->size);
        for (std::size_t k = 0; k < v->size; ++k)
            copy[k] = gsl_vector_get(v, k);
        return copy;
    }

    double stepScale(double theta) const { return theta != 0.0 ? std::fabs(theta) : 1.0; }

    // Column k by central differences over five points where the model can be evaluated
    // there, else over three, else on one side.
    void fivePointColumn(const std::vector<double>& theta, const std::vector<double>& values, int k,
                         double scale, std::vector<double>& J)
    {
        const int j = m_free[k];
        const double base = theta[j];
        std::vector<double> shiftedTheta = theta;
        const double offsets[] = {-2, -1, 1, 2};
        double steps[4];
        m_shifted.resize(Index(4, m_n, 0));
        for (int s = 0; s < 4; ++s) {
            shiftedTheta[j] = base + offsets[s] * DifferenceStep * scale;
            steps[s] = shiftedTheta[j] - base; // the step as it is represented
            m_request.model.values(shiftedTheta.data(), m_shifted.data() + Index(s, m_n, 0));
        }
        for (int i = 0; i < m_n; ++i) {
            const double fm2 = m_shifted[i], fm1 = m_shifted[Index(1, m_n, i)],
                         fp1 = m_shifted[Index(2, m_n, i)], fp2 = m_shifted[Index(3, m_n, i)], f0 = values[i];
            double d = 0.0;
            if (std::isfinite(fm2) && std::isfinite(fm1) && std::isfinite(fp1) && std::isfinite(fp2))
                d = (fm2 - 8.0 * fm1 + 8.0 * fp1 - fp2) / (12.0 * steps[2]);
            else if (std::isfinite(fm1) && std::isfinite(fp1))
                d = (fp1 - fm1) / (steps[2] - steps[1]);
            else if (std::isfinite(fp1) && std::isfinite(f0))
                d = (fp1 - f0) / steps[2];
            else if (std::isfinite(fm1) && std::isfinite(f0))
                d = (f0 - fm1) / -steps[1];
            J[Index(i, q(), k)] = std::isfinite(d) ? d : 0.0;
        }
    }

    // The length over which the model changes by its own size when parameter k moves:
    // max |f| / max |∂f/∂θ|. A location (the centre of a peak far from 0) or a rate times a
    // large x changes the model over far less than |θ|, and the five-point formula's error
    // grows with (h / that length)⁴.
    double modelLength(const std::vector<double>& values, const std::vector<double>& J, int k) const
    {
        double size = 0.0, slope = 0.0;
        for (int i = 0; i < m_n; ++i) {
            size = std::max(size, std::fabs(values[i]));
            slope = std::max(slope, std::fabs(J[Index(i, q(), k)]));
        }
        return slope > 0.0 && size > 0.0 ? size / slope : std::numeric_limits<double>::infinity();
    }

    const NonlinearFitRequest& m_request;
    const int m_n;
    const int m_p;
    std::vector<double> m_sqrtWeights;
    std::vector<int> m_free;
    std::vector<BoundMap> m_maps;
    std::vector<double> m_values;
    std::vector<double> m_shifted;
    std::vector<double> m_fullJacobian;
    std::vector<double> m_J;
};

// The Gauss–Newton view of a point u: its sum of squares, the Gauss–Newton step from it (by
// the singular value decomposition of the column-scaled Jacobian) and how large that step is.
struct GaussNewton {
    double rss = std::numeric_limits<double>::infinity();
    std::vector<double> step; // empty when the point cannot be evaluated
    double relativeOffset = std::numeric_limits<double>::infinity();
    double relativeStep = std::numeric_limits<double>::infinity();

    bool fullRank = false;

    bool stationary() const
    {
        return fullRank && (relativeOffset <= OffsetTolerance || relativeStep <= RelativeStepTolerance);
    }
};

GaussNewton GaussNewtonAt(Problem& problem, const std::vector<double>& u)
{
    GaussNewton result;
    const int n = problem.n();
    const int q = problem.q();
    const std::vector<double> theta = problem.thetaOf(u);
    std::vector<double> values(n);
    if (!problem.evaluate(theta, values))
        return result;
    std::vector<double> rv(n), Ju;
    problem.residuals(values, rv.data(), 1);
    problem.weightedJacobian(u, theta, values, Accuracy::Final, Ju);
    Eigen::MatrixXd A(n, q);
    Eigen::VectorXd r(n);
    result.rss = 0.0;
    for (int i = 0; i < n; ++i) {
        r(i) = rv[i];
        result.rss += r(i) * r(i);
        for (int k = 0; k < q; ++k)
            A(i, k) = Ju[Index(i, q, k)];
    }
    Eigen::VectorXd norms(q);
    for (int k = 0; k < q; ++k) {
        norms(k) = A.col(k).norm();
        if (norms(k) > 0.0)
            A.col(k) /= norms(k);
    }
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(A, Eigen::ComputeThinU | Eigen::ComputeThinV);
    const Eigen::VectorXd& sigma = svd.singularValues();
    const Eigen::VectorXd projected = svd.matrixU().transpose() * r;
    Eigen::VectorXd step = Eigen::VectorXd::Zero(q);
    result.fullRank = true;
    for (int s = 0; s < q; ++s) {
        if (sigma(s) > RankTolerance * sigma(0))
            step -= svd.matrixV().col(s) * (projected(s) / sigma(s));
        else
            result.fullRank = false;
    }
    result.step.resize(q);
    result.relativeStep = 0.0;
    for (int k = 0; k < q; ++k) {
        result.step[k] = norms(k) > 0.0 ? step(k) / norms(k) : 0.0;
        const double size = std::fabs(problem.thetaOf(u)[problem.free()[k]]);
        result.relativeStep =
            std::max(result.relativeStep, std::fabs(result.step[k]) / std::max(size, 1e-300));
    }
    const double residualPart = result.rss - projected.squaredNorm();
    if (n > q && residualPart > 0.0)
        result.relativeOffset = std::sqrt(projected.squaredNorm() / q) / std::sqrt(residualPart / (n - q));
    return result;
}

// Gauss–Newton steps with the accurate Jacobian while they shrink and do not raise the sum of
// squares beyond its rounding: near a minimum the trust region may stop a little short of it
// (its model of the sum is no better than the rounding there, and its Jacobian no better
// than the five-point differences).
void Polish(Problem& problem, std::vector<double>& u, double& rss)
{
    GaussNewton here = GaussNewtonAt(problem, u);
    double lastStep = std::numeric_limits<double>::infinity();
    for (int step = 0; step < PolishSteps && !here.step.empty(); ++step) {
        std::vector<double> next = u;
        for (int k = 0; k < problem.q(); ++k)
            next[k] += here.step[k];
        const GaussNewton there = GaussNewtonAt(problem, next);
        const bool shrinking = here.relativeStep < lastStep;
        if (there.step.empty() || !shrinking || !(there.rss <= here.rss * (1.0 + 1e-13)))
            return;
        lastStep = here.relativeStep;
        u = next;
        rss = there.rss;
        here = there;
    }
}

struct RunOutcome {
    std::vector<double> u;
    double rss = std::numeric_limits<double>::infinity();
    bool converged = false;
    bool cancelled = false;
    QString reason;
};

double SumOfSquares(const gsl_vector* f)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < f->size; ++i)
        sum += gsl_vector_get(f, i) * gsl_vector_get(f, i);
    return sum;
}

enum class Scaling { More, Levenberg };

class Solver {
public:
    Solver(Problem& problem, const NonlinearFitRequest& request, Scaling scaling, int& iterations)
        : m_problem(problem), m_request(request), m_iterations(iterations)
    {
        gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
        parameters.trs = gsl_multifit_nlinear_trs_lmaccel;
        parameters.scale =
            scaling == Scaling::More ? gsl_multifit_nlinear_scale_more : gsl_multifit_nlinear_scale_levenberg;
        parameters.solver = gsl_multifit_nlinear_solver_qr;
        m_workspace =
            gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, problem.n(), problem.q());
        m_fdf.f = &Problem::Residuals;
        m_fdf.df = &Problem::Jacobian;
        m_fdf.fvv = nullptr; // geodesic acceleration from finite differences of the Jacobian
        m_fdf.n = problem.n();
        m_fdf.p = problem.q();
        m_fdf.params = &problem;
    }
    ~Solver() { gsl_multifit_nlinear_free(m_workspace); }
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // One run, and restarts from its best point while it stops short and still gains.
    RunOutcome chain(std::vector<double> u, int& runs)
    {
        RunOutcome best;
        for (int restart = 0; restart <= MaxRestarts; ++restart) {
            RunOutcome outcome = run(u);
            ++runs;
            const bool gained = outcome.rss < best.rss;
            if (gained || best.u.empty() || outcome.cancelled)
                best = gained || best.u.empty() ? outcome
                                                : RunOutcome{best.u, best.rss, false, true, outcome.reason};
            if (outcome.cancelled || outcome.converged || !gained)
                break;
            u = outcome.u;
        }
        return best;
    }

private:
    RunOutcome run(const std::vector<double>& u0)
    {
        RunOutcome outcome;
        gsl_vector_const_view start = gsl_vector_const_view_array(u0.data(), u0.size());
        if (gsl_multifit_nlinear_init(&start.vector, &m_fdf, m_workspace) != GSL_SUCCESS) {
            outcome.cancelled = m_problem.cancelled();
            outcome.reason = QCoreApplication::translate("NonlinearFit", "计算被取消。");
            outcome.u = u0;
            return outcome;
        }
        keep(outcome);
        double windowStart = outcome.rss;
        for (int iteration = 0; iteration < IterationsPerRun; ++iteration) {
            const int status = gsl_multifit_nlinear_iterate(m_workspace);
            if (m_problem.cancelled()) {
                outcome.cancelled = true;
                outcome.reason = QCoreApplication::translate("NonlinearFit", "计算被取消。");
                return outcome;
            }
            if (status == GSL_ENOPROG) {
                outcome.reason =
                    QCoreApplication::translate("NonlinearFit", "找不到能再减小残差平方和的步长。");
                return outcome;
            }
            if (status != GSL_SUCCESS) {
                outcome.reason = QCoreApplication::translate("NonlinearFit", "求解器出错：%1。")
                                     .arg(QString::fromLatin1(gsl_strerror(status)));
                return outcome;
            }
            ++m_iterations;
            keep(outcome);
            if (m_request.progress)
                m_request.progress(m_iterations, outcome.rss);
            if ((iteration + 1) % StallWindow == 0) {
                if (!(outcome.rss < windowStart * (1.0 - StallShare))) {
                    outcome.reason =
                        QCoreApplication::translate("NonlinearFit", "残差平方和在 %1 次迭代中几乎不再减小。")
                            .arg(StallWindow);
                    return outcome;
                }
                windowStart = outcome.rss;
            }
            int info = 0;
            if (gsl_multifit_nlinear_test(StepTolerance, GradientTolerance, 0.0, &info, m_workspace) ==
                GSL_SUCCESS) {
                outcome.converged = true;
                outcome.reason =
                    info == 1 ? QCoreApplication::translate("NonlinearFit", "参数的变化已小于其 1E-14。")
                              : QCoreApplication::translate("NonlinearFit", "残差平方和的梯度已为零。");
                return outcome;
            }
        }
        outcome.reason =
            QCoreApplication::translate("NonlinearFit", "迭代 %1 次仍未收敛。").arg(IterationsPerRun);
        return outcome;
    }

    void keep(RunOutcome& outcome)
    {
        const gsl_vector* x = gsl_multifit_nlinear_position(m_workspace);
        outcome.u.assign(x->data, x->data + x->size);
        outcome.rss = SumOfSquares(gsl_multifit_nlinear_residual(m_workspace));
    }

    Problem& m_problem;
    const NonlinearFitRequest& m_request;
    int& m_iterations;
    gsl_multifit_nlinear_workspace* m_workspace = nullptr;
    gsl_multifit_nlinear_fdf m_fdf{};
};

// The k-th point of the Halton sequence in base b, in [0, 1).
double Halton(int k, int base)
{
    double f = 1.0, r = 0.0;
    for (int i = k; i > 0; i /= base) {
        f /= base;
        r += f * (i % base);
    }
    return r;
}

constexpr int Primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53};

std::vector<std::vector<double>> Starts(const NonlinearFitRequest& request)
{
    std::vector<std::vector<double>> starts = {request.start};
    if (request.startRanges.size() != request.start.size())
        return starts;
    for (int k = 1; k <= request.startCount; ++k) {
        std::vector<double> start = request.start;
        for (std::size_t j = 0; j < start.size(); ++j) {
            const bool fixed = j < request.fixed.size() && request.fixed[j];
            const StartRange& range = request.startRanges[j];
            if (!fixed)
                start[j] = range.low + (range.high - range.low) * Halton(k, Primes[j % std::size(Primes)]);
        }
        starts.push_back(std::move(start));
    }
    return starts;
}

std::optional<UserMessage> CheckRequest(const NonlinearFitRequest& request, int q)
{
    const int n = request.model.pointCount;
    const int p = static_cast<int>(request.model.parameterNames.size());
    if (static_cast<int>(request.y.size()) != n || static_cast<int>(request.start.size()) != p || p == 0 ||
        !request.model.values)
        return ProgramMessage(QCoreApplication::translate("NonlinearFit", "拟合的输入不完整。"));
    if (q == 0)
        return ProgramMessage(
            QCoreApplication::translate("NonlinearFit", "所有参数都已固定，没有要拟合的参数。"));
    if (n < q)
        return ProgramMessage(QCoreApplication::translate(
                                  "NonlinearFit", "数据点（%1 个）少于要拟合的参数（%2 个），不能拟合。")
                                  .arg(n)
                                  .arg(q));
    if (!AllFinite(request.y) || !AllFinite(request.start))
        return ProgramMessage(QCoreApplication::translate("NonlinearFit", "数据或初值中有不是有限数的值。"));
    for (int j = 0; j < p && j < static_cast<int>(request.bounds.size()); ++j) {
        const ParameterBound& b = request.bounds[j];
        const QString& name = request.model.parameterNames[j];
        if ((b.low && !std::isfinite(*b.low)) || (b.high && !std::isfinite(*b.high)) ||
            (b.low && b.high && !(*b.low < *b.high)))
            return ProgramMessage(
                QCoreApplication::translate("NonlinearFit", "参数 %1 的范围不对：下限应小于上限。")
                    .arg(name));
        if (!BoundMap(b).contains(request.start[j]))
            return ProgramMessage(
                QCoreApplication::translate("NonlinearFit", "参数 %1 的初值不在它的范围内。").arg(name));
    }
    return std::nullopt;
}

// √wᵢ, or nullopt with the reason when a weight cannot be formed.
std::optional<std::vector<double>> SquareRootWeights(const NonlinearFitRequest& request, QString& why)
{
    const int n = request.model.pointCount;
    std::vector<double> root(n, 1.0);
    for (int i = 0; i < n; ++i) {
        double w = 1.0;
        if (request.weights == WeightMode::Sigma) {
            const double s = i < static_cast<int>(request.sigma.size()) ? request.sigma[i] : 0.0;
            w = 1.0 / (s * s);
            if (!(s > 0.0) || !std::isfinite(w) || w == 0.0) {
                why = QCoreApplication::translate("NonlinearFit",
                                                  "第 %1 个点的 σ 不是可用的正数，不能按 1/σ² 加权。")
                          .arg(i + 1);
                return std::nullopt;
            }
        } else if (request.weights == WeightMode::InverseY) {
            w = 1.0 / request.y[i];
            if (!(request.y[i] > 0.0) || !std::isfinite(w)) {
                why =
                    QCoreApplication::translate("NonlinearFit", "第 %1 个点的 Y 不是正数，不能按 1/Y 加权。")
                        .arg(i + 1);
                return std::nullopt;
            }
        }
        root[i] = std::sqrt(w);
    }
    return root;
}

// The first points (at most five) where values are not finite, "3、7".
QString FailedPoints(const std::vector<double>& values)
{
    QStringList points;
    for (std::size_t i = 0; i < values.size() && points.size() < 5; ++i)
        if (!std::isfinite(values[i]))
            points.append(QString::number(i + 1));
    return points.join(QCoreApplication::translate("NonlinearFit", "、", "between the items of a list"));
}

// The statistics part of the result: the Jacobian at the solution, its rank, the parameters
// it does not determine, and the covariance factor.
void Analyse(Problem& problem, const QStringList& names, NonlinearFit& fit)
{
    const int n = problem.n();
    const int q = problem.q();
    std::vector<double> J;
    problem.jacobian(fit.values, fit.fitted, Accuracy::Final, J);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < q; ++k)
            J[Index(i, q, k)] *= problem.sqrtWeight(i);
    fit.freeIndices = problem.free();

    Eigen::MatrixXd scaled(n, q);
    Eigen::VectorXd norms(q);
    for (int k = 0; k < q; ++k) {
        double norm = 0.0;
        for (int i = 0; i < n; ++i)
            norm = std::hypot(norm, J[Index(i, q, k)]);
        norms(k) = norm;
        for (int i = 0; i < n; ++i)
            scaled(i, k) = norm > 0.0 ? J[Index(i, q, k)] / norm : 0.0;
    }
    fit.jacobian = std::move(J);
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(scaled, Eigen::ComputeThinV);
    const Eigen::VectorXd& sigma = svd.singularValues();
    const Eigen::MatrixXd& V = svd.matrixV();
    const double largest = sigma.size() > 0 ? sigma(0) : 0.0;
    fit.rank = 0;
    for (int k = 0; k < sigma.size(); ++k)
        if (sigma(k) > RankTolerance * largest)
            ++fit.rank;
    if (fit.rank < q) {
        // A parameter is undetermined when it takes part in a direction the data do not see.
        for (int k = 0; k < q; ++k) {
            double share = 0.0;
            for (int s = fit.rank; s < q; ++s)
                share = std::max(share, std::fabs(V(k, s)));
            if (share > 0.1 || norms(k) == 0.0)
                fit.undetermined.append(names[problem.free()[k]]);
        }
        return;
    }
    fit.covarianceFactor.assign(Index(q, q, 0), 0.0);
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b) {
            double sum = 0.0;
            for (int s = 0; s < q; ++s)
                sum += V(a, s) * V(b, s) / (sigma(s) * sigma(s));
            fit.covarianceFactor[Index(a, q, b)] = sum / (norms(a) * norms(b));
        }
}

QString StationaryReason(const GaussNewton& last)
{
    if (last.relativeOffset <= OffsetTolerance)
        return QCoreApplication::translate("NonlinearFit",
                                           "再走一步高斯-牛顿步也不足参数标准误差的十万分之一。");
    return QCoreApplication::translate("NonlinearFit", "再走一步高斯-牛顿步也不足参数的 1E-10。");
}

// A minimum on a bound, where the transformation has no slope: the point counts as converged
// when the parameters off their bounds are stationary with those on a bound held there.
void ConvergedAtBounds(const NonlinearFitRequest& request, const Problem& problem, RunOutcome& best)
{
    const std::vector<double> theta = problem.thetaOf(best.u);
    NonlinearFitRequest held = request;
    held.start = theta;
    held.fixed.resize(theta.size(), false);
    QStringList onBound;
    for (int j : problem.free())
        if (problem.map(j).bounded() && problem.map(j).onBound(theta[static_cast<std::size_t>(j)])) {
            held.fixed[static_cast<std::size_t>(j)] = true;
            onBound << request.model.parameterNames[j];
        }
    if (onBound.isEmpty())
        return;
    std::vector<double> sqrtWeights(static_cast<std::size_t>(problem.n()));
    for (int i = 0; i < problem.n(); ++i)
        sqrtWeights[static_cast<std::size_t>(i)] = problem.sqrtWeight(i);
    Problem rest(held, sqrtWeights);
    if (rest.q() > 0 && !GaussNewtonAt(rest, rest.uOf(theta)).stationary())
        return;
    best.converged = true;
    best.reason = QCoreApplication::translate("NonlinearFit", "已在范围边界上取到最小：%1 停在边界上。")
                      .arg(onBound.join(
                          QCoreApplication::translate("NonlinearFit", "、", "between the items of a list")));
}

} // namespace

NonlinearFit FitNonlinear(const NonlinearFitRequest& request)
{
    SwitchOffGslAbort();
    NonlinearFit fit;
    const QStringList& names = request.model.parameterNames;
    int q = 0;
    for (int j = 0; j < names.size(); ++j)
        q += j < static_cast<int>(request.fixed.size()) && request.fixed[j] ? 0 : 1;
    if (const std::optional<UserMessage> message = CheckRequest(request, q)) {
        fit.message = message;
        return fit;
    }
    QString why;
    const std::optional<std::vector<double>> sqrtWeights = SquareRootWeights(request, why);
    if (!sqrtWeights) {
        fit.message = ProgramMessage(why);
        return fit;
    }

    Problem problem(request, *sqrtWeights);
    std::vector<double> values(request.model.pointCount);
    Solver more(problem, request, Scaling::More, fit.iterations);
    Solver levenberg(problem, request, Scaling::Levenberg, fit.iterations);
    RunOutcome best;
    bool startEvaluated = false;
    for (const std::vector<double>& start : Starts(request)) {
        if (!problem.evaluate(start, values))
            continue;
        startEvaluated = true;
        const std::vector<double> u0 = problem.uOf(start);
        RunOutcome outcome = more.chain(u0, fit.runs);
        // Moré's scaling can stall far from a minimum on a badly scaled start; the same start
        // then runs once more with the plain (Levenberg) scaling, and the better point counts.
        if (!outcome.cancelled && !outcome.converged && !GaussNewtonAt(problem, outcome.u).stationary()) {
            RunOutcome other = levenberg.chain(u0, fit.runs);
            if (other.rss < outcome.rss || other.cancelled)
                outcome = other.rss < outcome.rss
                              ? other
                              : RunOutcome{outcome.u, outcome.rss, false, true, other.reason};
        }
        if (best.u.empty() || outcome.rss < best.rss || (outcome.rss == best.rss && outcome.converged))
            best = outcome;
        if (outcome.cancelled) {
            best.cancelled = true;
            best.reason = outcome.reason;
            break;
        }
    }
    if (!startEvaluated) {
        problem.evaluate(request.start, values);
        fit.message =
            ProgramMessage(QCoreApplication::translate(
                               "NonlinearFit",
                               "模型在初值处不能在第 %1 个点求值（溢出、除以零或超出定义域），请换一组初值。")
                               .arg(FailedPoints(values)));
        return fit;
    }

    if (best.cancelled) {
        fit.status = NonlinearStatus::Cancelled;
    } else {
        Polish(problem, best.u, best.rss);
        const GaussNewton last = GaussNewtonAt(problem, best.u);
        if (!best.converged && last.stationary()) {
            best.converged = true;
            best.reason = StationaryReason(last);
        }
        if (!best.converged)
            ConvergedAtBounds(request, problem, best);
        if (best.converged && !last.fullRank) {
            best.converged = false;
            best.reason = QCoreApplication::translate(
                "NonlinearFit", "雅可比矩阵奇异：极小点不唯一，有的参数不能由数据确定。");
        }
        fit.status = best.converged ? NonlinearStatus::Converged : NonlinearStatus::NotConverged;
    }
    fit.reason = best.reason;
    fit.values = problem.thetaOf(best.u);
    fit.fixed.assign(names.size(), false);
    fit.atBound.assign(names.size(), false);
    for (int j = 0; j < names.size(); ++j) {
        fit.fixed[j] = j < static_cast<int>(request.fixed.size()) && request.fixed[j];
        fit.atBound[j] = problem.map(j).bounded() && problem.map(j).onBound(fit.values[j]);
    }
    fit.fitted.resize(request.model.pointCount);
    problem.evaluate(fit.values, fit.fitted);
    fit.weights.resize(request.model.pointCount);
    fit.rss = 0.0;
    for (int i = 0; i < request.model.pointCount; ++i) {
        fit.weights[i] = problem.sqrtWeight(i) * problem.sqrtWeight(i);
        const double r = problem.sqrtWeight(i) * (request.y[i] - fit.fitted[i]);
        fit.rss += r * r;
    }
    Analyse(problem, names, fit);
    return fit;
}

std::vector<double> ModelJacobian(const NonlinearModel& model, const std::vector<double>& theta,
                                  const std::vector<bool>& fixed)
{
    NonlinearFitRequest request;
    request.model = model;
    request.y.assign(static_cast<std::size_t>(model.pointCount), 0.0);
    request.start = theta;
    request.fixed = fixed;
    Problem problem(request, std::vector<double>(request.y.size(), 1.0));
    std::vector<double> values(request.y.size());
    problem.evaluate(theta, values);
    std::vector<double> J;
    problem.jacobian(theta, values, Accuracy::Final, J);
    return J;
}

} // namespace tabulix

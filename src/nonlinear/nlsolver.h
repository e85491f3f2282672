// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Weighted nonlinear least squares: minimises Σ wᵢ·(yᵢ − f(xᵢ; θ))² over the free parameters
// θ with the GNU Scientific Library's trust-region Levenberg–Marquardt method with geodesic
// acceleration and Moré's scaling (gsl_multifit_nlinear).
//
// How a fit runs (the same for every model and every data set):
// - Derivatives: the model's own where it has them; otherwise central differences over
//   five points (θ ± h, θ ± 2h, h = 7.4E-4·|θ|, or 7.4E-4 for θ = 0), falling back to three
//   points or one side where the model cannot be evaluated. For the last steps and the
//   statistics the step is taken over the model's own length in that parameter (max |f| /
//   max |∂f/∂θ|) where that is shorter than |θ|: a peak's centre far from 0 moves the model
//   over its width, not over |θ|.
// - Bounds: a parameter with both bounds is fitted as u with θ = low + (high − low)·(1 +
//   sin u)/2; with a lower bound only θ = low − 1 + √(u² + 1); with an upper bound only
//   θ = high + 1 − √(u² + 1). The statistics are those of θ at the solution.
// - An evaluation that gives a value that is not finite at some point (an overflow, a
//   division by zero, a logarithm of a negative number) rejects that trial step: the
//   solver shrinks its step and tries again. The start must evaluate everywhere.
// - A run stops when the step changes no free parameter by more than 1E-14 of its size (or
//   the gradient is exactly 0), when no step lowers the sum of squares, when 50 iterations
//   lower it by less than 1E-6 of it, or after 1000 iterations. A run that stops short is
//   run again from its best point, at most twice, while that gains; a start on which Moré's
//   scaling stalls far from a minimum runs once more with Levenberg's scaling.
// - The best point is then polished by Gauss–Newton steps with the accurate derivatives
//   while they shrink, and it counts as converged when the step test held, or when one
//   more Gauss–Newton step would move the parameters by less than 1E-5 of their standard
//   errors (Bates and Watts' relative offset, as R's nls tests it) or by less than 1E-10 of
//   their values; with a Jacobian of full rank; or, on a bound, when the other parameters
//   are stationary. Otherwise it is the best point found, marked as not converged, with
//   the reason.
// - Several starts: with ranges, the given start and startCount further starts spread over
//   the ranges (a Halton sequence, the same every time) are fitted; the lowest sum of
//   squares wins.
// - Statistics: the Jacobian at the solution, its columns scaled to unit length, is
//   decomposed by the singular value decomposition. Where it is singular (a singular value
//   below 1E-11 of the largest), the parameters the data do not determine are named and the
//   covariance is not formed.

#include "core/usermessage.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace tabulix {

// A model of n observations. values(θ, v) writes f(xᵢ; θ) for i = 0…n − 1; a value that is
// not finite marks a point where the model cannot be evaluated. jacobian(θ, J), when given,
// writes ∂f(xᵢ)/∂θⱼ at J[i·p + j] for every parameter j (fixed ones included).
struct NonlinearModel {
    QStringList parameterNames;
    int pointCount = 0;
    std::function<void(const double* theta, double* values)> values;
    std::function<void(const double* theta, double* jacobian)> jacobian;
};

// The weights of the sum of squares.
enum class WeightMode {
    None,     // every wᵢ = 1
    Sigma,    // wᵢ = 1/σᵢ², σ known from a column: the covariance is not rescaled
    InverseY, // wᵢ = 1/yᵢ (counts): yᵢ > 0 required
};

struct ParameterBound {
    std::optional<double> low;
    std::optional<double> high;
};

struct StartRange {
    double low = 0.0;
    double high = 0.0;
};

struct NonlinearFitRequest {
    NonlinearModel model;
    std::vector<double> y; // n observations
    WeightMode weights = WeightMode::None;
    std::vector<double> sigma;           // n of them for WeightMode::Sigma
    std::vector<double> start;           // one per parameter; fixed parameters keep theirs
    std::vector<bool> fixed;             // empty: every parameter is free
    std::vector<ParameterBound> bounds;  // empty: none
    std::vector<StartRange> startRanges; // empty: the start alone
    int startCount = 0;                  // further starts over the ranges
    const std::atomic<bool>* cancel = nullptr;
    // After every iteration: its number (from 1, counted over all runs) and the sum of squares.
    std::function<void(int iteration, double rss)> progress;
};

enum class NonlinearStatus {
    Converged,
    NotConverged, // the best point found; reason says why the solver stopped
    Cancelled,    // the best point found before the cancel
    Failed,       // nothing was fitted; message says why
};

struct NonlinearFit {
    NonlinearStatus status = NonlinearStatus::Failed;
    QString reason; // how the solver stopped, for the user
    std::optional<UserMessage> message;
    int iterations = 0;
    int runs = 0; // solver runs: starts and restarts

    std::vector<double> values; // every parameter, fixed ones included
    std::vector<bool> fixed;
    std::vector<bool> atBound; // the value lies on (or within 1E-10 of the range of) a bound
    double rss = 0.0;          // Σ wᵢ·(yᵢ − f(xᵢ))²
    std::vector<double> fitted;
    std::vector<double> weights; // wᵢ (all 1 without weights)

    // Of the free parameters, in order: the Jacobian rows √wᵢ·∂f(xᵢ)/∂θ (n × q, row-major)
    // and the covariance factor (JᵀWJ)⁻¹ (q × q), empty when singular.
    std::vector<int> freeIndices;
    std::vector<double> jacobian;
    std::vector<double> covarianceFactor;
    int rank = 0;
    QStringList undetermined; // names of the parameters the data do not determine

    bool hasValues() const { return !values.empty() && status != NonlinearStatus::Failed; }
};

NonlinearFit FitNonlinear(const NonlinearFitRequest& request);

// ∂f(xᵢ)/∂θ of the parameters not fixed (n × q, row-major) at θ, as the statistics of a fit
// take them: the model's own derivatives, else differences over the model's length scale.
std::vector<double> ModelJacobian(const NonlinearModel& model, const std::vector<double>& theta,
                                  const std::vector<bool>& fixed);

} // namespace tabulix

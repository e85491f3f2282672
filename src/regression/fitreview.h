// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program adds to a least-squares fit beside its specified figures: the accuracy
// check (the fit's own figures against a stable reference solve) and the statistics record,
// both from one QR factorisation of the very term matrix and Y the fit used. Neither changes
// the fit's own figures.

#include "core/leastsquares.h"
#include "core/types.h"
#include "regression/fitaccuracy.h"
#include "regression/fitstatistics.h"
#include "regression/onevariablefit.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tabulix {

struct ReviewedLinearFit {
    std::optional<AccuracyCheck> accuracy; // as CheckLinearFit gives it
    FitStatistics statistics;              // no band: a model of several columns has no single X
};

// The linear models Y ≈ c0 + Σ cj·Tj of the multivariate and combined runs; the arguments
// after names as for CheckLinearFit. names: c0…cm.
ReviewedLinearFit ReviewLinearFit(int n, int m, const Vector& Y, const TermMatrix& T,
                                  const QStringList& names, const std::vector<double>* ownCoefficients,
                                  double ownR, double ownS, std::optional<int> measuredDecimals = {});

struct ReviewedCurveFit {
    std::optional<CurveFitCheck> accuracy; // as CheckCurveFit gives it
    // The record of the formula as the reports print it, with the band of the fitted curve;
    // at Screen depth on the check's plain reference solve where that settled the check.
    // For the functions with two branches that is Y = A [+ B·X] + C·√X [+ D·u2(X)] with
    // every point on +√X: where the fit put points on −√X, the record's parameters are the
    // printed formula's own least-squares solution and differ from those shown; its notes say
    // so. The constant A and a single point have a record too.
    FitStatistics statistics;
};

// fit: FitCurveFunction's result for request; workings: what it worked with, when kept.
ReviewedCurveFit ReviewCurveFit(const CurveFitRequest& request, const FitResult& fit,
                                CheckDepth depth = CheckDepth::Full, const FitWorkings* workings = nullptr,
                                StatisticsDetail detail = StatisticsDetail::Full);

// The curve Y = Σ θj·rowj(x) of function index with the parameters θ in the order of
// CurveParameterNames, and its gradient: the term row (see CurveTermRow).
ModelAtX CurveModel(int index, LinearTerm linearTerm, std::vector<double> parameters);

} // namespace tabulix

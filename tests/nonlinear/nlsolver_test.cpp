// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/formulamodel.h"
#include "nonlinear/nlsolver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

// y = a·e^(−k·x) with a = 5, k = 0.5 exactly, on x = 0, 0.5, …, 10.
struct Decay {
    std::vector<std::vector<double>> x{{}};
    std::vector<double> y;
    Decay()
    {
        for (int i = 0; i <= 20; ++i) {
            x[0].push_back(0.5 * i);
            y.push_back(5.0 * std::exp(-0.5 * 0.5 * i));
        }
    }
};

NonlinearFitRequest DecayRequest(const Decay& decay, std::vector<double> start)
{
    const FormulaParse parse = ParseFormula(QStringLiteral("a*exp(-k*x)"), 1);
    NonlinearFitRequest request;
    request.model = FormulaModel(*parse.formula, decay.x);
    request.y = decay.y;
    request.start = std::move(start); // a, k
    return request;
}

TEST(NonlinearSolver, ABoundHoldsItsParameterAndSaysSo)
{
    const Decay decay;
    NonlinearFitRequest request = DecayRequest(decay, {1.0, 0.1});
    request.bounds = {{}, {0.0, 0.3}}; // k in [0, 0.3], below the truth
    const NonlinearFit bounded = FitNonlinear(request);
    ASSERT_EQ(bounded.status, NonlinearStatus::Converged);
    EXPECT_EQ(bounded.reason, QStringLiteral("已在范围边界上取到最小：k 停在边界上。"));
    EXPECT_NEAR(bounded.values[1], 0.3, 1e-9);
    EXPECT_TRUE(bounded.atBound[1]);
    EXPECT_FALSE(bounded.atBound[0]);

    // A bound that the solution lies well within changes nothing.
    request.bounds = {{1.0, std::nullopt}, {0.1, 2.0}};
    const NonlinearFit inside = FitNonlinear(request);
    ASSERT_EQ(inside.status, NonlinearStatus::Converged) << inside.reason.toStdString();
    EXPECT_NEAR(inside.values[0], 5.0, 1e-9);
    EXPECT_NEAR(inside.values[1], 0.5, 1e-10);
    EXPECT_FALSE(inside.atBound[0] || inside.atBound[1]);

    // A lower bound alone, above the truth.
    request.bounds = {{6.0, std::nullopt}, {}};
    request.start = {7.0, 0.5};
    const NonlinearFit lower = FitNonlinear(request);
    ASSERT_EQ(lower.status, NonlinearStatus::Converged);
    EXPECT_NEAR(lower.values[0], 6.0, 1e-9);
    EXPECT_TRUE(lower.atBound[0]);
}

TEST(NonlinearSolver, RefusesAStartOutsideItsBounds)
{
    const Decay decay;
    NonlinearFitRequest request = DecayRequest(decay, {1.0, 0.5});
    request.bounds = {{}, {0.0, 0.3}};
    const NonlinearFit fit = FitNonlinear(request);
    EXPECT_FALSE(fit.hasValues());
    ASSERT_TRUE(fit.message);
    EXPECT_EQ(fit.message->text, QStringLiteral("参数 k 的初值不在它的范围内。"));
    request.bounds = {{}, {0.3, 0.3}};
    request.start = {1.0, 0.3};
    EXPECT_EQ(FitNonlinear(request).message->text, QStringLiteral("参数 k 的范围不对：下限应小于上限。"));
}

// y = 2·sin(3x) on 60 points: from w = 0.5 the solver settles in a valley of its own; starts
// spread over the ranges find the true frequency.
TEST(NonlinearSolver, SeveralStartsKeepTheBest)
{
    std::vector<std::vector<double>> x{{}};
    std::vector<double> y;
    for (int i = 0; i < 60; ++i) {
        x[0].push_back(i / 6.0);
        y.push_back(2.0 * std::sin(3.0 * i / 6.0));
    }
    const FormulaParse parse = ParseFormula(QStringLiteral("a*sin(w*x)"), 1);
    NonlinearFitRequest request;
    request.model = FormulaModel(*parse.formula, x);
    request.y = y;
    request.start = {1.0, 0.5}; // a, w
    const NonlinearFit single = FitNonlinear(request);
    ASSERT_TRUE(single.hasValues());
    ASSERT_GT(single.rss, 1.0); // a valley away from the truth, or the test shows nothing

    request.startRanges = {{0.5, 4.0}, {0.1, 5.0}};
    request.startCount = 30;
    const NonlinearFit several = FitNonlinear(request);
    ASSERT_EQ(several.status, NonlinearStatus::Converged);
    EXPECT_NEAR(std::fabs(several.values[0]), 2.0, 1e-9);
    EXPECT_NEAR(several.values[1], 3.0, 1e-10);
    EXPECT_LT(several.rss, 1e-18);
    EXPECT_GT(several.runs, single.runs);
}

} // namespace
} // namespace tabulix

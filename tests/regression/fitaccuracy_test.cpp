// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/fitaccuracy.h"

#include "core/numbertext.h"
#include "support/nistdata.h"
#include "support/onebased.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

// Tests the accuracy check that follows a least-squares fit, which compares the fit's result with
// a second, stable QR solve and warns when too few digits agree. Curve tests build Points, wrap
// them in a Request, run FitCurveFunction() and hand both to CheckCurveFit(); the linear tests
// pass a term matrix and the own solve's figures straight to CheckLinearFit(). An empty result
// means there was nothing to solve. Vectors and matrices count from 1, but the returned
// coefficient lists count from 0.
struct Points {
    int n = 0;
    Vector y;
    Vector x;
};

Points Sampled(int n, double firstX, double step, double (*f)(double))
{
    Points p{n, MakeVector(n), MakeVector(n)};
    for (int i = 1; i <= n; ++i) {
        // The first point lies at firstX itself: 19 points from 0 in steps of 10 give 0 to 180.
        // Multiplying instead of adding the step each time keeps rounding errors from piling up
        // along X.
        At(p.x, i) = firstX + step * (i - 1);
        At(p.y, i) = f(At(p.x, i));
    }
    return p;
}

// The request keeps pointers to the vectors in p, so p must outlive it; a Points made within the
// call would leave them dangling.
CurveFitRequest Request(int index, LinearTerm linearTerm, const Points& p)
{
    return {.index = index, .linearTerm = linearTerm, .n = p.n, .y = &p.y, .x = &p.x};
}

TEST(CheckCurveFit, StaysSilentOnAWellConditionedLine)
{
    const Points p{6, OneBased({2.1, 3.9, 6.2, 7.8, 10.1, 12.0}), OneBased({1, 2, 3, 4, 5, 6})};
    const CurveFitRequest request = Request(1, LinearTerm::On, p);
    const auto check = CheckCurveFit(request, FitCurveFunction(request));
    ASSERT_TRUE(check);
    // A check is returned even when all is well; Tells() decides whether the user hears of it.
    EXPECT_FALSE(Tells(*check));
    EXPECT_GE(check->accuracy.digits, 10.0);
}

TEST(CheckCurveFit, WarnsOnACubicFarFromTheOriginAndGivesTheTrueParameters)
{
    // A + B·X + C·X² + D·X³ on X = 1000…1019: the normal equations hold sums up to 1E+19
    // beside 20, and Cramer's rule cancels all the digits that would tell D from 0.
    const Points p =
        Sampled(20, 1000, 1, [](double x) { return 1.0 + 2.0 * x + 0.5 * x * x + 1e-3 * x * x * x; });
    const CurveFitRequest request = Request(4, LinearTerm::On, p);
    const FitResult fit = FitCurveFunction(request);
    const auto check = CheckCurveFit(request, fit);
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->accuracy.warns);
    EXPECT_LT(check->accuracy.digits, TrustedDigits);
    // Index 3 is D, as the list runs A, B, C, D from 0. The value comes from the stable solve, so
    // it holds although the fit's own digits do not.
    EXPECT_NEAR(check->parameters[3], 1e-3, 1e-9);
    EXPECT_NEAR(check->accuracy.R, 1.0, 1e-10);
}

TEST(CheckCurveFit, SaysWhenThePrintedFormulaIsNotTheFittedOne)
{
    // Y = ±2·√X with the sign alternating: the fit takes each point's nearer branch, which
    // the printed "C * X^0.5" cannot reproduce.
    Points p{10, MakeVector(10), MakeVector(10)};
    for (int i = 1; i <= 10; ++i) {
        At(p.x, i) = i;
        // Odd points lie on the lower branch and even ones on the upper: X = 1 gives -2, X = 4
        // gives 4.
        At(p.y, i) = (i % 2 == 0 ? 2.0 : -2.0) * std::sqrt(i);
    }
    const CurveFitRequest request = Request(10, LinearTerm::Off, p);
    const FitResult fit = FitCurveFunction(request);
    const auto check = CheckCurveFit(request, fit);
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->branchesMixed);
    EXPECT_TRUE(Tells(*check));
    // The printed formula has one branch only and misses the points on the other, so its R must
    // fall below the R of the fit.
    EXPECT_LT(check->printedR, fit.R);
    EXPECT_TRUE(BranchNoteText(*check, fit.R).contains(NumberText(check->printedR)));

    // The ranking takes the branches from the fit's own evaluation: the same verdict.
    FitWorkings workings;
    const FitResult kept = FitCurveFunction(request, &workings);
    const auto fromWorkings = CheckCurveFit(request, kept, CheckDepth::Screen, &workings);
    ASSERT_TRUE(fromWorkings);
    EXPECT_TRUE(fromWorkings->branchesMixed);
    // Compared exactly, not within a tolerance: reusing the workings must lead to the same number
    // as evaluating afresh.
    EXPECT_EQ(fromWorkings->printedR, check->printedR);

    const CurveFitRequest line = Request(1, LinearTerm::On, p);
    // The same scattered points fitted by a straight line: a poor fit, but a line has no branches
    // to mix.
    EXPECT_FALSE(CheckCurveFit(line, FitCurveFunction(line))->branchesMixed);
}

TEST(CheckCurveFit, WarnsWhereTanOrCotReachesAPole)
{
    // X = 0°, 10°, … 180°: tan 90° is the rounding error of the angle, −2.6E+15, and cot at
    // 0° and 180° the same; both solves follow that one point alike.
    const Points p = Sampled(19, 0, 10, [](double x) { return 1.0 + 0.01 * x; });
    // clang-format off
    const struct { int index; int observation; } poles[] = {{27, 10}, {28, 1}};
    // clang-format on
    for (const auto& pole : poles) {
        SCOPED_TRACE(pole.index);
        const CurveFitRequest request = Request(pole.index, LinearTerm::Off, p);
        const auto check = CheckCurveFit(request, FitCurveFunction(request), CheckDepth::Screen);
        ASSERT_TRUE(check);
        EXPECT_TRUE(check->accuracy.warns);
        // Both solves follow the pole and so agree with each other; the digits are set to 0
        // because that agreement proves nothing.
        EXPECT_EQ(check->accuracy.digits, 0.0);
        ASSERT_TRUE(check->accuracy.extremeTerm);
        // Observations count from 1, so 90° is number 10 in steps of 10 from 0°. Cot has poles at
        // both 0° and 180°, and the first one is named.
        EXPECT_EQ(check->accuracy.extremeTerm->observation, pole.observation);
        EXPECT_GT(std::fabs(check->accuracy.extremeTerm->value), 1E+15);
        EXPECT_TRUE(AccuracyWarningLine(check->accuracy).contains(QStringLiteral("超过 1E+12")));
    }
    // Off the poles (5°, 15°, …) the same fits keep their digits; a column of large values
    // all alike (X³ of X near 1E+5) is no pole.
    const Points offPole = Sampled(18, 5, 10, [](double x) { return 1.0 + 0.01 * x; });
    const CurveFitRequest tan = Request(27, LinearTerm::Off, offPole);
    EXPECT_FALSE(CheckCurveFit(tan, FitCurveFunction(tan))->accuracy.extremeTerm);
    // The cubes are about 1E+15, above the 1E+12 bound, so size alone does not make a term
    // extreme: it must also stand out from the rest of its column.
    TermMatrix cubes(5, 1);
    for (int i = 1; i <= 5; ++i)
        cubes(i, 1) = std::pow(1E+5 + i, 3);
    EXPECT_FALSE(FindExtremeTerm(5, 1, cubes));
    cubes(3, 1) = 2.0; // now the others are beside an ordinary value, but most are not ordinary
    EXPECT_FALSE(FindExtremeTerm(5, 1, cubes));
}

TEST(CheckLinearFit, WarnsOnATermBeyond1E12BesideOrdinaryValues)
{
    TermMatrix T(6, 2);
    Vector y = MakeVector(6);
    for (int i = 1; i <= 6; ++i) {
        T(i, 1) = i;
        // Only observation 4 is huge; the other terms of this column lie between 1/6 and 1.
        T(i, 2) = i == 4 ? 3E+13 : 1.0 / i;
        At(y, i) = 2 * i + 1;
    }
    // The null pointer says that the own solve gave no coefficients, and -2 stands for its missing
    // R, as no correlation can be below -1.
    const auto check = CheckLinearFit(6, 2, y, T, nullptr, -2.0, 0.0);
    ASSERT_TRUE(check && check->extremeTerm);
    EXPECT_EQ(check->extremeTerm->column, 2);
    EXPECT_EQ(check->extremeTerm->observation, 4);
}

TEST(CheckCurveFit, SolvesNothingForTheConstantOrASinglePoint)
{
    const Points p{3, OneBased({1, 2, 3}), OneBased({1, 2, 3})};
    const CurveFitRequest constant = Request(0, LinearTerm::On, p);
    // The constant has no system of equations to solve twice, and one point leaves nothing to
    // compare, so both give an empty result and not a good mark.
    EXPECT_FALSE(CheckCurveFit(constant, FitCurveFunction(constant)));
    const Points single{1, OneBased({5}), OneBased({2})};
    const CurveFitRequest one = Request(2, LinearTerm::On, single);
    EXPECT_FALSE(CheckCurveFit(one, FitCurveFunction(one)));
}

TEST(CheckLinearFit, WarnsOnLongleyAndWhenTheOwnSolveFailsOnIndependentTerms)
{
    const auto problem = testing::NistTerms(testing::LoadNistSet(QStringLiteral("Longley")));
    // Stays empty if either step below fails, and is then passed as a null pointer. The check has
    // to warn in both cases, so the test does not depend on how the own solve copes with this
    // data.
    std::vector<double> own;
    double ownR = -2.0;
    double ownS = 0.0;
    if (const auto system = NormalEquations(problem.n, problem.m, problem.Y, problem.T)) {
        const NormalSolution solution = SolveNormalEquations(problem.m, system->A, system->B);
        if (solution.ok()) {
            own = solution.coefficients;
            const auto fitted = FittedValues(problem.n, problem.m, problem.T, own);
            const FitFiguresResult figures = FitFigures(problem.n, problem.Y, *fitted, problem.m);
            ownR = figures.R;
            ownS = figures.S;
        }
    }
    const auto check =
        CheckLinearFit(problem.n, problem.m, problem.Y, problem.T, own.empty() ? nullptr : &own, ownR, ownS);
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->warns);
    // Index 6 is the last of seven coefficients, and the stable solve must reach it within 1e-6
    // even while the check warns about the own solve.
    EXPECT_NEAR(check->coefficients[6], 1829.15146461355, 1e-6);
    EXPECT_TRUE(AccuracyWarningLine(*check).startsWith(QStringLiteral("精度警告：")));

    // Values near 1E+160 overflow the normal equations' sums, not the QR solve.
    Vector Y = OneBased({1, 2, 3.5});
    Matrix T(3, 1);
    // The square of 1e160 would be 1e320, beyond the largest double of about 1.8e308, so the sums
    // overflow although each value is finite.
    T(1, 1) = 1e160;
    T(2, 1) = 2e160;
    T(3, 1) = 3e160;
    EXPECT_FALSE(NormalEquations(3, 1, Y, T));
    const auto failed = CheckLinearFit(3, 1, Y, T, nullptr, -2.0, 0.0);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->ownFailed);
    EXPECT_TRUE(failed->warns);
}

TEST(AccuracyNotice, SaysHowManyDigitsHoldWhyAndWhatTheReferenceGives)
{
    // Filled in by hand, without a fit, so the wording can be compared letter for letter.
    AccuracyCheck check;
    check.warns = true;
    check.coefficients = {0.5, 2.25};
    check.R = 0.9;
    check.S = 1.5;
    const QString why =
        QStringLiteral("精度警告：这些数据和项使法方程组病态，舍入误差被放大，以上系数和 R、S ");
    // clang-format off
    const struct { double digits; bool ownFailed; QString line; } cases[] = {
        {3.7, false, why + QStringLiteral("只有约 3 位有效数字可信。")},
        {5.99, false, why + QStringLiteral("只有约 5 位有效数字可信。")},
        {0.6, false, why + QStringLiteral("没有一位有效数字可信。")},
        {MaxSharedDigits, true, QStringLiteral("精度警告：克莱姆法则解法方程组失败，但各项彼此独立，稳定解法（QR 分解）可以求出结果。")},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        // Digits are cut, not rounded: 3.7 is told as 3 and 5.99 as 5, while 0.6 falls below one
        // and gets a sentence of its own.
        check.digits = c.digits;
        // A failed own solve selects another sentence, which names no digit count.
        check.ownFailed = c.ownFailed;
        EXPECT_EQ(AccuracyWarningLine(check), c.line);
        // Names pair with the coefficients by position, A with 0.5 and x1 with 2.25; R and S
        // follow on their own.
        const AccuracyNotice notice = LinearFitNotice(check, {QStringLiteral("A"), QStringLiteral("x1")});
        EXPECT_EQ(notice.text,
                  c.line +
                      QStringLiteral("\n稳定解法（QR 分解）的结果：A = 0.5  x1 = 2.25  R = 0.9  S = 1.5"));
        EXPECT_EQ(notice.referenceFigures, QStringLiteral("A = 0.5\nx1 = 2.25\nR = 0.9\nS = 1.5\n"));
    }

    // The coefficients are still filled in, so the empty text is due to this flag alone. A missing
    // check is treated the same way, so callers can pass the optional on untested.
    check.warns = false;
    EXPECT_TRUE(LinearFitNotice(check, {}).text.isEmpty());
    EXPECT_TRUE(LinearFitNotice(std::nullopt, {}).text.isEmpty());
}

} // namespace
} // namespace tabulix

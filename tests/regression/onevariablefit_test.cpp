// SPDX-License-Identifier: GPL-3.0-or-later
#include "regression/onevariablefit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tabulix {
namespace {

// The leading 0.0 fills the unused slot 0, so the first value given is element 1, the numbering
// that the fits use.
Vector points(std::initializer_list<double> values)
{
    Vector v{0.0};
    v.insert(v.end(), values);
    return v;
}

// Starts at 1, so f is not called on the padding in slot 0, where a logarithm or a reciprocal
// would have no value. The result has the length of x, so count() gives the same n for both.
Vector valuesOf(const Vector& x, const std::function<double(double)>& f)
{
    Vector y(x.size(), 0.0);
    for (std::size_t i = 1; i < x.size(); ++i) {
        y[i] = f(x[i]);
    }
    return y;
}

// The padding slot is not a point. The cast comes before the subtraction, so an empty vector gives
// −1 instead of wrapping around as an unsigned size would.
int count(const Vector& v)
{
    return static_cast<int>(v.size()) - 1;
}

// The calls below keep the order of the case tables: index, combo item, n, y, x, ….
FitResult Fit(int index, int mode, int n, const Vector& y, const Vector& x, bool lowerBranch,
              double errorBaseline)
{
    // The request holds pointers to the caller's vectors. Temporaries such as points({1, 2, 3})
    // may be passed because they live until the full expression with the call ends, and the result
    // is returned by then.
    return FitCurveFunction({.index = index,
                             .linearTerm = LinearTermOfItem(mode),
                             .n = n,
                             .y = &y,
                             .x = &x,
                             .lowerBranch = lowerBranch,
                             .errorBaseline = errorBaseline});
}

// Takes y before x, as Fit does, then the four parameters to be judged. The branch setting is not
// passed, so the request keeps its default for it.
CurveMeasure Measure(int index, int mode, int n, const Vector& y, const Vector& x, double a, double b,
                     double c, double d, double errorBaseline)
{
    return MeasureCurveFunction({.curve = {.index = index,
                                           .linearTerm = LinearTermOfItem(mode),
                                           .n = n,
                                           .y = &y,
                                           .x = &x,
                                           .errorBaseline = errorBaseline},
                                 .A = a,
                                 .B = b,
                                 .C = c,
                                 .D = d});
}

// An R of −2 lies outside the range of a correlation, so a failed fit cannot be taken for a poor
// one, whose R may be 0. S = 0 and T = 0 alone would not tell them apart: a perfect fit has S = 0
// too.
void expectFailed(const FitResult& fit)
{
    EXPECT_FALSE(fit.ok);
    EXPECT_FALSE(fit.usable());
    EXPECT_EQ(fit.R, -2.0);
    EXPECT_EQ(fit.S, 0.0);
    EXPECT_EQ(fit.T, 0.0);
}

TEST(FitCurveFunction, OnePointGivesItsValueForEveryIndex)
{
    const Vector y = points({4.5});
    const Vector x = points({-1.0}); // outside the domain of several functions: never evaluated
    // 29 is outside the catalogue and fails with three points in the next test. It succeeds here,
    // so a single point has to be handled before the index is checked.
    for (int index : {0, 1, 5, 10, 18, 28, 29}) {
        SCOPED_TRACE(index);
        const FitResult fit = Fit(index, 1, 1, y, x, true, 0.15);
        EXPECT_TRUE(fit.ok);
        EXPECT_EQ(fit.A, 4.5);
        EXPECT_EQ(fit.B, 0.0);
        EXPECT_EQ(fit.C, 0.0);
        EXPECT_EQ(fit.R, 1.0);
        EXPECT_EQ(fit.S, 0.0);
        EXPECT_EQ(fit.T, 0.0);
    }
}

TEST(FitCurveFunction, FailsWithoutPointsOrWithAnIndexOutsideTheCatalogue)
{
    const Vector x = points({1, 2, 3});
    const Vector y = points({2, 4, 7});
    // n decides how many points there are, not the length of the vectors: with n = 0 the fit fails
    // although three points are stored.
    expectFailed(Fit(2, 0, 0, y, x, true, 0.15));
    // 29 and −1 are the nearest indices on either side of the range 0 to 28.
    expectFailed(Fit(29, 0, 3, y, x, true, 0.15));
    expectFailed(Fit(-1, 0, 3, y, x, true, 0.15));
    // more points asked for than the vectors hold
    expectFailed(Fit(2, 0, 5, y, x, true, 0.15));
}

TEST(FitHorizontalLine, GivesSevenTenthsForVaryingDataAndOneForConstantData)
{
    const FitResult varying = FitHorizontalLine(3, points({1, 2, 3}), 0.5);
    EXPECT_TRUE(varying.ok);
    EXPECT_EQ(varying.A, 2.0);
    // For a horizontal line at the mean SSE equals SST, so √(1 − SSE/SST) would be 0 however small
    // the scatter. Varying data get the fixed figure 0.7 instead.
    EXPECT_EQ(varying.R, 0.7);
    EXPECT_EQ(varying.S, 1.0); // √(2 / 2)
    EXPECT_EQ(varying.T, 1.0); // half-width 1: every point inside, limits included

    // All X are equal, which makes a sloped line fail but does not matter to a constant.
    const FitResult narrow = Fit(0, 1, 3, points({1, 2, 3}), points({9, 9, 9}), true, 0.1);
    // One point of three. The share is rounded to 10 decimals, which is why an exact comparison
    // with 0.3333333333 holds.
    EXPECT_EQ(narrow.T, 0.3333333333); // half-width 0.2: only the middle point

    const FitResult constant = FitHorizontalLine(4, points({5, 5, 5, 5}), 0.15);
    EXPECT_EQ(constant.A, 5.0);
    EXPECT_EQ(constant.R, 1.0);
    EXPECT_EQ(constant.S, 0.0);
    EXPECT_EQ(constant.T, 1.0);
}

TEST(FitHorizontalLine, UsesHalfTheSpreadAroundAZeroMean)
{
    // A = 0: half-width |0.5·(2 − (−2)) / 2| = 1, so only the points within ±1 count.
    const FitResult fit = FitHorizontalLine(4, points({-2, -1, 1, 2}), 0.5);
    // A band of 50 % of the mean would have no width here, so the spread of the data takes the
    // place of the mean.
    EXPECT_EQ(fit.A, 0.0);
    // Two of four points: −1 and 1 lie exactly on the limits, and the limits count as inside.
    EXPECT_EQ(fit.T, 0.5);
}

TEST(FitStraightLine, RecoversALineExactly)
{
    const Vector x = points({1, 2, 3, 4});
    // Mode 0 leaves out the extra linear term of the other functions, but not the slope of this
    // one: B is the line's own parameter and must still come back as −2.
    const FitResult fit = Fit(1, 0, 4, valuesOf(x, [](double v) { return 3 - 2 * v; }), x, true, 0.15);
    EXPECT_TRUE(fit.usable());
    EXPECT_EQ(fit.A, 3.0);
    EXPECT_EQ(fit.B, -2.0);
    EXPECT_EQ(fit.C, 0.0);
    EXPECT_EQ(fit.D, 0.0);
    EXPECT_EQ(fit.R, 1.0);
    EXPECT_EQ(fit.S, 0.0);
    EXPECT_EQ(fit.T, 1.0);
}

TEST(FitStraightLine, MeasuresTheScatterAroundTheLine)
{
    // Y = 1, 3, 2, 4 on X = 1…4: B = 0.8, A = 0.5, SSE = 1.8, SST = 5, R = √0.64, S = √0.9.
    const FitResult fit = FitStraightLine(4, points({1, 3, 2, 4}), points({1, 2, 3, 4}), 0.15);
    // The coefficients are compared within a tolerance because they are not rounded. R and S are
    // rounded to 10 decimals, so they can be compared exactly: √0.9 = 0.94868329805… becomes
    // 0.9486832981.
    EXPECT_NEAR(fit.B, 0.8, 1e-15);
    EXPECT_NEAR(fit.A, 0.5, 1e-15);
    EXPECT_EQ(fit.R, 0.8);
    EXPECT_EQ(fit.S, 0.9486832981);
    // fitted 1.3, 2.1, 2.9, 3.7; within 15 %: only 4 (3.7 ± 0.555)
    EXPECT_EQ(fit.T, 0.25);
}

TEST(FitStraightLine, FailsWhenAllXAreEqual)
{
    // With every X at 7 the sum of squares around the mean of X is 0, and the slope would be
    // divided by it.
    expectFailed(Fit(1, 0, 3, points({1, 2, 3}), points({7, 7, 7}), true, 0.15));
}

// f produces Y from x without scatter, so a, b, c and d are the coefficients written into f. b
// belongs to the linear term, c and d to the function's first and second term. A parameter that
// the function lacks is expected as 0.
struct PerfectFitCase {
    const char* name;
    int index;
    int mode;
    std::vector<double> x;
    std::function<double(double)> f;
    double a, b, c, d;
    // Cases that end at d get true. Where it is false, true would put the points below the
    // reference level on −√X, and the coefficients of f would not come back.
    bool lowerBranch = true; // off where the data lie on the upper half of ±√X only
};

TEST(FitCurveFunction, RecoversTheParametersOfExactData)
{
    // Fifteen digits of e are off by about 2E-15 in relative terms, far below the 1e-9 allowed for
    // the parameters.
    const double e = 2.71828182845905;
    const PerfectFitCase cases[] = {
        {"square, mode 0", 2, 0, {1, 2, 3, 4, 5}, [](double x) { return 3 * x * x + 1; }, 1, 0, 3, 0},
        {"square, mode 1",
         2,
         1,
         {-2, 1, 2, 3, 5},
         [](double x) { return 1 + 2 * x + 3 * x * x; },
         1,
         2,
         3,
         0},
        {"square and cube",
         4,
         0,
         {-1, 1, 2, 3, 4},
         [](double x) { return 2 - x * x + 0.5 * x * x * x; },
         2,
         0,
         -1,
         0.5},
        {"reciprocal", 5, 1, {0.5, 1, 2, 4, 8}, [](double x) { return 3 + x + 4 / x; }, 3, 1, 4, 0},
        {"reciprocal and square",
         8,
         0,
         {0.5, 1, 2, 4},
         [](double x) { return 1 + 2 / x + 3 * x * x; },
         1,
         0,
         2,
         3},
        {"cube root", 11, 0, {-8, -1, 1, 8}, [](double x) { return 2 * std::cbrt(x); }, 0, 0, 2, 0},
        {"e to the x", 16, 0, {-1, 0, 1, 2}, [e](double x) { return 1 + 2 * std::pow(e, x); }, 1, 0, 2, 0},
        {"natural log", 18, 0, {1, 2, 4, 8}, [](double x) { return 5 - 3 * std::log(x); }, 5, 0, -3, 0},
        {"common log", 20, 0, {1, 10, 100, 1000}, [](double x) { return 1 + 2 * std::log10(x); }, 1, 0, 2, 0},
        {"sine in degrees",
         25,
         0,
         {0, 30, 90, 150, 270},
         [](double x) { return 1 + 4 * std::sin(x * M_PI / 180); },
         1,
         0,
         4,
         0},
        {"cotangent",
         28,
         0,
         {30, 45, 60, 135},
         [](double x) { return 2 + 1 / std::tan(x * M_PI / 180); },
         2,
         0,
         1,
         0},
        // The term table of every remaining function, read back from exact data.
        {"cube", 3, 0, {-2, -1, 1, 2, 3}, [](double x) { return 2 + 0.5 * x * x * x; }, 2, 0, 0.5, 0},
        {"inverse square", 6, 0, {0.5, 1, 2, 4}, [](double x) { return 1 + 4 / (x * x); }, 1, 0, 4, 0},
        {"reciprocal and inverse square",
         7,
         0,
         {0.5, 1, 2, 4, 8},
         [](double x) { return 1 + 2 / x + 3 / (x * x); },
         1,
         0,
         2,
         3},
        {"inverse square and square, mode 1",
         9,
         1,
         {0.5, 1, 2, 3, 4, 5},
         [](double x) { return 1 + x + 2 / (x * x) + 0.5 * x * x; },
         1,
         1,
         2,
         0.5},
        {"square root and cube root",
         12,
         0,
         {1, 4, 8, 27, 64},
         [](double x) { return 1 + 2 * std::sqrt(x) + 3 * std::cbrt(x); },
         1,
         0,
         2,
         3,
         false},
        {"square root and square, mode 1",
         13,
         1,
         {1, 4, 9, 16, 25},
         [](double x) { return 1 + 0.5 * x + 2 * std::sqrt(x) - 0.25 * x * x; },
         1,
         0.5,
         2,
         -0.25,
         false},
        {"square root and reciprocal",
         14,
         0,
         {0.25, 1, 4, 9},
         [](double x) { return 2 + 3 * std::sqrt(x) + 4 / x; },
         2,
         0,
         3,
         4,
         false},
        {"square root and inverse square",
         15,
         0,
         {0.5, 1, 2, 4},
         [](double x) { return 2 - std::sqrt(x) + 8 / (x * x); },
         2,
         0,
         -1,
         8,
         false},
        {"power e", 17, 0, {0.5, 1, 2, 3}, [e](double x) { return 1 + 2 * std::pow(x, e); }, 1, 0, 2, 0},
        {"ten to the x",
         19,
         0,
         {-1, 0, 1, 2},
         [](double x) { return 3 + 0.5 * std::pow(10.0, x); },
         3,
         0,
         0.5,
         0},
        {"sinh",
         21,
         0,
         {-1, 0, 1, 2},
         [e](double x) { return 1 + 2 * (std::pow(e, x) - std::pow(e, -x)) / 2; },
         1,
         0,
         2,
         0},
        {"cosh, mode 1",
         22,
         1,
         {-2, -1, 0, 1, 2},
         [e](double x) { return 1 + x + 3 * (std::pow(e, x) + std::pow(e, -x)) / 2; },
         1,
         1,
         3,
         0},
        {"tanh",
         23,
         0,
         {-2, -1, 0.5, 1, 2},
         [e](double x) {
             // The quotient of sinh and cosh, whose common factor 1/2 cancels. At x = 1 it is
             // about 0.7616, so Y is about 2.0232.
             return 0.5 + 2 * (std::pow(e, x) - std::pow(e, -x)) / (std::pow(e, x) + std::pow(e, -x));
         },
         0.5,
         0,
         2,
         0},
        {"coth",
         24,
         0,
         {-2, -1, 0.5, 1, 2},
         [e](double x) {
             // The denominator is 0 at x = 0, so the points leave out 0. The test of the faults
             // below uses that point to make the fit fail.
             return 1 + 3 * (std::pow(e, x) + std::pow(e, -x)) / (std::pow(e, x) - std::pow(e, -x));
         },
         1,
         0,
         3,
         0},
        {"cosine in degrees",
         26,
         0,
         {0, 60, 90, 180},
         [](double x) { return 1 + 4 * std::cos(x * M_PI / 180); },
         1,
         0,
         4,
         0},
        {"tangent in degrees",
         27,
         0,
         {0, 30, 45, 60},
         [](double x) { return 2 - std::tan(x * M_PI / 180); },
         2,
         0,
         -1,
         0},
    };
    for (const PerfectFitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // points() takes only a braced list, so the padded vector is built by hand from the case's
        // std::vector.
        Vector x{0.0};
        x.insert(x.end(), c.x.begin(), c.x.end());
        const FitResult fit = Fit(c.index, c.mode, count(x), valuesOf(x, c.f), x, c.lowerBranch, 0.15);
        EXPECT_TRUE(fit.usable());
        EXPECT_NEAR(fit.A, c.a, 1e-9);
        EXPECT_NEAR(fit.B, c.b, 1e-9);
        EXPECT_NEAR(fit.C, c.c, 1e-9);
        EXPECT_NEAR(fit.D, c.d, 1e-9);
        // Can be exact because R is rounded to 10 decimals, which removes the rounding error of
        // the solution. The parameters are not rounded, so they get a tolerance.
        EXPECT_EQ(fit.R, 1.0);
        EXPECT_NEAR(fit.S, 0.0, 1e-9);
        EXPECT_EQ(fit.T, 1.0);
    }
}

TEST(FitCurveFunction, LeavesParametersOutsideTheModelAtZero)
{
    const Vector x = points({1, 2, 3, 4, 5});
    const FitResult fit = Fit(2, 0, 5, valuesOf(x, [](double v) { return 3 * v * v + 1; }), x, true, 0.15);
    // Exactly 0, with no tolerance: B and D are not unknowns of this function and must stay
    // untouched, not merely be solved to something tiny.
    EXPECT_EQ(fit.B, 0.0);
    EXPECT_EQ(fit.D, 0.0);
}

TEST(FitCurveFunction, SplitsTheSquareRootFunctionsIntoTwoBranches)
{
    // Y = 5 ± 2·√X; the mean of Y (6.2) separates the upper points from the lower ones.
    const Vector x = points({1, 4, 9, 16, 25});
    const Vector y = points({7, 1, 11, -3, 15});
    const FitResult fit = Fit(10, 0, 5, y, x, true, 0.15);
    EXPECT_TRUE(fit.usable());
    EXPECT_NEAR(fit.A, 5.0, 1e-12);
    EXPECT_NEAR(fit.C, 2.0, 1e-12);
    EXPECT_EQ(fit.R, 1.0);

    // With the lower branch off every point is put on +√X. The fit still succeeds, but the best
    // line through the roots 1 to 5 explains little: R is about 0.26.
    const FitResult upperOnly = Fit(10, 0, 5, y, x, false, 0.15);
    EXPECT_TRUE(upperOnly.ok);
    EXPECT_LT(upperOnly.R, 0.9);
}

TEST(FitCurveFunction, TakesTheBranchLevelFromTheFirstEightPointsWhenThereAreEight)
{
    // Y = ±√X. The first eight Y average −0.5625, which puts the point 0.5 on the upper
    // branch; the mean of all nine (about 1.72) would put it on the lower one.
    const Vector x = points({0.25, 4, 9, 16, 25, 36, 49, 64, 400});
    const Vector y = points({0.5, -2, 3, -4, 5, -6, 7, -8, 20});
    // On the upper branch the first point is the pair (0.5, 0.5) on Y = root, like all the others.
    // On the lower one it would be (−0.5, 0.5), off that line, and R could not be 1. With fewer
    // than eight points the level is the mean of all of them, as in the test above.
    const FitResult fit = Fit(10, 0, 9, y, x, true, 0.15);
    EXPECT_NEAR(fit.A, 0.0, 1e-12);
    EXPECT_NEAR(fit.C, 1.0, 1e-12);
    EXPECT_EQ(fit.R, 1.0);
}

TEST(FitCurveFunction, TurnsEveryFaultIntoAFailedFit)
{
    // x stands before y here, the reverse of the argument order of Fit, so the call in the loop
    // swaps them. A new case has to follow the order of the struct.
    struct Case {
        const char* name;
        int index;
        int mode;
        Vector x;
        Vector y;
    };
    // The cases reach failure in three ways: a term without a finite value at some X, too few
    // points for the unknowns, and overflow. e^800 is past the double range, which ends near
    // e^709.8, and the square of 1e200 would be 1e400. One bad point is enough to fail the whole
    // fit.
    const Case cases[] = {
        {"reciprocal at 0", 5, 0, points({0, 1, 2}), points({1, 2, 3})},
        {"log at 0", 18, 0, points({0, 1, 2}), points({1, 2, 3})},
        {"log of a negative", 18, 0, points({-1, 1, 2}), points({1, 2, 3})},
        {"square root of a negative", 12, 0, points({-1, 1, 2, 3}), points({1, 2, 3, 4})},
        {"power e of a negative", 17, 0, points({-1, 1, 2}), points({1, 2, 3})},
        {"e to the x overflows", 16, 0, points({1, 2, 800}), points({1, 2, 3})},
        {"hyperbolic cotangent at 0", 24, 0, points({0, 1, 2}), points({1, 2, 3})},
        {"two points, three parameters: singular", 4, 0, points({1, 2}), points({1, 8})},
        {"fewer points than letters and line", 4, 1, points({1, 2}), points({1, 8})},
        {"squares overflow the normal equations", 2, 0, points({1e200, 2e200, 3e200}), points({1, 2, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FitResult fit = Fit(c.index, c.mode, count(c.x), c.y, c.x, true, 0.15);
        expectFailed(fit);
        // The parameters go back to 0 as well, so a caller that overlooks the failure does not
        // find half-computed coefficients.
        EXPECT_EQ(fit.A, 0.0);
        EXPECT_EQ(fit.C, 0.0);
    }
}

TEST(MeasureCurveFunction, JudgesHandSetParametersWithoutFitting)
{
    // The mean of varying data: SSE = SST, so R = 0, while fitting function 0 gives 0.7.
    const CurveMeasure flat = Measure(0, 1, 3, points({1, 2, 3}), points({5, 6, 7}), 2, 0, 0, 0, 0.1);
    // The line at A = 2 passes through the mean of Y. The X values 5, 6 and 7 have no influence,
    // since B, C and D are 0.
    EXPECT_TRUE(flat.ok);
    EXPECT_EQ(flat.R, 0.0);
    EXPECT_EQ(flat.S, 1.0); // √(2 / (3 − 0 − 1))
    // The half-width is 0.1 · 2 = 0.2, so only the middle point of the three is inside.
    EXPECT_EQ(flat.T, 0.3333333333);

    // Y = X² with one point off by 1: SSE = 1, SST = 146.75.
    const Vector x = points({1, 2, 3, 4});
    const Vector y = points({1, 4, 9, 17});
    // B is 0, yet mode 1 still counts the linear term as a parameter. That costs a degree of
    // freedom and leaves S = √(1/1).
    const CurveMeasure line = Measure(2, 1, 4, y, x, 0, 0, 1, 0, 0.15);
    EXPECT_NEAR(line.R, std::sqrt(1 - 1 / 146.75), 1e-10);
    EXPECT_EQ(line.S, 1.0); // two terms with the line: df = 4 − 2 − 1
    // The same data and parameters with only the mode changed, so the curve is identical and S
    // differs through the degrees of freedom alone: √(1/2) instead of 1.
    const CurveMeasure plain = Measure(2, 0, 4, y, x, 0, 0, 1, 0, 0.15);
    EXPECT_EQ(plain.S, 0.7071067812); // one term: df = 2
    EXPECT_EQ(plain.T, 1.0);          // 16 is within 15 % of 17
}

TEST(MeasureCurveFunction, ReportsAFailureAsMinusTwo)
{
    // The parameters and points are usable; the index alone makes this fail.
    const CurveMeasure outside = Measure(29, 0, 2, points({1, 2}), points({1, 2}), 0, 0, 1, 0, 0.15);
    EXPECT_FALSE(outside.ok);
    EXPECT_EQ(outside.R, -2.0);
    EXPECT_EQ(outside.S, 0.0);
    // A point outside the domain cannot be evaluated, so the figures fail.
    const CurveMeasure atZero = Measure(5, 0, 2, points({1, 2}), points({0, 2}), 0, 0, 1, 0, 0.15);
    // 1/X has no value at X = 0. The point is not skipped: the second point, at X = 2, could be
    // evaluated, yet the figures as a whole are reported as failed.
    EXPECT_EQ(atZero.R, -2.0);
    EXPECT_EQ(atZero.S, 0.0);
}

} // namespace
} // namespace tabulix

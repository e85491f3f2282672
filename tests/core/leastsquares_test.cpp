// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/leastsquares.h"
#include "support/onebased.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

using namespace tabulix;

namespace {

// The first row sets the column count, so the list needs at least one row and the others should
// have the same length. Values go in row by row from index (1, 1), the base that the solver's
// matrices use.
Matrix FromRows(std::initializer_list<std::initializer_list<double>> rows)
{
    const int r = static_cast<int>(rows.size());
    const int c = static_cast<int>(rows.begin()->size());
    Matrix m(r, c);
    int i = 1;
    for (const auto& row : rows) {
        int j = 1;
        for (double v : row) {
            m(i, j++) = v;
        }
        ++i;
    }
    return m;
}

// Term columns as given, one column per term.
TermMatrix FromColumns(std::initializer_list<Vector> columns)
{
    const int m = static_cast<int>(columns.size());
    // The size includes the unused slot 0, so OneBased({1, 2, 3}) gives n = 3. The first column
    // sets the row count for them all.
    const int n = static_cast<int>(columns.begin()->size()) - 1;
    TermMatrix t(n, m);
    int j = 1;
    for (const Vector& column : columns) {
        for (int i = 1; i <= n; ++i) {
            t(i, j) = At(column, i);
        }
        ++j;
    }
    return t;
}

// The two members count differently: coefficients start at 0 with the intercept, while fitted
// starts at 1 like the data.
struct LineFit {
    std::vector<double> coefficients;
    Vector fitted;
};

// The whole chain for Y ≈ c0 + c1·x, as a caller runs it.
LineFit FitLine(const Vector& x, const Vector& y)
{
    const int n = static_cast<int>(x.size()) - 1;
    const TermMatrix t = FromColumns({x});
    const auto system = NormalEquations(n, 1, y, t);
    EXPECT_TRUE(system.has_value());
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is
    // recorded by EXPECT and an empty fit goes back. Callers check the number of coefficients
    // before they index them.
    if (!system) {
        return {};
    }
    const NormalSolution solution = SolveNormalEquations(1, system->A, system->B);
    EXPECT_TRUE(solution.ok());
    const auto fitted = FittedValues(n, 1, t, solution.coefficients);
    EXPECT_TRUE(fitted.has_value());
    // A failed fit gives an empty vector here, after the expectation above has already reported
    // it.
    return {solution.coefficients, fitted.value_or(Vector{})};
}

} // namespace

TEST(NormalEquations, FormsTheSumsOfTheModelWithAnIntercept)
{
    const Vector y = OneBased({1, 2, 3});
    // The second column is the square of the first, so the model is a parabola. With Y equal to x,
    // B becomes 1 + 2 + 3 = 6, then 1 + 4 + 9 = 14, then 1·1 + 2·4 + 3·9 = 36.
    const TermMatrix t = FromColumns({OneBased({1, 2, 3}), OneBased({1, 4, 9})});
    const auto system = NormalEquations(3, 2, y, t);
    ASSERT_TRUE(system.has_value());
    // ΣY, ΣY·x, ΣY·x²; n, Σx, Σx²; Σx², Σx³, Σx⁴.
    const double expectedB[] = {6, 14, 36};
    // The intercept acts as a term of ones in row and column 1, which puts n = 3 in the corner;
    // the last entry is 1 + 16 + 81 = 98. These small integers are exact in a double, so equality
    // needs no tolerance.
    const double expectedA[3][3] = {{3, 6, 14}, {6, 14, 36}, {14, 36, 98}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(At(system->B, i), expectedB[i - 1]);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(system->A(i, j), expectedA[i - 1][j - 1]) << i << ", " << j;
        }
    }
}

TEST(NormalEquations, FailsInsteadOfProducingInfinities)
{
    // The inputs are finite, but the sums formed from them pass the double limit of about 1.8e308:
    // (2e154)² = 4e308, 1e300 · 1e10 = 1e310, and 1e308 + 1e308 = 2e308. The negative sum shows
    // that the lower end is guarded as well.
    const struct {
        const char* what;
        Vector y;
        Vector term;
    } cases[] = {
        // clang-format off
        {"square of a term", OneBased({1, 2}), OneBased({2e154, 1})},
        {"product of Y and a term", OneBased({1e300, 2}), OneBased({1e10, 1})},
        {"sum of Y", OneBased({1e308, 1e308}), OneBased({1, 2})},
        {"sum of a term", OneBased({1, 2}), OneBased({-1e308, -1e308})},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(NormalEquations(2, 1, c.y, FromColumns({c.term})).has_value());
    }
    // The count n = 3 exceeds the two rows present, which must give no result instead of a read
    // past the end.
    EXPECT_FALSE(NormalEquations(3, 1, OneBased({1, 2}), FromColumns({OneBased({1, 2})})).has_value());
}

TEST(CramerNumerator, IsTheDeterminantWithOneColumnReplaced)
{
    const Matrix a = FromRows({{2, 1}, {1, 3}});
    const Vector b = OneBased({3, 5});
    EXPECT_EQ(CramerNumerator(2, b, a, 1), 4); // 3·3 − 5·1
    EXPECT_EQ(CramerNumerator(2, b, a, 2), 7); // 2·5 − 1·3
    // Valid columns are 1 to 2 here, so 0 and 3 lie just outside; the sentinel reports that there
    // is no determinant to return.
    EXPECT_EQ(CramerNumerator(2, b, a, 0), OverflowSentinel);
    EXPECT_EQ(CramerNumerator(2, b, a, 3), OverflowSentinel);
    // Column 1 was replaced by 3 and 5 for the numerator, but the caller's matrix must keep 2 and
    // 1, since the same matrix serves for the next column.
    EXPECT_EQ(a(1, 1), 2);
    EXPECT_EQ(a(2, 1), 1);
}

TEST(SolveNormalEquations, ReproducesTheStraightLineRegression)
{
    const struct {
        Vector x;
        Vector y;
    } cases[] = {
        // clang-format off
        {OneBased({1, 2, 3, 4}), OneBased({3, 5, 6, 9})},
        {OneBased({0.5, 1.7, 2.2, 3.9, 5.1}), OneBased({1.2, 2.9, 3.1, 5.8, 7.7})},
        {OneBased({100, 101, 102, 103, 104, 105}), OneBased({-3, -1.5, 0.2, 1.1, 3.9, 4.4})},
        {OneBased({-2e-3, 5e-3, 1.1e-2}), OneBased({7e5, 6.2e5, 4.9e5})},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x(1) = " << c.x[1]);
        // c1 = (nΣxy − ΣxΣy) / (nΣx² − (Σx)²), c0 = (Σy − c1Σx) / n, in long double.
        const int n = static_cast<int>(c.x.size()) - 1;
        // The closed formula subtracts large, nearly equal numbers. For x = 100 to 105 the
        // denominator is 6 · 63055 − 615² = 378330 − 378225 = 105, so the sums are kept in long
        // double, which has more digits on many platforms.
        long double sx = 0, sy = 0, sxy = 0, sxx = 0;
        for (int i = 1; i <= n; ++i) {
            const long double x = At(c.x, i);
            const long double y = At(c.y, i);
            sx += x;
            sy += y;
            sxy += x * y;
            sxx += x * x;
        }
        const long double c1 = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        const long double c0 = (sy - c1 * sx) / n;

        const LineFit fit = FitLine(c.x, c.y);
        ASSERT_EQ(fit.coefficients.size(), 2u);
        // The tolerance is relative for coefficients above 1 and an absolute 1e-8 below that; a
        // coefficient of 700000 may differ by 0.007. Without the floor of 1, a coefficient near
        // zero would get almost no tolerance.
        EXPECT_NEAR(fit.coefficients[0], static_cast<double>(c0), 1e-8 * std::max(1.0L, std::fabs(c0)));
        EXPECT_NEAR(fit.coefficients[1], static_cast<double>(c1), 1e-8 * std::max(1.0L, std::fabs(c1)));
    }
}

TEST(SolveNormalEquations, GivesExactCoefficientsForSmallIntegerData)
{
    // Σx = 10, Σy = 23, Σxy = 67, Σx² = 30: D = 20, numerators 20 and 38.
    const LineFit fit = FitLine(OneBased({1, 2, 3, 4}), OneBased({3, 5, 6, 9}));
    ASSERT_EQ(fit.coefficients.size(), 2u);
    EXPECT_EQ(fit.coefficients[0], 1);
    // D = 4 · 30 − 10² = 20, and the numerators are 23 · 30 − 10 · 67 = 20 and 4 · 67 − 10 · 23 =
    // 38. All are exact integers, so the single division 38 / 20 gives the same double as the
    // literal 1.9.
    EXPECT_EQ(fit.coefficients[1], 1.9);

    // Without terms the model is the mean.
    const auto system = NormalEquations(4, 0, OneBased({1, 2, 3, 4}), TermMatrix(4, 0));
    ASSERT_TRUE(system.has_value());
    const NormalSolution mean = SolveNormalEquations(0, system->A, system->B);
    ASSERT_TRUE(mean.ok());
    // With no terms the system is the single equation 4 · c0 = 10, so the determinant of order 1
    // is n itself and c0 = 10 / 4.
    EXPECT_EQ(mean.coefficients, std::vector<double>{2.5});
    EXPECT_EQ(mean.determinant, 4);
}

TEST(SolveNormalEquations, DividesTheLiteralNumeratorsByTheDeterminant)
{
    // A dense system of order 6, so the numerators come from the fast engine.
    const int n = 9;
    // The order is m + 1 because the intercept adds a row and a column; nine points leave more
    // data than the six coefficients.
    const int m = 5;
    TermMatrix t(n, m);
    Vector y = MakeVector(n);
    // x runs from −0.73 to 2.23. The small cosine part keeps the term columns from being pure
    // powers of x.
    for (int i = 1; i <= n; ++i) {
        const double x = 0.37 * i - 1.1;
        At(y, i) = std::sin(1.3 * i) * 4 + x;
        for (int j = 1; j <= m; ++j) {
            t(i, j) = std::pow(x, j) + 0.01 * std::cos(i * j);
        }
    }
    const auto system = NormalEquations(n, m, y, t);
    ASSERT_TRUE(system.has_value());
    const NormalSolution solution = SolveNormalEquations(m, system->A, system->B);
    ASSERT_TRUE(solution.ok());
    // Determinant gets the same matrix as the solver, so both values must agree to the bit, not
    // just closely.
    const double D = Determinant(m + 1, system->A);
    EXPECT_EQ(solution.determinant, D);
    ASSERT_EQ(solution.coefficients.size(), static_cast<std::size_t>(m + 1));
    for (int col = 1; col <= m + 1; ++col) {
        SCOPED_TRACE(col);
        // The column counts from 1 and the coefficients from 0, so column 1 belongs to the
        // intercept at index 0. Exact equality requires the solver to make one division of the
        // same numerator by the same D, with no further rounding step.
        EXPECT_EQ(At(solution.coefficients, col - 1), CramerNumerator(m + 1, system->B, system->A, col) / D);
    }
}

TEST(SolveNormalEquations, StopsAtTheFirstFailureAndSaysWhy)
{
    // Each row drives the solver to a different stage. failedColumn is 0 when the solve ends
    // before any column is tried, otherwise the 1-based column that failed. computed holds the
    // coefficients finished before that: column 2 failing leaves {1}, while column 1 failing
    // leaves none.
    const struct {
        const char* what;
        // m counts the terms without the intercept, so m = 2 needs a system of order 3; that is
        // why the 2 by 2 matrix in the last row is too small.
        int m;
        Matrix a;
        Vector b;
        SolveStatus status;
        int failedColumn;
        std::vector<double> computed;
    } cases[] = {
        // clang-format off
        // Two identical term columns give two equal rows and columns.
        {"identical terms", 2, FromRows({{3, 6, 6}, {6, 14, 14}, {6, 14, 14}}), OneBased({1, 2, 2}),
         SolveStatus::SingularByInspection, 0, {}},
        // The zero in row 2 hides the proportional rows 1 and 3 from the pre-test.
        {"determinant zero", 2, FromRows({{1, 2, 3}, {0, 1, 1}, {2, 4, 6}}), OneBased({1, 1, 1}),
         SolveStatus::ZeroDeterminant, 0, {}},
        {"determinant overflows", 1, FromRows({{1e200, 0}, {0, 1e200}}), OneBased({1, 1}),
         SolveStatus::DeterminantFailed, 0, {}},
        // D = 1, but the first numerator is 1E+200 · 1E+200.
        {"numerator overflows", 1, FromRows({{1e-200, 0}, {0, 1e200}}), OneBased({1e200, 1}),
         SolveStatus::NumeratorFailed, 1, {}},
        // D = 1E-300: c0 = 1, c1 = 1E+10 / 1E-300 overflows.
        {"quotient overflows", 1, FromRows({{1, 0}, {0, 1e-300}}), OneBased({1, 1e10}),
         SolveStatus::QuotientFault, 2, {1}},
        {"system smaller than the terms", 2, FromRows({{1, 0}, {0, 1}}), OneBased({1, 1}), SolveStatus::BadSize,
         0, {}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NormalSolution solution = SolveNormalEquations(c.m, c.a, c.b);
        EXPECT_FALSE(solution.ok());
        EXPECT_EQ(solution.status, c.status);
        EXPECT_EQ(solution.failedColumn, c.failedColumn);
        EXPECT_EQ(solution.coefficients, c.computed);
    }
}

TEST(SolveNormalEquations, EndsACancelledSolveAsAFailure)
{
    // The flag is already set when the solve starts. The system itself is solvable with D = 2 · 3
    // − 1 · 1 = 5, so Cancelled can only come from the flag. The control holds a pointer, so the
    // flag must outlive the call.
    const std::atomic<bool> cancel{true};
    CramerControl control;
    control.cancel = &cancel;
    const NormalSolution solution =
        SolveNormalEquations(1, FromRows({{2, 1}, {1, 3}}), OneBased({3, 5}), control);
    EXPECT_EQ(solution.status, SolveStatus::Cancelled);
    EXPECT_FALSE(solution.ok());
}

TEST(FittedValues, AddsTheTermsToTheInterceptInOrder)
{
    const TermMatrix t = FromColumns({OneBased({1, 3}), OneBased({2, 4})});
    // The first point gives 1 + 10 · 1 + 100 · 2 = 211, the second 1 + 10 · 3 + 100 · 4 = 431.
    const auto fitted = FittedValues(2, 2, t, {1, 10, 100});
    ASSERT_TRUE(fitted.has_value());
    EXPECT_EQ(*fitted, OneBased({211, 431}));

    // The product 1e300 · 1e10 leaves the double range, so the whole result is withheld.
    EXPECT_FALSE(FittedValues(1, 1, FromColumns({OneBased({1e10})}), {0, 1e300}).has_value());
    // Two terms need three coefficients with the intercept, and only two are given.
    EXPECT_FALSE(FittedValues(2, 2, t, {1, 10}).has_value());
}

TEST(FitFigures, MeasuresRAndSWithTheirEdgeCases)
{
    // R is −2 whenever the figures could not be formed, a value no real R can take, and S is then
    // 0.
    const double failed = -2;
    const struct {
        const char* what;
        Vector y;
        Vector fit;
        int k;
        bool ok;
        double R;
        double S;
    } cases[] = {
        // clang-format off
        {"perfect fit", OneBased({1, 2, 3, 4}), OneBased({1, 2, 3, 4}), 1, true, 1, 0},
        // SSE 8 > SST 2: g is clamped to 0; S = √(8 / 2).
        {"worse than the mean", OneBased({1, 2, 3}), OneBased({3, 2, 1}), 0, true, 0, 2},
        // Constant Y: g = 1 − SSE while SSE < 1; S = √(SSE / 2).
        {"constant Y, SSE 0.25", OneBased({5, 5, 5, 5}), OneBased({5.5, 5, 5, 5}), 1, true, 0.8660254038,
         0.3535533906},
        {"constant Y, SSE 1", OneBased({5, 5, 5, 5}), OneBased({6, 5, 5, 5}), 1, true, 0, 0.7071067812},
        {"constant Y, perfect", OneBased({5, 5}), OneBased({5, 5}), 1, true, 1, 0},
        // n ≤ k + 1: the divisor is 1, S = √0.5.
        {"too few points", OneBased({1, 2, 3}), OneBased({1.5, 2, 2.5}), 2, true, 0.8660254038, 0.7071067812},
        {"no points", Vector{0.0}, Vector{0.0}, 1, false, failed, 0},
        {"residuals overflow", OneBased({1e200, -1e200}), OneBased({-1e200, 1e200}), 1, false, failed, 0},
        {"a point without a value", OneBased({1, 2}), OneBased({1, OverflowSentinel}), 1, false, failed, 0},
        {"mean overflows", OneBased({1e308, 1e308}), OneBased({1e308, 1e308}), 1, false, failed, 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Vector{0.0} holds only the unused slot 0, so it yields n = 0 for the case without
        // points.
        const int n = static_cast<int>(c.y.size()) - 1;
        const FitFiguresResult figures = FitFigures(n, c.y, c.fit, c.k);
        EXPECT_EQ(figures.ok, c.ok);
        // The figures come rounded to ten decimals, so they can be compared exactly. With too few
        // points SSE = 0.5 and SST = 2 give g = 0.75, and √0.75 rounds to 0.8660254038.
        EXPECT_EQ(figures.R, c.R);
        EXPECT_EQ(figures.S, c.S);
    }
}

TEST(FitFigures, RoundsTheStraightLineFiguresToTenDecimals)
{
    // Fitted 2.9, 4.8, 6.7, 8.6: SSE = 0.7, SST = 18.75, so R = √(361/375) = 19/√375, S = √0.35.
    const Vector y = OneBased({3, 5, 6, 9});
    const LineFit fit = FitLine(OneBased({1, 2, 3, 4}), y);
    // The residuals 0.1, 0.2, −0.7 and 0.4 give SSE = 0.7. One term and the intercept leave a
    // divisor of 4 − 1 − 1 = 2, hence S = √(0.7 / 2).
    const FitFiguresResult figures = FitFigures(4, y, fit.fitted, 1);
    ASSERT_TRUE(figures.ok);
    // The tenth decimal rounds to 0, so the literal shows only nine.
    EXPECT_EQ(figures.R, 0.981155781);
    EXPECT_EQ(figures.S, 0.5916079783);
}

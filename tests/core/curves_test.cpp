// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/curves.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tabulix;

namespace {

// Checks a catalogue of 29 curve functions, the lookup of a function by its name, and the
// evaluation of a function at one point or over a series. The catalogue index ties these together:
// a row of the table below, the result of FindCurveFunction and the first argument of the
// evaluation calls all mean the same function. Single results carry a count of 0, 1 or 2 and are
// read from element 1 on. A point without a value is marked by OverflowSentinel, both in a single
// result and in a series.
struct CatalogueRow {
    const char16_t* name;
    const char16_t* formula;
    const char16_t* letters;
    double yLow, yHigh, xLow, xHigh;
};

// Every text exactly as the windows and reports show it, blanks included.
const CatalogueRow expectedCatalogue[CurveCount] = {
    {u"水平直线", u" A ", u"", -100, 100, -100, 100},
    {u"线性函数", u"A + B * X", u"B", -100, 100, -100, 100},
    {u"平方函数", u"C * X * X", u"C", 0, 100, -10, 10},
    {u"立方函数", u"C * X^3", u"C", -1000, 1000, -10, 10},
    {u"平立方组合", u"C*X^2 + D*X^3", u"CD", -900, 1100, -10, 10},
    {u"倒数函数", u"C / X", u"C", -10, 10, -10, 10},
    {u"倒方函数", u"C/(X*X)", u"C", -2, 6, -10, 10},
    {u"倒数与倒方", u"C/X + D/(X*X)", u"CD", -10, 30, -10, 10},
    {u"倒数与平方", u"C/X + D*X*X", u"CD", -20, 20, -10, 10},
    {u"倒方与平方", u"C/(X*X) + D*X*X", u"CD", -100, 100, -10, 10},
    {u"开平方函数", u"C * X^0.5", u"C", -10, 10, 0, 100},
    {u"开立方函数", u"C * X^(1/3)", u"C", -10, 10, -1000, 1000},
    {u"开平立方组合", u"C*X^0.5+D*X^(1/3)", u"CD", -30, 50, 0, 1000},
    {u"开平方与平方", u"C*X^0.5 + D*X^2", u"CD", -10, 70, 0, 10},
    {u"开平方与倒数", u"C*X^0.5 + D/X", u"CD", -10, 70, 0, 10},
    {u"开平方与倒方", u"C*X^0.5 + D/(X^2)", u"CD", -10, 70, 0, 10},
    {u"e^X 函数", u"C * e^X", u"C", 0, 8, -4, 4},
    {u"e次指数", u"C * X^e", u"C", 0, 400, 0, 10},
    {u"自然对数 Ln", u"C * Ln(x)", u"C", -4, 4, 0, 10},
    {u"10^X 函数", u"C * 10^X", u"C", 0, 8, -2, 2},
    {u"常用对数 Lg", u"C * Lg(X)", u"C", -2, 2, 0, 10},
    {u"双曲正弦Sinh", u"C * (e^X - e^(-X))/2", u"C", -50, 50, -5, 5},
    {u"双曲余弦Cosh", u"C * (e^X + e^(-X))/2", u"C", 0, 8, -4, 4},
    {u"双曲正切Tanh", u"C*(e^X-e^-X)/(e^X+e^-X)", u"C", -2, 2, -4, 4},
    {u"双曲余切Coth", u"C*(e^X+e^-X)/(e^X-e^-X)", u"C", -10, 10, -4, 4},
    {u"正弦 Sin(x)", u"C * Sin(X)", u"C", -2, 2, -360, 360},
    {u"余弦 Cos(x)", u"C * Cos(X)", u"C", -2, 2, -360, 360},
    {u"正切 Tan(x)", u"C * Tan(X)", u"C", -20, 20, -360, 360},
    {u"余切 Cot(x)", u"C * Cot(X)", u"C", -20, 20, -360, 360},
};

} // namespace

TEST(CurveCatalogue, HoldsEveryFunctionWithItsExactTextsAndRanges)
{
    BuildCurveCatalogue();
    for (int index = 0; index < CurveCount; ++index) {
        SCOPED_TRACE(index);
        const CatalogueRow& row = expectedCatalogue[index];
        const CurveFunction& f = CurveCatalogue(index);
        // The comparison counts every blank: the formula of entry 0 is three characters, with a
        // blank on each side of A.
        EXPECT_EQ(f.name, QString::fromUtf16(row.name));
        EXPECT_EQ(f.formula, QString::fromUtf16(row.formula));
        EXPECT_EQ(f.letters, QString::fromUtf16(row.letters));
        EXPECT_EQ(f.yLow, row.yLow);
        EXPECT_EQ(f.yHigh, row.yHigh);
        EXPECT_EQ(f.xLow, row.xLow);
        EXPECT_EQ(f.xHigh, row.xHigh);
    }
}

TEST(CurveCatalogue, GivesAnEmptyEntryOutsideTheIndexRange)
{
    EXPECT_TRUE(CurveCatalogue(-1).name.isEmpty());
    EXPECT_TRUE(CurveCatalogue(CurveCount).formula.isEmpty());
}

TEST(FindCurveFunction, MatchesWholeNamesOnlyAndGives29WhenNoneMatches)
{
    for (int index = 0; index < CurveCount; ++index) {
        // This also proves the names distinct: if two entries shared one, the lookup would give
        // one index for both and fail here for the other.
        EXPECT_EQ(FindCurveFunction(QString::fromUtf16(expectedCatalogue[index].name)), index);
    }
    EXPECT_EQ(FindCurveFunction(QStringLiteral("线性函数")), 1);
    EXPECT_EQ(FindCurveFunction(QStringLiteral("e^X 函数")), 16);
    // The first half of entry 1's name must not match, nor entry 16's name without its blank.
    EXPECT_EQ(FindCurveFunction(QStringLiteral("线性")), 29);
    EXPECT_EQ(FindCurveFunction(QStringLiteral("e^X函数")), 29);
    EXPECT_EQ(FindCurveFunction(QString()), 29);
}

namespace {

// One call of EvaluateCurve with its expected outcome. The field second counts only when count is
// 2; the table of failures sets the last three fields to 0 and its loop does not read them.
struct EvaluationCase {
    int index;
    bool linearTerm;
    double x, A, B, C, D;
    int count;
    double first, second;
};

} // namespace

TEST(EvaluateCurve, GivesTheHandComputedValues)
{
    // The linear term adds B·x: function 2 at x = 3 gives 1 + 10·9 = 91 without it and 91 + 2·3 =
    // 97 with it. In the square-root functions only the C term takes both signs, so function 13 at
    // x = 4 gives 1 + 8 ± 6, that is 15 and 3. Angles are in degrees, and the cotangent of 90 must
    // be exactly 0, which the reciprocal of the finite tangent tested further down would not be.
    const EvaluationCase cases[] = {
        // The linear term never applies to the constant and the straight line.
        {0, true, 5, 7, 2, 3, 4, 1, 7, 0},
        {1, false, 5, 7, 2, 3, 4, 1, 17, 0},
        {2, false, 3, 1, 2, 10, 0, 1, 91, 0},
        {2, true, 3, 1, 2, 10, 0, 1, 97, 0},
        {3, false, 2, 1, 0, 3, 0, 1, 25, 0},
        {4, false, 2, 1, 0, 3, 0.5, 1, 17, 0},
        {5, false, 4, 1, 0, 2, 0, 1, 1.5, 0},
        {6, false, 2, 1, 0, 8, 0, 1, 3, 0},
        {7, false, 2, 1, 0, 4, 8, 1, 5, 0},
        {8, false, 2, 1, 0, 4, 0.5, 1, 5, 0},
        {9, false, 2, 1, 0, 8, 0.25, 1, 4, 0},
        // Square-root functions: the upper branch first, then the lower.
        {10, false, 4, 1, 0, 3, 0, 2, 7, -5},
        {10, true, 4, 1, 2, 3, 0, 2, 15, 3},
        {13, false, 4, 1, 0, 3, 0.5, 2, 15, 3},
        {14, false, 4, 1, 0, 3, 8, 2, 9, -3},
        {15, false, 4, 1, 0, 3, 32, 2, 9, -3},
        {17, false, 1, 1, 0, 2, 0, 1, 3, 0},
        {18, false, 1, 4, 0, 2, 0, 1, 4, 0},
        {19, false, 2, 1, 0, 3, 0, 1, 301, 0},
        {21, false, 0, 4, 0, 2, 0, 1, 4, 0},
        {22, false, 0, 4, 0, 2, 0, 1, 6, 0},
        {23, false, 0, 4, 0, 2, 0, 1, 4, 0},
        {25, false, 90, 1, 0, 2, 0, 1, 3, 0},
        {26, false, 0, 1, 0, 2, 0, 1, 3, 0},
        {28, false, 90, 0, 0, 1, 0, 1, 0, 0},
    };
    for (const EvaluationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "function " << c.index << " at x = " << c.x);
        const CurveValues v =
            EvaluateCurve(c.index, c.linearTerm ? LinearTerm::On : LinearTerm::Off, c.x, c.A, c.B, c.C, c.D);
        ASSERT_EQ(v.count, c.count);
        EXPECT_EQ(v.values[1], c.first);
        if (c.count == 2) {
            EXPECT_EQ(v.values[2], c.second);
        }
    }
}

TEST(EvaluateCurve, TakesRealCubeRootsOfNegativeArguments)
{
    const CurveValues v = EvaluateCurve(11, LinearTerm::Off, -8, 0, 0, 1, 0);
    ASSERT_EQ(v.count, 1);
    // std::pow with exponent 1/3 gives NaN for −8, so this passes only if negative arguments get a
    // real root of their own.
    EXPECT_NEAR(v.values[1], -2, 1e-15);

    // 1 + 8 ± 8 with x^(1/3) = 4 for the D term.
    const CurveValues both = EvaluateCurve(12, LinearTerm::Off, 64, 1, 0, 1, 2);
    ASSERT_EQ(both.count, 2);
    EXPECT_NEAR(both.values[1], 17, 1e-14);
    EXPECT_NEAR(both.values[2], 1, 1e-14);
}

TEST(EvaluateCurve, UsesTheFifteenDigitConstantsNotTheExactValues)
{
    // e^1 is the literal 2.71828182845905, which is not the double nearest e.
    EXPECT_EQ(EvaluateCurve(16, LinearTerm::Off, 1, 0, 0, 1, 0).values[1], 2.71828182845905);
    // Proves that the check above can tell the two apart: with equal doubles it would pass for
    // either constant.
    EXPECT_NE(2.71828182845905, std::exp(1.0));

    // lg 1000 = 3·ln 10 / 2.30258509299405, about 3 − 5.6E-15, visibly below 3.
    const double lg1000 = EvaluateCurve(20, LinearTerm::Off, 1000, 0, 0, 1, 0).values[1];
    // A correctly rounded base-10 logarithm would give 3 and fail here. Doubles just below 3 lie
    // about 4.4E-16 apart, so the shortfall spans a dozen of them.
    EXPECT_LT(lg1000, 3 - 3e-15);
    EXPECT_GT(lg1000, 3 - 8e-15);

    // 90 degrees lands just above π/2, so the tangent is a huge negative number, not a fault.
    const CurveValues tan90 = EvaluateCurve(27, LinearTerm::Off, 90, 0, 0, 1, 0);
    ASSERT_EQ(tan90.count, 1);
    // The double nearest π/2 would give a tangent of about +1.6E+16, so sign and size both show
    // that a slightly larger angle is used.
    EXPECT_LT(tan90.values[1], -2e15);
    EXPECT_GT(tan90.values[1], -3e15);
}

TEST(EvaluateCurve, FailsWithTwoSentinelsOnDomainErrorsFaultsAndUnknownIndexes)
{
    const EvaluationCase cases[] = {
        {5, false, 0, 1, 0, 1, 0, 0, 0, 0},   // division by zero
        {18, false, -1, 1, 0, 1, 0, 0, 0, 0}, // logarithm of a negative number
        {20, false, 0, 1, 0, 1, 0, 0, 0, 0},  // logarithm of 0
        {29, false, 1, 1, 0, 1, 0, 0, 0, 0},  // no such function
        {-1, false, 1, 1, 0, 1, 0, 0, 0, 0},
        {10, false, -4, 1, 0, 1, 0, 0, 0, 0}, // square root of a negative number
        {13, false, -4, 1, 0, 1, 1, 0, 0, 0},
        {17, false, -2, 1, 0, 1, 0, 0, 0, 0},   // negative base, fractional power
        {24, false, 0, 1, 0, 1, 0, 0, 0, 0},    // coth 0: division by zero
        {16, false, 1000, 1, 0, 1, 0, 0, 0, 0}, // the power overflows
        {21, false, -1000, 1, 0, 1, 0, 0, 0, 0},
        {2, false, 1e200, 1, 0, 1, 0, 0, 0, 0}, // the square overflows
        // The square overflows although C/(x·x) would come out as 0.
        {6, false, 1e200, 1, 0, 1, 0, 0, 0, 0},
        {7, false, 1e200, 1, 0, 1, 1, 0, 0, 0},
        {1, false, 1e300, 1e300, 1e10, 0, 0, 0, 0, 0},
        {2, true, 1e300, 0, 1e10, 0, 0, 0, 0, 0}, // the linear term overflows
    };
    for (const EvaluationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "function " << c.index << " at x = " << c.x);
        const CurveValues v =
            EvaluateCurve(c.index, c.linearTerm ? LinearTerm::On : LinearTerm::Off, c.x, c.A, c.B, c.C, c.D);
        // Both value slots hold the sentinel even for functions that otherwise give one value, so
        // code that skips the count reads the sentinel and not a leftover number.
        EXPECT_EQ(v.count, 0);
        EXPECT_EQ(v.values[1], OverflowSentinel);
        EXPECT_EQ(v.values[2], OverflowSentinel);
    }
}

TEST(EvaluateCurveSeries, TakesTheBranchNearestTheObservationAndTheUpperOneOnATie)
{
    // At x = 4 with A = 1, C = 3 the branches are 7 and −5: −4.9 is nearer −5, and 1 is
    // exactly 6 from both, so the first (upper) branch wins.
    const Vector Y{0, -4.9, 1, 6.9};
    // Element 0 of each vector is a placeholder; the points run from 1 to 3. Y is passed before X,
    // and as both have the same type, a swap would still compile.
    const Vector X{0, 4, 4, 4};
    Vector fit;
    EXPECT_EQ(EvaluateCurveSeries(10, LinearTerm::Off, 3, Y, X, fit, 1, 0, 3, 0),
              CurveSeriesStatus::Complete);
    ASSERT_EQ(fit.size(), 4u);
    EXPECT_EQ(fit[1], -5);
    EXPECT_EQ(fit[2], 7);
    EXPECT_EQ(fit[3], 7);
}

TEST(EvaluateCurveSeries, MarksPointsWithoutAValueAndKeepsTheOthers)
{
    const Vector X{0, 2, 0, 4};
    const Vector Y{0, 0, 0, 0};
    Vector fit;
    EXPECT_EQ(EvaluateCurveSeries(5, LinearTerm::Off, 3, Y, X, fit, 1, 0, 2, 0),
              CurveSeriesStatus::PointsFailed);
    ASSERT_EQ(fit.size(), 4u);
    // The good points give 1 + 2/2 = 2 and 1 + 2/4 = 1.5. The failing point at x = 0 lies between
    // them, so the loop must go on after it.
    EXPECT_EQ(fit[1], 2);
    EXPECT_EQ(fit[2], OverflowSentinel);
    EXPECT_EQ(fit[3], 1.5);
}

TEST(EvaluateCurveSeries, ReportsAFaultWhenTheDistanceToABranchOverflows)
{
    // Both branches are 1.5E+308; an observation at −1.5E+308 is too far away to measure.
    const Vector Y{0, -1.5e308};
    const Vector X{0, 4};
    Vector fit;
    // The distance would be 3E+308, above the largest double of about 1.8E+308. With C = 0 both
    // branches equal A, so each value is finite and only the distance fails.
    EXPECT_EQ(EvaluateCurveSeries(10, LinearTerm::Off, 1, Y, X, fit, 1.5e308, 0, 0, 0),
              CurveSeriesStatus::Fault);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics record. Expected values: the straight line through (1, 2), (2, 4), (3, 5),
// (4, 4), (5, 5) worked by hand (x̄ = 3, Sxx = 10, Sxy = 6, b = 0.6, a = 2.2, RSS = 2.4,
// TSS = 6, σ̂² = 0.8), and the quantiles, p values, intervals, AIC, BIC and rstandard of the
// same line from R 4.2.2 (lm, summary, confint, predict, logLik, AIC, BIC, rstandard, qt, pt, pf).

#include "regression/fitstatistics.h"

#include "core/referencefit.h"
#include "support/onebased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tabulix {
namespace {

// Whether value is there and shares digits significant digits with expected (an expected 0
// is met absolutely).
::testing::AssertionResult HasDigits(const std::optional<double>& value, double expected, double digits)
{
    // A plain double converts to a filled optional, so figures that are not optional pass straight
    // through. An empty one must be caught before the dereference below.
    if (!value)
        return ::testing::AssertionFailure() << "missing, expected " << expected;
    const double shared = SharedDigits(*value, expected, expected == 0.0 ? 1.0 : 0.0);
    if (shared >= digits)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << *value << " shares " << shared << " digits with " << expected;
}

// As a macro it reports a failure at the line of the calling test, and it still accepts a message
// streamed after it, as the distribution test does.
#define EXPECT_DIGITS(value, expected, digits) EXPECT_TRUE(HasDigits((value), (expected), (digits)))

// Slot 0 is padding, because vectors count from 1 here: {4, 7} becomes {0, 4, 7}, so At(v, 1) is
// 4.
Vector FromValues(const std::vector<double>& values)
{
    Vector v{0.0};
    v.insert(v.end(), values.begin(), values.end());
    return v;
}

// T has five rows and a single column, holding X. The constant has no column of its own: the fit
// adds it, which is why one term gives the two parameters A and B.
struct LineData {
    Vector y = OneBased({2, 4, 5, 4, 5});
    Vector x = OneBased({1, 2, 3, 4, 5});
    TermMatrix T{5, 1};
    // The members are initialised in the order of their declaration, so x is filled and T sized
    // before this body copies X into column 1.
    LineData()
    {
        for (int i = 1; i <= 5; ++i)
            T(i, 1) = At(x, i);
    }
};

// The line's term row, for the band.
ModelAtX LineModel(double a, double b)
{
    // a and b are captured by value, so the returned function outlives this call. The gradient is
    // taken with respect to the parameters, not to X: d/da = 1 and d/db = x. For a = 2.2, b = 0.6
    // and x = 7 the point is 6.4 with {1, 7}.
    return [a, b](double x) -> std::optional<ModelPoint> { return ModelPoint{a + b * x, {1.0, x}}; };
}

// Fits twice. The band needs a model holding the fitted coefficients, and these are known only
// after a first fit, so the second call repeats the same fit with the model added.
FitStatistics LineRecord()
{
    const LineData data;
    const FitStatistics first =
        LinearFitStatistics(5, 1, data.y, data.T, {QStringLiteral("A"), QStringLiteral("B")});
    return LinearFitStatistics(5, 1, data.y, data.T, {QStringLiteral("A"), QStringLiteral("B")},
                               LineModel(first.parameters[0].value, first.parameters[1].value));
}

TEST(FitStatistics, TheStraightLineHasTheFiguresWorkedByHand)
{
    const FitStatistics s = LineRecord();
    ASSERT_TRUE(s.solved());
    // Calling front() on an empty list would be undefined, but gtest evaluates the streamed
    // message only when the check fails, and then the list has an entry.
    EXPECT_TRUE(s.unformed.empty()) << s.unformed.front().reason.toStdString();
    EXPECT_EQ(s.n, 5);
    EXPECT_EQ(s.parameterCount, 2);
    EXPECT_EQ(s.degreesOfFreedom, 3);
    ASSERT_EQ(s.parameters.size(), 2U);
    EXPECT_EQ(s.parameters[0].name, QStringLiteral("A"));
    EXPECT_DIGITS(s.parameters[0].value, 2.2, 14);
    EXPECT_DIGITS(s.parameters[1].value, 0.6, 14);
    // SE(b) = σ̂/√Sxx, SE(a) = σ̂·√(1/n + x̄²/Sxx).
    EXPECT_DIGITS(s.parameters[1].standardError, std::sqrt(0.8 / 10), 14);
    // 0.2 is 1/5 and 0.9 is 3²/10, so the variance of A is 0.8 · 1.1 = 0.88.
    EXPECT_DIGITS(s.parameters[0].standardError, std::sqrt(0.8 * (0.2 + 0.9)), 14);
    // 0.08 is the variance of b, 0.8/10. The t value is about 2.1213, and its square is the F of
    // 4.5 expected below, as it must be with a single term.
    EXPECT_DIGITS(s.parameters[1].t, 0.6 / std::sqrt(0.08), 14);
    EXPECT_DIGITS(s.rss, 2.4, 14);
    EXPECT_DIGITS(s.residualSd, std::sqrt(0.8), 14);
    EXPECT_DIGITS(s.rSquared, 0.6, 14);
    // 1 − (1 − R²)(n − 1)/(n − p) with R² = 0.6, n = 5 and p = 2, about 0.4667.
    EXPECT_DIGITS(s.adjustedRSquared, 1 - 0.4 * 4 / 3, 14);
    // ((TSS − RSS)/1) / (RSS/3) = 3.6 / 0.8.
    EXPECT_DIGITS(s.fStatistic, 4.5, 14);
    EXPECT_EQ(s.fNumeratorDf, 1);
    EXPECT_EQ(s.fDenominatorDf, 3);
    // Residuals 2 − 2.8, 4 − 3.4, 5 − 4, 4 − 4.6, 5 − 5.2; leverages 1/n + (x − x̄)²/Sxx.
    const double residuals[] = {-0.8, 0.6, 1.0, -0.6, -0.2};
    // The first is 0.2 + (1 − 3)²/10 = 0.6. Together they add up to 2, the number of parameters.
    const double leverages[] = {0.6, 0.3, 0.2, 0.3, 0.6};
    ASSERT_EQ(s.residuals.size(), 5U);
    ASSERT_EQ(s.leverages.size(), 5U);
    // The bound is absolute because each residual is a difference of values between 2 and 5.2: its
    // rounding error follows their size, not its own.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(s.residuals[i], residuals[i], 1e-14) << i;
        EXPECT_NEAR(s.leverages[i], leverages[i], 1e-14) << i;
    }
}

TEST(FitStatistics, TestsIntervalsAndCriteriaAgreeWithR)
{
    const FitStatistics s = LineRecord();
    ASSERT_TRUE(s.solved());
    const ParameterStatistics& a = s.parameters[0];
    const ParameterStatistics& b = s.parameters[1];
    EXPECT_DIGITS(a.p, 0.10074345608541986, 12);
    EXPECT_DIGITS(b.p, 0.12402706265755457, 12);
    // With one numerator degree of freedom F is t², so this p value equals that of b. The two
    // references differ only in the last digits, beyond the 12 compared.
    EXPECT_DIGITS(s.fP, 0.12402706265755449, 12);
    // clang-format off
    const struct { ConfidenceLevel level; double aLow, aHigh, bLow, bHigh; } intervals[] = {
        {ConfidenceLevel::Ninety,     -0.0076505886373343657, 4.4076505886373347, -0.065631697337934281, 1.265631697337934},
        {ConfidenceLevel::NinetyFive, -0.78539926101890734,   5.1853992610189081, -0.30013174529127296,  1.5001317452912728},
        {ConfidenceLevel::NinetyNine, -3.2792586156145389,    7.6792586156145397, -1.0520586324832357,   2.2520586324832359},
    };
    // clang-format on
    for (const auto& c : intervals) {
        SCOPED_TRACE(LevelPercent(c.level));
        // The lines below dereference these optionals, so a missing interval has to end the test
        // here. Each interval is the estimate ± quantile · standard error: for b at 95 % the low
        // end is 0.6 − 3.18245 · 0.282843 ≈ −0.30013.
        ASSERT_TRUE(a.interval(c.level) && b.interval(c.level));
        EXPECT_DIGITS(a.interval(c.level)->low, c.aLow, 12);
        EXPECT_DIGITS(a.interval(c.level)->high, c.aHigh, 12);
        EXPECT_DIGITS(b.interval(c.level)->low, c.bLow, 12);
        EXPECT_DIGITS(b.interval(c.level)->high, c.bHigh, 12);
    }
    // −n/2 · (ln(2π · RSS/n) + 1) = −2.5 · (ln(2π · 0.48) + 1). RSS is divided by n here, not by
    // the degrees of freedom.
    EXPECT_DIGITS(s.logLikelihood, -5.2597697283228619, 13);
    EXPECT_EQ(s.informationParameters, 3); // a, b and σ, as AIC(lm) counts them
    // −2 · logL + 2k = 10.5195 + 6 with k = 3. BIC replaces the 2k with k · ln n = 3 · ln 5 ≈
    // 4.8283.
    EXPECT_DIGITS(s.aic, 16.519539456645724, 13);
    EXPECT_DIGITS(s.bic, 15.347853193948024, 13);
    // AICc = AIC + 2k(k + 1)/(n − k − 1) = AIC + 24.
    EXPECT_DIGITS(s.aicc, 16.519539456645724 + 24, 13);
    // Each residual is divided by σ̂ · √(1 − leverage). The third is 1 / (√0.8 · √0.8) = 1.25.
    const double rstandard[] = {-1.4142135623730947, 0.8017837257372733, 1.2500000000000002,
                                -0.8017837257372733, -0.35355339059327395};
    ASSERT_EQ(s.standardisedResiduals.size(), 5U);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_DIGITS(s.standardisedResiduals[i], rstandard[i], 13);
}

TEST(FitStatistics, TheBandsAgreeWithRsPredictionIntervals)
{
    const FitStatistics s = LineRecord();
    // predict(lm, interval = "confidence" / "prediction"), level 0.95.
    // clang-format off
    const struct { double x, fit, confidenceLow, predictionLow; } cases[] = {
        {0.0, 2.2000000000000006, -0.78539926101890778, -1.9249218582299688},
        {2.5, 3.7000000000000006,  2.3498023820630909,   0.54953889148054458},
        {7.0, 6.4000000000000004,  2.5810644336595518,   1.6369505095295125},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // confidence and prediction are half-widths around fitted, so the low ends are formed by
        // subtraction. At x = 2.5 the confidence half-width is 3.18245 · √0.8 · √(1/5 + 0.25/10) ≈
        // 1.3502. The prediction adds 1 under the last root, which gives about 3.1505.
        const std::optional<BandPoint> band = s.bandAt(c.x, ConfidenceLevel::NinetyFive);
        ASSERT_TRUE(band);
        EXPECT_DIGITS(band->fitted, c.fit, 13);
        EXPECT_DIGITS(band->fitted - band->confidence, c.confidenceLow, 12);
        EXPECT_DIGITS(band->fitted - band->prediction, c.predictionLow, 12);
    }
    // At an infinite x the result has to be empty, not a band with infinite limits.
    EXPECT_FALSE(s.bandAt(std::numeric_limits<double>::infinity(), 0.95));
}

TEST(FitStatistics, TheDistributionsAgreeWithR)
{
    // qt, 2·pt(−|t|), pf(lower.tail = FALSE) and qf of R.
    // clang-format off
    const struct { double p, df, expected; } quantiles[] = {
        {0.95, 3, 2.3533634348018246}, {0.975, 3, 3.1824463052837078}, {0.995, 3, 5.8409093097333544},
        {0.975, 1, 12.706204736174694}, {0.975, 2.5, 3.5746548420036919}, {0.975, 48, 2.0106347576242318},
        {0.975, 1000, 1.9623390808264076},
    };
    // The negative t checks that the sign does not matter. A p value near 2E-20 keeps its 12
    // digits only if the tail is computed directly: 1 minus a distribution value next to 1 would
    // round to 0.
    const struct { double t, df, expected; } twoSided[] = {
        {0.5, 3, 0.65144796484815104}, {-2.2, 3, 0.1151719519764707}, {7.77, 3, 0.0044350526617050754},
        {9.46, 31, 1.1862298450249559e-10}, {9.46, 1000, 2.1276189189782195e-20},
    };
    // With 2 numerator degrees of freedom the tail has the closed form (1 + 2f/7)^(−7/2), which
    // gives 0.62665 for f = 0.5.
    const struct { double f, expected; } upper[] = {
        {0.5, 0.62665453303880003}, {4.5, 0.0553889587216281}, {120, 3.8318085632403186e-06},
    };
    // clang-format on
    for (const auto& c : quantiles)
        EXPECT_DIGITS(StudentQuantile(c.p, c.df), c.expected, 13) << c.p << " " << c.df;
    for (const auto& c : twoSided)
        EXPECT_DIGITS(StudentTwoSidedP(c.t, c.df), c.expected, 12) << c.t << " " << c.df;
    for (const auto& c : upper)
        EXPECT_DIGITS(FisherUpperP(c.f, 2, 7), c.expected, 12) << c.f;
    // The same closed form solved for f: 3.5 · (0.05^(−2/7) − 1) ≈ 4.7374.
    EXPECT_DIGITS(FisherQuantile(0.95, 2, 7), 4.7374141277758808, 13);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Arguments outside the domain give an empty result. At p = 0 and p = 1 the quantile would be
    // infinite. The other calls pass a NaN, degrees of freedom that are not positive, or a
    // negative F.
    EXPECT_FALSE(StudentQuantile(0.0, 3));
    EXPECT_FALSE(StudentQuantile(1.0, 3));
    EXPECT_FALSE(StudentQuantile(0.5, 0));
    EXPECT_FALSE(StudentTwoSidedP(nan, 3));
    EXPECT_FALSE(FisherUpperP(-1, 2, 7));
    EXPECT_FALSE(FisherQuantile(0.5, 2, -1));
    EXPECT_EQ(StudentTwoSidedP(1e200, 5), 0.0); // t² overflows; the tail is 0 to a double
}

// A figure that is missing carries its reason and no value; nothing is an infinity or NaN.
void ExpectHonest(const FitStatistics& s)
{
    // An absent value passes; only a value that is present and infinite or NaN fails. Which
    // figures ought to be absent is for the caller to check.
    const auto finite = [](const std::optional<double>& v) { return !v || std::isfinite(*v); };
    for (const auto& v : {s.rss, s.residualSd, s.rSquared, s.adjustedRSquared, s.fStatistic, s.fP,
                          s.logLikelihood, s.aic, s.aicc, s.bic})
        EXPECT_TRUE(finite(v));
    for (const ParameterStatistics& p : s.parameters) {
        EXPECT_TRUE(std::isfinite(p.value));
        EXPECT_TRUE(finite(p.standardError) && finite(p.t) && finite(p.p));
        for (const auto& interval : p.intervals)
            EXPECT_TRUE(!interval || (std::isfinite(interval->low) && std::isfinite(interval->high)));
    }
    for (const auto& r : s.standardisedResiduals)
        EXPECT_TRUE(finite(r));
    for (const UnformedFigure& u : s.unformed)
        EXPECT_FALSE(u.reason.isEmpty());
}

// missing lists figures that must carry a reason, present those that must not. A figure in neither
// list is not checked, so a new figure has to be added to the cases by hand.
struct BadCase {
    const char* name;
    std::vector<double> y;
    std::vector<double> x;
    bool solved;
    std::vector<StatisticsFigure> missing;
    std::vector<StatisticsFigure> present;
};

// Each case takes away something the formulas divide by or take a logarithm of. With n = p no
// degrees of freedom are left for σ̂². A constant X is a multiple of the constant term, so the two
// coefficients cannot be separated. A constant Y has TSS = 0, which leaves R² as 0/0. A perfect
// line has RSS = 0, so t divides by 0 and the likelihood needs ln 0.
TEST(FitStatistics, SaysWhichFiguresCannotBeFormedAndWhy)
{
    using F = StatisticsFigure;
    // The square of 1E+300 is beyond the largest double, about 1.8E+308, so RSS cannot be held
    // while its root, the residual SD, can.
    const double big = 1E+300;
    // clang-format off
    const BadCase cases[] = {
        {"n = p",          {1, 3},          {1, 2},          true,  {F::StandardError, F::ResidualSd, F::AdjustedRSquared, F::FStatistic, F::Aicc, F::LogLikelihood, F::StandardisedResiduals}, {}},
        {"n < p",          {4},             {1},             true,  {F::StandardError, F::ResidualSd, F::RSquared, F::FStatistic, F::Aicc}, {}},
        {"constant X",     {1, 2, 4, 3},    {5, 5, 5, 5},    true,  {F::StandardError, F::TValue, F::Interval, F::FStatistic, F::Band}, {F::ResidualSd, F::RSquared, F::Aic}},
        {"constant Y",     {7, 7, 7, 7},    {1, 2, 3, 4},    true,  {F::RSquared, F::AdjustedRSquared, F::FStatistic, F::TValue, F::LogLikelihood, F::Aic}, {F::StandardError, F::ResidualSd}},
        {"perfect line",   {3, 5, 7, 9},    {1, 2, 3, 4},    true,  {F::TValue, F::PValue, F::FStatistic, F::LogLikelihood, F::Aic, F::Bic, F::StandardisedResiduals}, {F::StandardError, F::Interval, F::RSquared}},
        {"1E+300 values",  {big, -big, 2 * big, 0.5 * big, -3 * big}, {1, 2, 3, 4, 5}, true, {F::Rss}, {F::ResidualSd, F::StandardError, F::TValue, F::RSquared, F::Aic}},
        {"infinite value", {1, 2, std::numeric_limits<double>::infinity()}, {1, 2, 3}, false, {F::StandardError, F::RSquared, F::Aic, F::Band}, {}},
    };
    // clang-format on
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.y.size());
        const Vector y = FromValues(c.y);
        TermMatrix T(n, 1);
        for (int i = 1; i <= n; ++i)
            T(i, 1) = c.x[static_cast<std::size_t>(i - 1)];
        // The coefficients 0 and 1 are not the fitted ones. That does no harm, because the band is
        // not evaluated here, only asked whether it is formed.
        const FitStatistics s =
            LinearFitStatistics(n, 1, y, T, {QStringLiteral("A"), QStringLiteral("B")}, LineModel(0, 1));
        EXPECT_EQ(s.solved(), c.solved);
        ExpectHonest(s);
        for (StatisticsFigure figure : c.missing)
            EXPECT_TRUE(s.reasonUnformed(figure)) << FigureKey(figure).toStdString();
        // The reason is dereferenced only in the failure message, and the check fails only when
        // there is a reason.
        for (StatisticsFigure figure : c.present)
            EXPECT_FALSE(s.reasonUnformed(figure))
                << FigureKey(figure).toStdString() << ": " << s.reasonUnformed(figure)->toStdString();
    }
}

TEST(FitStatistics, DataNearTheEndOfTheDoubleRangeKeepTheirFigures)
{
    // y = 1E+300·(2, 4, 5, 4, 5): the straight line above, scaled; every figure that does not
    // square the scale stays, and the ones that do not depend on it are the same.
    const LineData data;
    Vector y = data.y;
    for (int i = 1; i <= 5; ++i)
        At(y, i) *= 1E+300;
    // No names and no model are passed. The empty name list is what the check for c0 at the end
    // relies on.
    const FitStatistics s = LinearFitStatistics(5, 1, y, data.T, {});
    ASSERT_TRUE(s.solved());
    EXPECT_DIGITS(s.parameters[1].value, 0.6E+300, 13);
    EXPECT_DIGITS(s.parameters[1].standardError, std::sqrt(0.08) * 1E+300, 13);
    EXPECT_DIGITS(s.parameters[1].t, 0.6 / std::sqrt(0.08), 13);
    EXPECT_DIGITS(s.rSquared, 0.6, 13);
    EXPECT_DIGITS(s.fStatistic, 4.5, 13);
    EXPECT_DIGITS(s.residualSd, std::sqrt(0.8) * 1E+300, 13);
    EXPECT_FALSE(s.rss); // 2.4E+600
    EXPECT_TRUE(s.reasonUnformed(StatisticsFigure::Rss));
    EXPECT_EQ(s.parameters[0].name, QStringLiteral("c0"));
}

TEST(FitStatistics, ANonlinearFitBuildsTheSameRecordFromItsJacobian)
{
    // The line as a "nonlinear" model: Jacobian rows (1, x), factor (JᵀJ)⁻¹ worked by hand
    // (JᵀJ = [[5, 15], [15, 55]], determinant 50).
    const std::vector<std::vector<double>> jacobian{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
    FitStatisticsInput input;
    input.names = {QStringLiteral("a"), QStringLiteral("b")};
    input.values = {2.2, 0.6};
    input.n = 5;
    // The inverse of JᵀJ without σ̂², row by row. Times σ̂² = 0.8 its diagonal 1.1 and 0.1 gives
    // 0.88 and 0.08, the variances of A and B in the linear record.
    input.covarianceFactor = {55.0 / 50, -15.0 / 50, -15.0 / 50, 5.0 / 50};
    input.residuals = {-0.8, 0.6, 1.0, -0.6, -0.2};
    // Needs the covariance factor set above. A leverage is row · factor · rowᵀ: for the row (1, 1)
    // it is 1.1 − 0.3 − 0.3 + 0.1 = 0.6.
    input.leverages = Leverages(jacobian, input.covarianceFactor, {});
    input.tss = TotalSumOfSquares(5, LineData().y);
    input.model = LineModel(2.2, 0.6);
    const FitStatistics s = MakeFitStatistics(input);
    const FitStatistics linear = LineRecord();
    ASSERT_EQ(s.leverages.size(), 5U);
    EXPECT_NEAR(s.leverages[0], 0.6, 1e-15);
    for (std::size_t j = 0; j < 2; ++j) {
        EXPECT_DIGITS(s.parameters[j].standardError, *linear.parameters[j].standardError, 13);
        EXPECT_DIGITS(s.parameters[j].p, *linear.parameters[j].p, 12);
    }
    EXPECT_DIGITS(s.aicc, *linear.aicc, 13);
    EXPECT_DIGITS(s.bandAt(7.0, 0.95)->prediction, linear.bandAt(7.0, 0.95)->prediction, 12);

    // Without a factor the caller's reason has to reach every figure that needs the covariance,
    // word for word. AICc needs only RSS, n and the parameter count, so it is still formed.
    input.covarianceFactor.clear();
    input.covarianceReason = QStringLiteral("雅可比矩阵奇异");
    const FitStatistics singular = MakeFitStatistics(input);
    EXPECT_EQ(singular.reasonUnformed(StatisticsFigure::StandardError), QStringLiteral("雅可比矩阵奇异"));
    EXPECT_EQ(singular.reasonUnformed(StatisticsFigure::Band), QStringLiteral("雅可比矩阵奇异"));
    EXPECT_TRUE(singular.formed(StatisticsFigure::Aicc));
}

TEST(FitStatistics, ConfidenceLevelsRoundTripThroughTheirPercent)
{
    for (ConfidenceLevel level : ConfidenceLevels)
        EXPECT_EQ(LevelOfPercent(LevelPercent(level)), level);
    EXPECT_EQ(LevelPercent(DefaultConfidenceLevel), 95);
    // 80 is not the percent of a level on offer, so the result is empty, not the nearest level.
    EXPECT_FALSE(LevelOfPercent(80));
}

} // namespace
} // namespace tabulix

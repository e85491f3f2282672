// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics record of the one-variable fits: which problem it describes (the formula as
// printed), against figures worked independently (closed-form lines, hand sums).

#include "regression/fitreview.h"

#include "core/referencefit.h"

#include "support/curvepoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tabulix {
namespace {

using Points = testing::CurvePoints;

Points MakePoints(const std::vector<double>& x, const std::vector<double>& y)
{
    return testing::MakeCurvePoints(x, y);
}

CurveFitRequest Request(const Points& p, int index, LinearTerm linearTerm)
{
    return {.index = index,
            .linearTerm = linearTerm,
            .n = static_cast<int>(p.Y.size()) - 1,
            .y = &p.Y,
            .x = &p.X};
}

ReviewedCurveFit Review(const CurveFitRequest& request)
{
    FitWorkings workings;
    const FitResult fit = FitCurveFunction(request, &workings);
    return ReviewCurveFit(request, fit, CheckDepth::Full, &workings);
}

double Digits(double value, double expected)
{
    return SharedDigits(value, expected, expected == 0.0 ? 1.0 : 0.0);
}

TEST(ReviewCurveFit, TheLinesRecordHoldsTheClosedFormParameters)
{
    const Points p = MakePoints({1, 2, 3, 4, 5, 6}, {2.1, 3.9, 6.2, 7.8, 10.1, 12.0});
    const CurveFitRequest request = Request(p, 1, LinearTerm::On);
    const FitResult fit = FitCurveFunction(request);
    const FitStatistics s = Review(request).statistics;
    ASSERT_EQ(s.parameters.size(), 2U);
    EXPECT_EQ(s.parameters[0].name, QStringLiteral("A"));
    EXPECT_EQ(s.parameters[1].name, QStringLiteral("B"));
    EXPECT_GE(Digits(s.parameters[0].value, fit.A), 13);
    EXPECT_GE(Digits(s.parameters[1].value, fit.B), 13);
    // S of the fit is σ̂ rounded to 10 decimals.
    EXPECT_NEAR(*s.residualSd, fit.S, 0.5e-10);
    EXPECT_NEAR(std::sqrt(*s.rSquared), fit.R, 0.5e-10);
    EXPECT_TRUE(s.notes.isEmpty());
    const std::optional<BandPoint> band = s.bandAt(3.5, 0.95);
    ASSERT_TRUE(band);
    EXPECT_GE(Digits(band->fitted, fit.A + 3.5 * fit.B), 13);
}

TEST(ReviewCurveFit, TheConstantHasTheMeanAndItsStandardError)
{
    const Points p = MakePoints({1, 2, 3, 4}, {2, 4, 4, 6});
    const FitStatistics s = Review(Request(p, 0, LinearTerm::On)).statistics;
    ASSERT_EQ(s.parameters.size(), 1U);
    // Mean 4, sample SD √(8/3), SE √(8/3)/2.
    EXPECT_GE(Digits(s.parameters[0].value, 4.0), 14);
    EXPECT_GE(Digits(*s.parameters[0].standardError, std::sqrt(8.0 / 3.0) / 2.0), 14);
    EXPECT_TRUE(s.reasonUnformed(StatisticsFigure::FStatistic));
    EXPECT_EQ(s.informationParameters, 2);
}

TEST(ReviewCurveFit, TheSquareRootRecordDescribesThePrintedFormula)
{
    // Y = 1 ± 2·√X with the sign alternating: the fit puts the points below the reference
    // level on −√X, the printed formula Y = A + C * X^0.5 has every point on +√X. Its own
    // least-squares solution is the straight line of Y on √X.
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> roots;
    for (int i = 1; i <= 10; ++i) {
        x.push_back(i);
        roots.push_back(std::sqrt(static_cast<double>(i)));
        y.push_back(1.0 + (i % 2 == 0 ? 2.0 : -2.0) * roots.back() + 0.01 * i);
    }
    const Points p = MakePoints(x, y);
    const ReviewedCurveFit review = Review(Request(p, 10, LinearTerm::Off));
    const FitStatistics& s = review.statistics;
    const Points onRoots = MakePoints(roots, y);
    const FitResult printed = FitStraightLine(10, onRoots.Y, onRoots.X, 0.15);
    ASSERT_EQ(s.parameters.size(), 2U);
    EXPECT_EQ(s.parameters[1].name, QStringLiteral("C"));
    EXPECT_GE(Digits(s.parameters[0].value, printed.A), 12);
    EXPECT_GE(Digits(s.parameters[1].value, printed.B), 12);
    EXPECT_NEAR(std::sqrt(std::max(0.0, *s.rSquared)), printed.R, 0.5e-10);
    ASSERT_EQ(s.notes.size(), 2);
    EXPECT_TRUE(s.notes[0].contains(QStringLiteral("+√X")));
    EXPECT_TRUE(s.notes[1].contains(QStringLiteral("−√X")));
    ASSERT_TRUE(review.accuracy);
    EXPECT_TRUE(review.accuracy->branchesMixed);

    // No point below the reference level (the mean of the first eight Y): the printed formula
    // is the one fitted.
    const Points upper = MakePoints({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5, 5, 5, 5, 5, 5, 5, 5, 6, 7});
    const FitStatistics plain = Review(Request(upper, 10, LinearTerm::Off)).statistics;
    ASSERT_TRUE(plain.solved());
    EXPECT_EQ(plain.notes.size(), 1);
}

TEST(ReviewCurveFit, SaysWhyThereIsNoRecord)
{
    const Points one = MakePoints({2}, {5});
    const FitStatistics single = Review(Request(one, 3, LinearTerm::On)).statistics;
    EXPECT_FALSE(single.solved());
    EXPECT_TRUE(single.reasonUnformed(StatisticsFigure::StandardError));

    const Points negative = MakePoints({-1, 1, 2}, {0, 1, 2});
    const FitStatistics logarithm = Review(Request(negative, 18, LinearTerm::Off)).statistics;
    EXPECT_FALSE(logarithm.solved());
    EXPECT_TRUE(logarithm.reasonUnformed(StatisticsFigure::Aicc));
}

TEST(CurveModel, GivesTheTermRowAsTheGradient)
{
    const ModelAtX model = CurveModel(4, LinearTerm::On, {1, 2, 3, 4}); // A + B·X + C·X² + D·X³
    const std::optional<ModelPoint> point = model(2.0);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->value, 1 + 2 * 2 + 3 * 4 + 4 * 8);
    EXPECT_EQ(point->gradient, (std::vector<double>{1, 2, 4, 8}));
    EXPECT_FALSE(CurveModel(18, LinearTerm::Off, {0, 1})(-1.0)); // ln of a negative X
}

} // namespace
} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/fittexts.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace tabulix {
namespace {

// Checks the texts that go with a fitted curve: the parameters, the correlation line and the line
// with S and T. The points pass through MakePoints and Request into DrawnFit, which either fits
// the curve itself or, with handSet, measures the parameters it is given. The tests cover success
// and failure on both paths, and the last one calls the formatting functions directly. A request
// only points at the vectors of its Points, so these must outlive the call to DrawnFit.
struct Points {
    Vector Y;
    Vector X;
    int n = 0;
};

// Takes X before Y, the reverse of the member order in Points. Both lists must have the same
// length, because n comes from y while the loop runs over x.
Points MakePoints(const std::vector<double>& x, const std::vector<double>& y)
{
    Points p{MakeVector(static_cast<int>(y.size())), MakeVector(static_cast<int>(x.size())),
             static_cast<int>(y.size())};
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The vectors hold their values at 1…n, so the lists shift by one and element 0 is left
        // out of the data.
        p.X[i + 1] = x[i];
        p.Y[i + 1] = y[i];
    }
    return p;
}

// Stores the addresses of p's vectors without copying them, so p has to be a named object that
// lives as long as the request. A temporary would leave both pointers dangling.
GraphFitRequest Request(const Points& p, int index)
{
    GraphFitRequest request;
    request.curve.index = index;
    request.curve.linearTerm = LinearTerm::On;
    request.curve.n = p.n;
    request.curve.y = &p.Y;
    request.curve.x = &p.X;
    return request;
}

TEST(FitTexts, PerfectLineShowsItsParametersAndFullFigures)
{
    // The points lie on Y = 1 + 2·X, so A = 1 and B = 2; the two parameters that a straight line
    // does not use still get the text "0".
    const Points line = MakePoints({1, 2, 3, 4, 5}, {3, 5, 7, 9, 11});
    const GraphFitOutcome outcome = DrawnFit(Request(line, 1));
    EXPECT_TRUE(outcome.ok);
    ASSERT_TRUE(outcome.parameterTexts.has_value());
    EXPECT_EQ(*outcome.parameterTexts, (std::array<QString, 4>{QStringLiteral("1"), QStringLiteral("2"),
                                                               QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(outcome.correlationLine, QStringLiteral("相关系数 R = 1.000000   （ 完全相关 R＝1 ）"));
    EXPECT_EQ(outcome.figuresLine, QStringLiteral("拟合标准差 S = 0.000000 ； 15％拟合概率 T = 100.00％"));
}

TEST(FitTexts, FailedFitShowsTheFiguresOfTheFailure)
{
    const Points withZero = MakePoints({0, 1, 2}, {1, 2, 3});
    const GraphFitOutcome outcome = DrawnFit(Request(withZero, 5)); // C / X at X = 0
    EXPECT_FALSE(outcome.ok);
    ASSERT_TRUE(outcome.message.has_value());
    EXPECT_EQ(outcome.message->text, FitFailedMessage());
    EXPECT_EQ(outcome.R, -2);
    // A failed fit still delivers texts for the parameter boxes, all the figures being those of
    // the failure, so they replace whatever an earlier fit had shown.
    ASSERT_TRUE(outcome.parameterTexts.has_value());
    EXPECT_EQ((*outcome.parameterTexts)[0], QStringLiteral("0"));
    EXPECT_EQ(outcome.correlationLine, QStringLiteral("相关系数 R = -2.000000   （ ------相关系数异常 ）"));
    EXPECT_EQ(outcome.figuresLine, QStringLiteral("拟合标准差 S = 0.000000 ； 15％拟合概率 T = 0.00％"));
}

TEST(FitTexts, HandSetParametersAreMeasuredAndKeepTheirBoxes)
{
    const Points line = MakePoints({1, 2, 3, 4, 5}, {3, 5, 7, 9, 11});
    GraphFitRequest request = Request(line, 1);
    request.handSet = true;
    request.A = 1;
    request.B = 2;
    GraphFitOutcome exact = DrawnFit(request);
    EXPECT_TRUE(exact.ok);
    // No texts come back for hand-set parameters, which tells the caller to leave the boxes as
    // they were typed.
    EXPECT_FALSE(exact.parameterTexts.has_value());
    EXPECT_EQ(exact.A, 1);
    EXPECT_EQ(exact.correlationLine, QStringLiteral("相关系数 R = 1.000000   （ 完全相关 R＝1 ）"));

    // The flat line Y = 0: SSE = 9 + 25 + 49 + 81 + 121 = 285 exceeds SST, so R = 0;
    // S = √(285 / (5 − 1 − 1)) = √95 = 9.7467943448…; no point lies within 15 % of 0.
    request.A = 0;
    request.B = 0;
    const GraphFitOutcome flat = DrawnFit(request);
    EXPECT_EQ(flat.correlationLine, QStringLiteral("相关系数 R = 0.000000   （ 完全不相关 R＝0 ）"));
    EXPECT_EQ(flat.figuresLine, QStringLiteral("拟合标准差 S = 9.7467943448 ； 15％拟合概率 T = 0.00％"));
}

TEST(FitTexts, FailedMeasurementKeepsTheWindowsShare)
{
    // The two branches of C·√X at X = 1 are ±1E308; the distance of Y = 1E308 to the lower
    // one overflows, so the measurement itself fails.
    const Points huge = MakePoints({1, 4}, {1E308, 1});
    GraphFitRequest request = Request(huge, 10);
    request.curve.linearTerm = LinearTerm::Off;
    request.handSet = true;
    request.C = 1E308;
    // The share is a fraction, so 0.8 shows as 80.00％. It survives only because the measurement
    // faults; R and S are still reset to −2 and 0.
    request.previousT = 0.8;
    const GraphFitOutcome outcome = DrawnFit(request);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.R, -2);
    EXPECT_EQ(outcome.S, 0);
    EXPECT_EQ(outcome.figuresLine, QStringLiteral("拟合标准差 S = 0.000000 ； 15％拟合概率 T = 80.00％"));
}

// Success depends on the resulting figures as well as on the absence of a fault, so a correlation
// of −2 alone is enough to make ok false.
TEST(FitTexts, MeasurementWithFailedFiguresCountsAsFailed)
{
    // C / X has no value at X = 0: the figures fail (R = −2) although nothing faulted.
    const Points withZero = MakePoints({0, 1, 2}, {1, 2, 3});
    GraphFitRequest request = Request(withZero, 5);
    request.handSet = true;
    request.C = 1;
    const GraphFitOutcome outcome = DrawnFit(request);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.correlationLine, QStringLiteral("相关系数 R = -2.000000   （ ------相关系数异常 ）"));
}

TEST(FitTexts, FigureLinesFormatRAndSWithSixToFifteenDecimals)
{
    EXPECT_EQ(CorrelationLine(0.8), QStringLiteral("相关系数 R = 0.800000   （ 中度相关 0.5＜R≤0.8 ）"));
    // Six decimals are a minimum: 0.8 is padded to 0.800000, while the ten decimals given here are
    // kept. The share below has a minimum of two, as 100.00％ shows, and keeps eight in
    // 33.33333333％.
    EXPECT_EQ(CorrelationLine(0.9876543211),
              QStringLiteral("相关系数 R = 0.9876543211   （ 高度相关 0.8＜R＜1 ）"));
    EXPECT_EQ(FitFiguresLine(0.12, 0.3333333333, QStringLiteral("0.5％")),
              QStringLiteral("拟合标准差 S = 0.120000 ； 0.5％拟合概率 T = 33.33333333％"));
    // Parameters are not padded, so −0.5 and 1234567 stay as short as they are. 3.14159265358979
    // is rounded to 3.14159265359, and the exponent loses its plus sign.
    EXPECT_EQ(ParameterTexts(3.14159265358979, -0.5, 1234567, 1.23456E+20),
              (std::array<QString, 4>{QStringLiteral("3.14159265359"), QStringLiteral("-0.5"),
                                      QStringLiteral("1234567"), QStringLiteral("1.23456E20")}));
}

} // namespace
} // namespace tabulix

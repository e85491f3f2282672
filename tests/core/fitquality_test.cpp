// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fitquality.h"
#include "support/onebased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tabulix;

namespace {

// Checks how a fit is judged: the mark of a failed fit, the share of points that fall inside a
// band around their references, and the wording of the correlation grade. The band tests run from
// a table of these cases, whose text names the case when one fails. Inputs sit right at the
// limits, often one double apart, and results are compared exactly.
struct ProbabilityCase {
    const char* what;
    Vector y;
    Vector ref;
    double k;
    double expected;
};

} // namespace

TEST(FitQuality, FailedFitCarriesMinusTwoAndZeros)
{
    EXPECT_EQ(FailedFitQuality.R, -2);
    EXPECT_EQ(FailedFitQuality.S, 0);
    EXPECT_EQ(FailedFitQuality.T, 0);
    EXPECT_TRUE(FailedFitQuality.failed());
    // An all-zero result has not failed, so the zeros in S and T say nothing by themselves; the −2
    // in R makes the difference.
    EXPECT_FALSE((FitQuality{0, 0, 0}).failed());
}

TEST(FitProbability, CountsThePointsInsideTheBandLimitsIncluded)
{
    // The largest double below 3, which must fall outside a band that starts at exactly 3.
    const double below3 = std::nextafter(3.0, 0.0);
    // With reference 100 and k = 0.15 the band is 85 to 115, so 80 and 120 drop out and 0.8
    // remains. Two points of three give 0.6666666667, because the share is rounded to ten
    // decimals.
    const ProbabilityCase cases[] = {
        {"eight of ten within 15 %", OneBased({100, 110, 90, 114, 86, 101, 99, 100, 120, 80}),
         OneBased({100, 100, 100, 100, 100, 100, 100, 100, 100, 100}), 0.15, 0.8},
        // Reference 4, k = 0.25: the band is exactly 3…5.
        {"limits belong to the band", OneBased({3, 5, below3, 5.000000000000001}), OneBased({4, 4, 4, 4}),
         0.25, 0.5},
        {"k = 0 needs equality", OneBased({4, 4.000000000000001}), OneBased({4, 4}), 0, 0.5},
        {"a negative k counts by its size", OneBased({3, 5, below3}), OneBased({4, 4, 4}), -0.25,
         0.6666666667},
        // Capped at 100: the band around 1 is −99…101, not −249…251.
        {"k above 100 counts as 100", OneBased({101, 102}), OneBased({1, 1}), 250, 0.5},
        {"zero references of a zero vector", OneBased({0, 0.1}), OneBased({0, 0}), 0.15, 0.5},
        // Spread 10, k = 0.1: the band around 0 is ±0.5.
        {"zero reference in a vector spanning -4...6", OneBased({-4, 0.5, 6, -0.5000001}),
         OneBased({-4, 0, 6, 0}), 0.1, 0.75},
        {"falling references use the size of the band", OneBased({-90, -80}), OneBased({-100, -100}), 0.1,
         0.5},
        {"no points", Vector{0.0}, Vector{0.0}, 0.15, 0},
    };
    for (const ProbabilityCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The vectors hold one element ahead of the points, so Vector{0.0} means n = 0.
        const int n = static_cast<int>(c.y.size()) - 1;
        EXPECT_EQ(FitProbability(n, c.y, c.ref, c.k), c.expected);
    }
}

TEST(FitProbability, GivesZeroWhenABandOverflows)
{
    // The first band is 1E+308 wide; the second point would count.
    EXPECT_EQ(FitProbability(2, OneBased({1e308, 1}), OneBased({1e308, 1}), 100), 0);
    // The spread of the references overflows, but only a zero reference needs it.
    EXPECT_EQ(FitProbability(3, OneBased({1e308, -1e308, 1}), OneBased({1e308, -1e308, 1}), 0.5), 1);
    // The zero reference now needs the spread of 2E+308, which no double can hold, so the result
    // is 0 although each point equals its reference.
    EXPECT_EQ(FitProbability(3, OneBased({1e308, -1e308, 0}), OneBased({1e308, -1e308, 0}), 0.5), 0);
}

// R is rounded to twelve decimals before grading: 0.30000000000004 falls back to 0.3 and keeps the
// lower grade, while 0.3000000000006 becomes 0.300000000001 and moves up. Negative values, values
// above 1 and non-finite ones get the abnormal text.
TEST(CorrelationGrade, GradesRoundedRWithEachBoundaryInTheLowerGrade)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double r;
        const char16_t* grade;
    } cases[] = {
        {-2, u"------相关系数异常"},
        {-1e-12, u"------相关系数异常"},
        {nan, u"------相关系数异常"},
        {std::numeric_limits<double>::infinity(), u"------相关系数异常"},
        {0, u"完全不相关 R＝0"},
        {4e-13, u"完全不相关 R＝0"},
        {0.1, u"微弱相关 0＜R≤0.3"},
        {0.3, u"微弱相关 0＜R≤0.3"},
        {0.30000000000004, u"微弱相关 0＜R≤0.3"},
        {0.3000000000006, u"低度相关 0.3＜R≤0.5"},
        {0.5, u"低度相关 0.3＜R≤0.5"},
        {0.5000000000006, u"中度相关 0.5＜R≤0.8"},
        {0.8, u"中度相关 0.5＜R≤0.8"},
        {0.8000000000006, u"高度相关 0.8＜R＜1"},
        {0.999999999998, u"高度相关 0.8＜R＜1"},
        {0.9999999999996, u"完全相关 R＝1"},
        {1, u"完全相关 R＝1"},
        {1.000000000001, u"------相关系数异常"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "R = " << c.r);
        // The whole text must match, including the full-width signs ＜ and ＝.
        EXPECT_EQ(CorrelationGrade(c.r), QString::fromUtf16(c.grade));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/statistics.h"
#include "support/onebased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tabulix;

namespace {

struct Summary {
    double sum, maximum, minimum, mean, sampleStdDev, populationStdDev, sampleCV, populationCV;
};

void ExpectSummary(const Vector& x, const Summary& expected)
{
    const int n = static_cast<int>(x.size()) - 1;
    EXPECT_EQ(Sum(n, x), expected.sum);
    EXPECT_EQ(Maximum(n, x), expected.maximum);
    EXPECT_EQ(Minimum(n, x), expected.minimum);
    EXPECT_EQ(Mean(n, x), expected.mean);
    EXPECT_DOUBLE_EQ(SampleStdDev(n, x), expected.sampleStdDev);
    EXPECT_DOUBLE_EQ(PopulationStdDev(n, x), expected.populationStdDev);
    EXPECT_DOUBLE_EQ(SampleCV(n, x), expected.sampleCV);
    EXPECT_DOUBLE_EQ(PopulationCV(n, x), expected.populationCV);
}

} // namespace

TEST(Statistics, SummariseSmallHandCheckedSets)
{
    const double sentinel = OverflowSentinel;
    const struct {
        Vector x;
        Summary expected;
    } cases[] = {
        {OneBased({5}), {5, 5, 5, 5, 0, 0, 0, 0}},
        // A single zero: the deviation is 0 but the mean is 0 too, so no ratio exists.
        {OneBased({0}), {0, 0, 0, 0, 0, 0, sentinel, sentinel}},
        // Σ(x − 5)² = 32.
        {OneBased({2, 4, 4, 4, 5, 5, 7, 9}),
         {40, 9, 2, 5, std::sqrt(32.0 / 7), 2, std::sqrt(32.0 / 7) / 5, 0.4}},
        // The ratios carry the sign of the mean.
        {OneBased({-1, -3}), {-4, -1, -3, -2, std::sqrt(2.0), 1, -0.7071067811865476, -0.5}},
        {OneBased({-1, 1}), {0, 1, -1, 0, std::sqrt(2.0), 1, sentinel, sentinel}},
        // Equal values in any order; Σ(x − 4.5)² = 27.
        {OneBased({3, 7, 7, 1}), {18, 7, 1, 4.5, 3, std::sqrt(6.75), 3 / 4.5, std::sqrt(6.75) / 4.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.x.size() - 1 << ", x(1) = " << c.x[1]);
        ExpectSummary(c.x, c.expected);
    }
}

TEST(Statistics, GiveZeroForNoValues)
{
    const Vector empty;
    for (int n : {0, -1}) {
        EXPECT_EQ(Sum(n, empty), 0);
        EXPECT_EQ(Maximum(n, empty), 0);
        EXPECT_EQ(Minimum(n, empty), 0);
        EXPECT_EQ(Mean(n, empty), 0);
        EXPECT_EQ(SampleStdDev(n, empty), 0);
        EXPECT_EQ(PopulationStdDev(n, empty), 0);
        EXPECT_EQ(SampleCV(n, empty), 0);
        EXPECT_EQ(PopulationCV(n, empty), 0);
    }
}

TEST(Statistics, AddLeftToRight)
{
    // 1E16 + 1 rounds back to 1E16, so the left-to-right sum is 0 (any other order gives 1).
    EXPECT_EQ(Sum(3, OneBased({1e16, 1, -1e16})), 0);
    EXPECT_EQ(Sum(10, OneBased({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1})), 0.9999999999999999);
}

TEST(Statistics, ReportOverflowAsTheSentinel)
{
    const Vector huge = OneBased({1e308, 1e308});
    EXPECT_EQ(Sum(2, huge), OverflowSentinel);
    EXPECT_EQ(Mean(2, huge), OverflowSentinel);
    EXPECT_EQ(SampleStdDev(2, huge), OverflowSentinel);
    EXPECT_EQ(PopulationStdDev(2, huge), OverflowSentinel);
    // Two failures must not pass as the ratio 1.
    EXPECT_EQ(SampleCV(2, huge), OverflowSentinel);
    EXPECT_EQ(PopulationCV(2, huge), OverflowSentinel);

    // The mean is fine, the squared deviations overflow: the ratio must not be Sentinel / mean.
    const Vector wide = OneBased({1e200, -1e200, 1e200});
    EXPECT_EQ(SampleStdDev(3, wide), OverflowSentinel);
    EXPECT_EQ(SampleCV(3, wide), OverflowSentinel);
    EXPECT_EQ(PopulationCV(3, wide), OverflowSentinel);
}

TEST(Statistics, ReportTooFewValuesAsTheSentinel)
{
    const Vector two = OneBased({1, 2});
    EXPECT_EQ(Sum(3, two), OverflowSentinel);
    EXPECT_EQ(Maximum(3, two), OverflowSentinel);
    EXPECT_EQ(Minimum(3, two), OverflowSentinel);
    EXPECT_EQ(Mean(3, two), OverflowSentinel);
    EXPECT_EQ(SampleStdDev(3, two), OverflowSentinel);
    EXPECT_EQ(PopulationCV(3, two), OverflowSentinel);
}

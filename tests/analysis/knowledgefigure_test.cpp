// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/knowledgefigure.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

// The page says T15 = 80% and, with the baseline moved to 20 %, T20 = 90%.
TEST(KnowledgeExample, FitGivesTheProbabilitiesThePageQuotes)
{
    const KnowledgeExample& example = TheKnowledgeExample();
    ASSERT_TRUE(example.fit.usable());
    EXPECT_EQ(example.fit.T, 0.8);
    EXPECT_EQ(KnowledgeFitProbability(example, 0.15), 0.8);
    EXPECT_EQ(KnowledgeFitProbability(example, 0.20), 0.9);
}

// The curve is the least-squares cubic of the points: its residuals are orthogonal to 1, X,
// X² and X³. No point lies within 2 % of Y' of either band's edge, so the counts are not
// a matter of rounding.
TEST(KnowledgeExample, CurveIsTheLeastSquaresCubicAndNoPointSitsOnABandEdge)
{
    const KnowledgeExample& example = TheKnowledgeExample();
    EXPECT_NE(example.fit.D, 0.0);
    double moments[4] = {0, 0, 0, 0};
    for (const QPointF& point : example.points) {
        const double fitted = KnowledgeFitted(example, point.x());
        ASSERT_GT(fitted, 0.0);
        const double residual = point.y() - fitted;
        for (int k = 0; k < 4; ++k)
            moments[k] += residual * std::pow(point.x(), k);
        const double relative = std::abs(residual) / fitted;
        EXPECT_GT(std::abs(relative - 0.15), 0.02) << point.x();
        EXPECT_GT(std::abs(relative - 0.20), 0.02) << point.x();
    }
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(moments[k], 0.0, 1e-8 * std::pow(10.0, k)) << "X^" << k;

    ASSERT_GE(example.guidedPoint, 0);
    ASSERT_LT(example.guidedPoint, static_cast<int>(example.points.size()));
    const QPointF guided = example.points.at(static_cast<std::size_t>(example.guidedPoint));
    const double fitted = KnowledgeFitted(example, guided.x());
    EXPECT_LT(std::abs(guided.y() - fitted), fitted * KnowledgeBaseline) << "the guides mark a point inside";
}

TEST(KnowledgeSearch, CarriesTheQueryEncodedInAWebAddress)
{
    // Strict mode rejects an address with characters that should have been encoded, where the
    // default mode would repair them.
    const QUrl url(KnowledgeSearchAddress(), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_FALSE(KnowledgeSearchAddress().contains(u' '));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("wd"), QUrl::FullyDecoded),
              QStringLiteral("Tabulix 回归分析"));
}

} // namespace
} // namespace tabulix

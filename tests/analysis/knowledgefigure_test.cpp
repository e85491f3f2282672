/*
 * Checks that the worked example behind a help page stays consistent with the page, and that its
 * search address is well formed. The example supplies points and a cubic, which the tests evaluate
 * through PointsWithinBaseline and KnowledgeFitted.
 */
#include "analysis/knowledgefigure.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

TEST(KnowledgeExample, AgreesWithTheFiguresThePageQuotes)
{
    const KnowledgeExample& example = TheKnowledgeExample();
    // The quoted shares refer to ten points, so 8 within 15 % are 80 %. Changing a point or a
    // coefficient can break these counts.
    EXPECT_EQ(PointsWithinBaseline(example, 15.0), 8); // T15 = 80%
    EXPECT_EQ(PointsWithinBaseline(example, 20.0), 9); // T20 = 90%
}

TEST(KnowledgeExample, IsACubicWithTenDistinctPointsAboveTheAxis)
{
    const KnowledgeExample& example = TheKnowledgeExample();
    EXPECT_NE(example.cubic[3], 0.0);
    for (std::size_t i = 0; i < example.points.size(); ++i) {
        EXPECT_GT(example.points[i].y(), 0.0);
        EXPECT_GT(KnowledgeFitted(example, example.points[i].x()), 0.0);
        if (i > 0) {
            // X must rise strictly, which also rules out two points at the same X.
            EXPECT_GT(example.points[i].x(), example.points[i - 1].x());
        }
    }
    // The guided point is used as an index into points, so it must lie between 0 and size − 1.
    ASSERT_GE(example.guidedPoint, 0);
    ASSERT_LT(example.guidedPoint, static_cast<int>(example.points.size()));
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

/*
 * Builds a fixed example of ten points scattered around a cubic, counts the points near the curve
 * and composes a search address. The points are computed from the curve and the relative
 * residuals, so changing either also changes the counts. The example is built on first use and
 * then shared by reference.
 */
#include "analysis/knowledgefigure.h"

#include "core/usermessage.h"

#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace tabulix {
namespace {

constexpr std::array<double, 4> ExampleCubic{10.0, 6.0, -1.2, 0.09};

// Each point's residual as a fraction of its fitted value: two beyond 15 %, one of them
// also beyond 20 %, and together they balance out as a fitted curve's residuals do.
constexpr std::array<double, 10> RelativeResiduals{0.06,  -0.09, 0.11,  -0.18, 0.04,
                                                   -0.12, 0.25,  -0.05, 0.08,  -0.10};

double Cubic(const std::array<double, 4>& c, double x)
{
    return c[0] + x * (c[1] + x * (c[2] + x * c[3]));
}

KnowledgeExample MakeExample()
{
    KnowledgeExample example{{}, ExampleCubic, 3};
    for (std::size_t i = 0; i < example.points.size(); ++i) {
        const double x = static_cast<double>(i + 1);
        // Index 6 has x = 7: the cubic gives 24.07 and the residual 0.25 raises y to 30.0875.
        example.points[i] = QPointF(x, Cubic(ExampleCubic, x) * (1.0 + RelativeResiduals[i]));
    }
    return example;
}

} // namespace

const KnowledgeExample& TheKnowledgeExample()
{
    static const KnowledgeExample example = MakeExample();
    return example;
}

double KnowledgeFitted(const KnowledgeExample& example, double x)
{
    return Cubic(example.cubic, x);
}

int PointsWithinBaseline(const KnowledgeExample& example, double percent)
{
    int inside = 0;
    for (const QPointF& point : example.points) {
        const double fitted = KnowledgeFitted(example, point.x());
        // The built-in example gives 8 points for 15 percent and 9 for 20. The bound grows with
        // the fitted value, which must be positive for it to work.
        if (std::abs(point.y() - fitted) <= fitted * percent / 100.0)
            ++inside;
    }
    return inside;
}

QString KnowledgeSearchAddress()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("wd"), ProgramTitle() + QStringLiteral(" 回归分析"));
    QUrl url(QStringLiteral("https://www.baidu.com/s"));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/knowledgefigure.h"

#include "core/usermessage.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

namespace tabulix {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(KnowledgeFigure)
};

// "平立方组合" with the linear term: A + B·X + C·X² + D·X³, the page's fitting function.
constexpr int CubicCurveIndex = 4;

// Readings at X = 1…10 around a gently rising cubic: against the fitted curve two of them lie
// beyond 15 % (X = 6 above, X = 8 below), the first also beyond 20 %, and every point is at
// least 2 % of Y' away from both bands' edges, so that the counts do not hang on the last
// digits of the fit.
constexpr std::array<double, 10> ExampleReadings{16.1, 16.3, 19.9, 18.1, 22.4, 28.1, 21.6, 22.5, 35.4, 39.8};
constexpr int GuidedPoint = 3; // X = 4, inside the band and clearly below its Y'

FitResult FitExample(const std::array<QPointF, 10>& points, double errorBaseline)
{
    const int n = static_cast<int>(points.size());
    Vector x = MakeVector(n);
    Vector y = MakeVector(n);
    for (int i = 1; i <= n; ++i) {
        At(x, i) = At(points, i - 1).x();
        At(y, i) = At(points, i - 1).y();
    }
    return FitCurveFunction({.index = CubicCurveIndex,
                             .linearTerm = LinearTerm::On,
                             .n = n,
                             .y = &y,
                             .x = &x,
                             .lowerBranch = true,
                             .errorBaseline = errorBaseline});
}

KnowledgeExample MakeExample()
{
    KnowledgeExample example{{}, {}, GuidedPoint};
    for (int i = 0; i < static_cast<int>(example.points.size()); ++i)
        At(example.points, i) = QPointF(i + 1.0, At(ExampleReadings, i));
    example.fit = FitExample(example.points, KnowledgeBaseline);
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
    const FitResult& f = example.fit;
    return EvaluateCurve(CubicCurveIndex, LinearTerm::On, x, f.A, f.B, f.C, f.D).values[1];
}

double KnowledgeFitProbability(const KnowledgeExample& example, double errorBaseline)
{
    return FitExample(example.points, errorBaseline).T;
}

QString KnowledgeSearchAddress()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("wd"), Texts::tr("%1 回归分析").arg(ProgramTitle()));
    QUrl url(QStringLiteral("https://www.baidu.com/s"));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace tabulix

#pragma once

#include <QPointF>
#include <QString>

#include <array>

namespace tabulix {

// The worked example of the knowledge page: ten measured points (X, Y) and the cubic fitted
// to them, Y' = A + B·X + C·X² + D·X³. The figure is drawn from these numbers, so the counts
// that the page's text quotes can be checked against what it shows.
struct KnowledgeExample {
    std::array<QPointF, 10> points;
    std::array<double, 4> cubic; // A, B, C, D
    int guidedPoint;             // the point whose Y and Y' the figure marks, 0-based
};

const KnowledgeExample& TheKnowledgeExample();

double KnowledgeFitted(const KnowledgeExample& example, double x);

// How many points lie within percent % of their fitted value: |Y − Y'| ≤ Y'·percent/100.
int PointsWithinBaseline(const KnowledgeExample& example, double percent);

// The web search that the page's link opens: the program's name and "回归分析".
QString KnowledgeSearchAddress();

} // namespace tabulix

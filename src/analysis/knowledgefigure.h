// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regression/onevariablefit.h"

#include <QPointF>
#include <QString>

#include <array>

namespace tabulix {

// The worked example of the knowledge page: ten measured points (X, Y) and the cubic
// Y' = A + B·X + C·X² + D·X³ that the program's own one-variable fit finds for them. The
// figure is drawn from these numbers, so that what the page's text says of the points can be
// checked against what the figure shows.
struct KnowledgeExample {
    std::array<QPointF, 10> points;
    FitResult fit;   // the cubic fitted at the 15 % baseline: A, B, C, D and R, S, T
    int guidedPoint; // the point whose Y and Y' the figure marks, 0-based
};

const KnowledgeExample& TheKnowledgeExample();

// The error baseline of the page's example, whose band the figure draws.
inline constexpr double KnowledgeBaseline = 0.15;

// Y' of the fitted cubic at x.
double KnowledgeFitted(const KnowledgeExample& example, double x);

// T of the same fit at another error baseline (a fraction, 0.2 for 20 %), as the graph window
// shows it when the user changes the baseline and fits again.
double KnowledgeFitProbability(const KnowledgeExample& example, double errorBaseline);

// The web search that the page's link opens: the program's name and "回归分析".
QString KnowledgeSearchAddress();

} // namespace tabulix

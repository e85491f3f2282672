// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>

namespace tabulix {

struct KnowledgeExample;

// The knowledge page's figure, drawn from its worked example as an SVG document: the axes
// "Y(n)" and "X(n)", the fitted cubic "拟合曲线", the dotted error baselines 15 % above and
// below it, the ten points as open diamonds and the dash-dotted Y and Y' guides of one point.
// The same example gives the same bytes, so that the drawing kept in assets/ can be checked
// against the numbers and drawn again (tools/knowledgefigure). The labels are in the language
// in use; the drawing kept is the Chinese one.
QByteArray KnowledgeFigureSvg(const KnowledgeExample& example);

// The figure's size in SVG user units (pixels at its natural size).
inline constexpr QSize KnowledgeFigureSize{360, 330};

} // namespace tabulix

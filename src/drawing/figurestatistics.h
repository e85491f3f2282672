// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/figure.h"

#include <memory>

namespace tabulix {

struct FitStatistics;

// What a fit's statistics record adds to the figure of that fit, for every window that draws
// one (the graph window, the nonlinear fit's): R², the standard error of each parameter the
// figure already names (matched by name), and the bands and residuals overlays asks for where
// the record can form them (the residuals in the order of data's points, which must be the
// fit's). The bands keep statistics alive.
void AddStatisticsToFigure(FigureData& data, std::shared_ptr<const FitStatistics> statistics,
                           const FigureOverlays& overlays);

} // namespace tabulix

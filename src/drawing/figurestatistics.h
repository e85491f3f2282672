// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/figure.h"

#include <QString>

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

// The overlays asked for that a figure lacks. Each window tells why with its own reasons first
// (no fit yet, no record…) and the record's after them, in the same words.
struct MissingOverlays {
    bool band = false;
    bool residuals = false;

    bool any() const { return band || residuals; }
};
MissingOverlays MissingOverlaysOf(const FigureOverlays& asked, const FigureData& data);

// The note beside the figure: that the overlays cannot be drawn, and reason.
QString MissingOverlaysText(const QString& reason);

// The record's own reason for what is missing (a band's first, then the standardised
// residuals'), or its plain word that it gives no such figures.
QString RecordReasonForMissing(const FitStatistics& statistics, const MissingOverlays& missing,
                               const FigureOverlays& asked);

} // namespace tabulix

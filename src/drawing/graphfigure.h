// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/graphdrawing.h"
#include "drawing/figure.h"
#include "drawing/figureexport.h"

#include <QString>

#include <optional>
#include <vector>

namespace tabulix {

struct FitStatistics;

// A σ for each point, in the order of the points, and the name of its column.
struct FigureSigma {
    std::vector<double> values;
    QString name;
};

struct FigureChoices {
    FigureStyle style = FigureStyle::Window;
    FigureLook look;
    FigureOverlays overlays; // errorBars: the σ below, when there are any
    std::optional<FigureSigma> ySigma;
    std::optional<FigureSigma> xSigma;
};

// The figure of one drawing of the graph window: its picture, and in the words of its controls
// the points, the curve with the parameters it was drawn with, and what choices ask of the
// fit's statistics record (nothing without one: then there are no bands, residuals, standard
// errors or R²). request must be the one drawing was made from.
Figure MakeGraphFigure(const GraphDrawingRequest& request, const GraphDrawing& drawing,
                       const FitStatistics* statistics, const FigureChoices& choices);

// The same with the record of the drawing's own fit (none for hand-set parameters).
Figure MakeGraphFigure(const GraphDrawingRequest& request, const GraphDrawing& drawing,
                       const FigureChoices& choices);

// Why figure lacks an overlay that was asked for (no record: hand-set parameters, a failed
// fit, points on two branches; a band or residuals the record could not form); nothing when
// it has all of them.
std::optional<QString> MissingOverlaysNote(const FigureOverlays& asked, const Figure& figure,
                                           const GraphDrawing& drawing);

// What an export of the drawing can offer: bands and residuals where its record describes the
// drawn curve, error bars where σ were chosen.
FigureExportOffer GraphExportOffer(const GraphDrawing& drawing, const FigureChoices& choices);

// The formula the legend names: "Y = A + B*X + C * X^3", as the ranking report prints it.
QString GraphFormulaText(int index, LinearTerm linearTerm);

} // namespace tabulix

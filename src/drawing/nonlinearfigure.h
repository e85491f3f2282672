// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/figure.h"
#include "drawing/figureexport.h"
#include "nonlinear/nlpicture.h"

#include <QString>

#include <optional>
#include <vector>

namespace tabulix {

// What the window 非线性拟合 asks of its figure: the style, the look, the overlays, and the σ
// of each point for error bars (in the order of the points) with its column's name.
struct NonlinearFigureChoices {
    FigureStyle style = FigureStyle::Window;
    FigureLook look;
    FigureOverlays overlays;
    std::vector<double> ySigma;
    QString ySigmaName;
};

// The figure of a nonlinear fit: its picture in the fit graph's style, the points of Y against
// the first X, the fitted curve (one X only), the fitted formula and parameters, and what the
// overlays ask of the fit's statistics record (the bands where the record forms them, the
// residuals — the weighted ones with weights — in the points' order).
Figure MakeNonlinearFigure(const NonlinearData& data, const NonlinearRun& run,
                           const NonlinearPicture& picture, const NonlinearFigureChoices& choices);

// Why the figure lacks an overlay that was asked for; nothing when it has all of them.
std::optional<QString> MissingNonlinearOverlaysNote(const FigureOverlays& asked, const Figure& figure,
                                                    const NonlinearRun& run);

// What an export of the fit can offer.
FigureExportOffer NonlinearExportOffer(const NonlinearRun& run, const NonlinearFigureChoices& choices);

} // namespace tabulix

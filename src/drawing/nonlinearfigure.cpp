// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/nonlinearfigure.h"

#include "drawing/figurestatistics.h"

#include <QCoreApplication>

#include <memory>

namespace tabulix {
namespace {

// Builds the Figure of a nonlinear fit and answers two questions about it: why an overlay that was
// asked for is absent, and which extras an export may offer. Title, axis names and points are
// filled in for any run; curve, equation, parameters and statistics follow once the run is fitted.
// The note on missing overlays compares the request with the data of a figure already built, so it
// expects the figure made from the same run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NonlinearFigure)
};

} // namespace

Figure MakeNonlinearFigure(const NonlinearData& data, const NonlinearRun& run,
                           const NonlinearPicture& picture, const NonlinearFigureChoices& choices)
{
    Figure figure;
    figure.style = choices.style;
    figure.look = choices.look;
    figure.windowPicture = picture.picture;
    figure.windowX = picture.x;
    figure.windowY = picture.y;
    FigureData& figureData = figure.data;
    figureData.title = picture.picture.title.text;
    figureData.yTitle = data.yName;
    figureData.xTitle = data.xNames.value(0);
    figureData.y = data.y;
    if (!data.x.empty())
        figureData.x = data.x.front();
    // Each σ belongs to a point by its index, so a list of another length is left out whole.
    if (choices.overlays.errorBars && choices.ySigma.size() == figureData.y.size() && !figureData.y.empty()) {
        figureData.ySigma = choices.ySigma;
        figureData.ySigmaName = choices.ySigmaName;
    }
    if (!run.fitted())
        return figure;
    if (run.curve) {
        // The lambda holds its own copy of the curve, so the figure does not depend on run staying
        // alive. An x without a value becomes an empty list, which the layout draws as a gap.
        const auto curve = run.curve;
        figureData.curve = [curve](double x) {
            const std::optional<double> y = curve(x);
            return y ? std::vector<double>{*y} : std::vector<double>{};
        };
    }
    figureData.equation = QStringLiteral("y = ") + run.formula;
    for (std::size_t j = 0; j < run.fit.values.size(); ++j)
        figureData.parameters.push_back(
            {run.parameterNames[static_cast<qsizetype>(j)], run.fit.values[j], std::nullopt});
    AddStatisticsToFigure(figureData, std::make_shared<const FitStatistics>(run.statistics),
                          choices.overlays);
    return figure;
}

std::optional<QString> MissingNonlinearOverlaysNote(const FigureOverlays& asked, const Figure& figure,
                                                    const NonlinearRun& run)
{
    const MissingOverlays missing = MissingOverlaysOf(asked, figure.data);
    if (!missing.any())
        return std::nullopt;
    // The most basic reason is tested first: without a fit, neither curve nor statistics exist to
    // explain anything.
    if (!run.fitted())
        return MissingOverlaysText(Texts::tr("还没有拟合。"));
    if (missing.band && !run.curve)
        return MissingOverlaysText(Texts::tr("有几个 X 列时没有一条曲线可画。"));
    return MissingOverlaysText(RecordReasonForMissing(run.statistics, missing, asked));
}

FigureExportOffer NonlinearExportOffer(const NonlinearRun& run, const NonlinearFigureChoices& choices)
{
    FigureExportOffer offer;
    // Bands need a curve to run along as well as a record that forms them.
    offer.bands = run.fitted() && run.curve && run.statistics.formed(StatisticsFigure::Band);
    offer.residuals = run.fitted();
    offer.errorBars = !choices.ySigma.empty();
    return offer;
}

} // namespace tabulix

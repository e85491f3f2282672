// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/nonlinearfigure.h"

#include "drawing/figurestatistics.h"

#include <QCoreApplication>

#include <memory>

namespace tabulix {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("NonlinearFigure", text);
}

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
    if (choices.overlays.errorBars && choices.ySigma.size() == figureData.y.size() && !figureData.y.empty()) {
        figureData.ySigma = choices.ySigma;
        figureData.ySigmaName = choices.ySigmaName;
    }
    if (!run.fitted())
        return figure;
    if (run.curve) {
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
    const FigureData& data = figure.data;
    const bool bandMissing =
        (asked.confidenceLevel && !data.confidence) || (asked.predictionLevel && !data.prediction);
    const bool residualsMissing = asked.residuals && !data.residuals;
    if (!bandMissing && !residualsMissing)
        return std::nullopt;
    const QString what = Tr("画不出所选的置信带、预测带或残差：");
    if (!run.fitted())
        return what + Tr("还没有拟合。");
    if (bandMissing)
        if (const std::optional<QString> reason = run.statistics.reasonUnformed(StatisticsFigure::Band))
            return what + *reason;
    if (bandMissing && !run.curve)
        return what + Tr("有几个 X 列时没有一条曲线可画。");
    if (residualsMissing && asked.residuals == ResidualKind::Standardised)
        if (const std::optional<QString> reason =
                run.statistics.reasonUnformed(StatisticsFigure::StandardisedResiduals))
            return what + *reason;
    return what + Tr("统计记录没有给出这些数值。");
}

FigureExportOffer NonlinearExportOffer(const NonlinearRun& run, const NonlinearFigureChoices& choices)
{
    FigureExportOffer offer;
    offer.bands = run.fitted() && run.curve && run.statistics.formed(StatisticsFigure::Band);
    offer.residuals = run.fitted();
    offer.errorBars = !choices.ySigma.empty();
    return offer;
}

} // namespace tabulix

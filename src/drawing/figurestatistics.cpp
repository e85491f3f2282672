// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/figurestatistics.h"

#include "regression/fitstatistics.h"

#include <QCoreApplication>

namespace tabulix {
namespace {

// Copies what a solved fit record can supply into a figure's data, and finds out which requested
// overlays stayed empty and why. AddStatisticsToFigure fills in the standard errors, R², bands and
// residuals. MissingOverlaysOf compares the request with that data, so it only makes sense
// afterwards. Its flags lead RecordReasonForMissing to a sentence, which MissingOverlaysText can
// then wrap for display.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Figure)
};

// The closure holds the shared pointer by value, so the record lives as long as the band does.
// Nothing is computed here: each x is looked up when the band is drawn, and an x without a band
// point gives nothing.
FigureBand BandOf(std::shared_ptr<const FitStatistics> statistics, double level, bool prediction)
{
    return {level, [statistics, level, prediction](double x) -> std::optional<BandValues> {
                const std::optional<BandPoint> point = statistics->bandAt(x, level);
                if (!point)
                    return std::nullopt;
                // The record gives half-widths: a fitted 2 with half-width 0.5 runs from 1.5 to
                // 2.5.
                const double half = prediction ? point->prediction : point->confidence;
                return BandValues{point->fitted, point->fitted - half, point->fitted + half};
            }};
}

std::optional<FigureResiduals> ResidualsOf(const FitStatistics& statistics, ResidualKind kind,
                                           std::size_t points)
{
    // Residuals belong to points by position alone, so a list of another length cannot be matched
    // up.
    if (statistics.residuals.size() != points)
        return std::nullopt;
    FigureResiduals residuals{kind, {}};
    if (kind == ResidualKind::Plain)
        residuals.values.assign(statistics.residuals.begin(), statistics.residuals.end());
    else if (statistics.formed(StatisticsFigure::StandardisedResiduals))
        residuals.values = statistics.standardisedResiduals;
    // Standardised residuals that were not formed leave the list empty, which ends here as no
    // residuals.
    if (residuals.values.size() != points)
        return std::nullopt;
    return residuals;
}

} // namespace

void AddStatisticsToFigure(FigureData& data, std::shared_ptr<const FitStatistics> statistics,
                           const FigureOverlays& overlays)
{
    if (!statistics || !statistics->solved())
        return;
    // A parameter the record does not name keeps the standard error it had.
    for (FigureParameter& parameter : data.parameters)
        for (const ParameterStatistics& p : statistics->parameters)
            if (p.name == parameter.name)
                parameter.standardError = p.standardError;
    data.rSquared = statistics->rSquared;
    if (statistics->formed(StatisticsFigure::Band)) {
        if (overlays.confidenceLevel)
            data.confidence = BandOf(statistics, *overlays.confidenceLevel, false);
        if (overlays.predictionLevel)
            data.prediction = BandOf(statistics, *overlays.predictionLevel, true);
    }
    if (overlays.residuals)
        data.residuals = ResidualsOf(*statistics, *overlays.residuals, data.x.size());
}

MissingOverlays MissingOverlaysOf(const FigureOverlays& asked, const FigureData& data)
{
    MissingOverlays missing;
    // One missing band of the two is enough to set the flag.
    missing.band = (asked.confidenceLevel && !data.confidence) || (asked.predictionLevel && !data.prediction);
    missing.residuals = asked.residuals && !data.residuals;
    return missing;
}

QString MissingOverlaysText(const QString& reason)
{
    return Texts::tr("画不出所选的置信带、预测带或残差：") + reason;
}

QString RecordReasonForMissing(const FitStatistics& statistics, const MissingOverlays& missing,
                               const FigureOverlays& asked)
{
    if (missing.band)
        if (const std::optional<QString> reason = statistics.reasonUnformed(StatisticsFigure::Band))
            return *reason;
    // Plain residuals have no reason of their own to look up, so they end at the general sentence.
    if (missing.residuals && asked.residuals == ResidualKind::Standardised)
        if (const std::optional<QString> reason =
                statistics.reasonUnformed(StatisticsFigure::StandardisedResiduals))
            return *reason;
    return Texts::tr("统计记录没有给出这些数值。");
}

} // namespace tabulix

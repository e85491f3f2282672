// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/windowoverlays.h"

#include "drawing/bandshapes.h"
#include "drawing/figurepainter.h"
#include "drawing/figuretexts.h"
#include "drawing/roundaxis.h"

#include <algorithm>
#include <cmath>

namespace tabulix {
namespace {

// The panel's frame within the WindowResidualShare the picture grows by, in shares of the
// picture's original height: clear of the correlation line above, room for labels below.
constexpr double PanelTop = 0.03;
// The frame takes PanelBottom - PanelTop, 0.19 of the picture's height: a picture 10000 high has
// it from 10300 to 12200.
constexpr double PanelBottom = 0.22;
// Counts the steps, not the points: BandOf samples both ends, so a band has up to 601 points.
constexpr int BandSamples = 600;
constexpr int ResidualIntervals = 4;
// A vertical title's characters stand this far apart, as the picture's own do.
constexpr double TitleLine = 240;

// Keeps a y position finite and at most two frame heights outside the frame. For a frame from 1000
// to 3000 the result lies within -3000 and 7000. Positions grow downwards, so plus infinity goes
// below the frame; minus infinity and NaN go above it.
double Held(double y, const QRectF& frame)
{
    const double reach = 2 * frame.height();
    if (!std::isfinite(y))
        return y > 0 ? frame.bottom() + reach : frame.top() - reach;
    return std::clamp(y, frame.top() - reach, frame.bottom() + reach);
}

// Allows a margin of a quarter of divisions times width at both ends. With start 0, end 10,
// divisions 1 and width 2 the margin is 0.5, so -0.5 to 10.5 is accepted. NaN fails both
// comparisons and is left out.
bool WithinX(const AxisScale& x, double value)
{
    const double q = (x.divisions / 4.0) * x.width;
    return x.start - q <= value && value <= x.end + q;
}

BandShapes BandOf(const FigureBand& band, const GraphGeometry& g, const Figure& figure, const QRectF& frame)
{
    BandShapes shapes;
    const AxisScale& x = figure.windowX;
    for (int j = 0; j <= BandSamples; ++j) {
        // The last sample takes x.end itself, so rounding in the interpolation cannot leave the
        // band short of the axis end or past it.
        const double at = j == BandSamples ? x.end : x.start + (x.end - x.start) * j / BandSamples;
        const std::optional<BandValues> v = band.at(at);
        const double px = XPosition(g, x, at);
        // A missing or infinite limit breaks the band here instead of being held at the edge. Held
        // only deals with limits that are finite but whose positions are not, or lie far away.
        if (!v || !std::isfinite(px) || !std::isfinite(v->lower) || !std::isfinite(v->upper)) {
            shapes.gap();
            continue;
        }
        shapes.add(QPointF(px, Held(YPosition(g, figure.windowY, v->upper), frame)),
                   QPointF(px, Held(YPosition(g, figure.windowY, v->lower), frame)));
    }
    shapes.gap();
    return shapes;
}

void AddErrorBars(const Figure& figure, const GraphGeometry& g, WindowOverlays& overlays)
{
    const FigureData& data = figure.data;
    // Half the length of a cap: each cap reaches this far to both sides of the bar, 4 * g.r in
    // all.
    const double cap = 2 * g.r;
    for (std::size_t i = 0; i < data.x.size() && i < data.y.size(); ++i) {
        // The Y axis and the Y value come before the X ones in this call. A point that is not
        // drawn gets no bars either.
        if (!PointDrawn(figure.windowY, figure.windowX, data.y[i], data.x[i]))
            continue;
        const double px = XPosition(g, figure.windowX, data.x[i]);
        const double py = YPosition(g, figure.windowY, data.y[i]);
        // The sigma lists may be shorter than the data. A missing sigma counts as 0, and zero,
        // negative or NaN sigmas give no bar.
        const double sy = i < data.ySigma.size() ? data.ySigma[i] : 0;
        const QRectF frame(QPointF(g.x0, g.yTop), QPointF(g.xRight, g.y0));
        if (sy > 0) {
            const double top = Held(YPosition(g, figure.windowY, data.y[i] + sy), frame);
            const double bottom = Held(YPosition(g, figure.windowY, data.y[i] - sy), frame);
            overlays.errorBars.emplace_back(px, top, px, bottom);
            overlays.errorBars.emplace_back(px - cap, top, px + cap, top);
            overlays.errorBars.emplace_back(px - cap, bottom, px + cap, bottom);
        }
        const double sx = i < data.xSigma.size() ? data.xSigma[i] : 0;
        if (sx > 0) {
            const double reach = 2 * frame.width();
            // Each end is bounded only on the side it extends to, at two frame widths outside the
            // frame.
            const double left = std::max(XPosition(g, figure.windowX, data.x[i] - sx), frame.left() - reach);
            const double right =
                std::min(XPosition(g, figure.windowX, data.x[i] + sx), frame.right() + reach);
            overlays.errorBars.emplace_back(left, py, right, py);
            overlays.errorBars.emplace_back(left, py - cap, left, py + cap);
            overlays.errorBars.emplace_back(right, py - cap, right, py + cap);
        }
    }
}

WindowResidualPanel MakePanel(const Figure& figure, const GraphGeometry& g, const FigureResiduals& residuals)
{
    const double h = figure.windowPicture.height;
    const double w = figure.windowPicture.width;
    WindowResidualPanel panel;
    panel.frame = QRectF(QPointF(g.x0, h * (1 + PanelTop)), QPointF(g.xRight, h * (1 + PanelBottom)));
    // Covers the residuals of all points, also those WithinX drops below. It stays 0 without
    // residuals or when all are 0, and the axis then covers -1 to 1.
    double size = 0;
    for (const std::optional<double>& r : residuals.values)
        if (r)
            size = std::max(size, std::fabs(*r));
    const RoundAxis axis = RoundAxisCovering(-(size > 0 ? size : 1), size > 0 ? size : 1, ResidualIntervals);
    const auto position = [&](double v) {
        // Halving before subtracting keeps the span finite where high - low would overflow. On an
        // axis from -4 to 4, the value 2 gives (1 + 2) / 4, three quarters of the way up the
        // frame.
        const double span = axis.high / 2 - axis.low / 2;
        return panel.frame.bottom() - (v / 2 - axis.low / 2) / span * panel.frame.height();
    };
    const TickLabels labels = RoundAxisLabels(axis);
    for (std::size_t k = 0; k < axis.ticks.size(); ++k) {
        QString label = labels.texts[k];
        // The common power of ten is written once, behind the label of the last tick.
        if (labels.exponent != 0 && k + 1 == axis.ticks.size())
            label += PowerOfTenText(labels.exponent);
        panel.yTicks.push_back({position(axis.ticks[k]), true, label});
    }
    panel.zeroLine = position(0);
    const FigureData& data = figure.data;
    for (std::size_t i = 0; i < residuals.values.size() && i < data.x.size(); ++i) {
        if (!residuals.values[i] || !WithinX(figure.windowX, data.x[i]))
            continue;
        const double px = XPosition(g, figure.windowX, data.x[i]);
        if (std::isfinite(px))
            panel.points.emplace_back(px, position(*residuals.values[i]));
    }
    const QString title = StackedResidualTitle(residuals.kind);
    const double x = std::round(0.064 * w);
    // Centres the title on the frame: four characters start 480 above the centre and stand at
    // -480, -240, 0 and 240 from it.
    const double top = panel.frame.center().y() - TitleLine * static_cast<double>(title.size()) / 2;
    for (qsizetype k = 0; k < title.size(); ++k)
        panel.title.push_back({QString(title.at(k)), x, top + TitleLine * static_cast<double>(k)});
    return panel;
}

} // namespace

std::optional<WindowOverlays> MakeWindowOverlays(const Figure& figure)
{
    const std::optional<GraphGeometry>& geometry = figure.windowPicture.geometry;
    if (!geometry)
        return std::nullopt;
    const GraphGeometry& g = *geometry;
    WindowOverlays overlays;
    // Bands and bars may reach outside this rectangle, since Held leaves them up to two frame
    // heights beyond it.
    overlays.clip = QRectF(QPointF(g.x0, g.yTop), QPointF(g.xRight, g.y0));
    const FigureData& data = figure.data;
    // BandOf calls at for every sample without testing it, so a band without a function has to be
    // skipped here.
    if (data.prediction && data.prediction->at) {
        BandShapes prediction = BandOf(*data.prediction, g, figure, overlays.clip);
        overlays.predictionArea = std::move(prediction.areas);
        overlays.predictionEdges = std::move(prediction.edges);
    }
    if (data.confidence && data.confidence->at)
        overlays.confidenceArea = BandOf(*data.confidence, g, figure, overlays.clip).areas;
    AddErrorBars(figure, g, overlays);
    if (data.residuals)
        overlays.residuals = MakePanel(figure, g, *data.residuals);
    return overlays;
}

} // namespace tabulix

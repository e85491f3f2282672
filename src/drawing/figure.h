// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/axisscale.h"
#include "analysis/graphdrawing.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tabulix {

// A picture of a fit as it goes into a report: the points with their error bars, the curve,
// the bands of the fit and its residuals, in the words of the data. The window's own picture
// and the publication style draw the same figure.

// The fitted value at one x and a band's edges there.
struct BandValues {
    double fit = 0;
    double lower = 0;
    double upper = 0;
};

struct FigureBand {
    double level = 0.95; // 0.95 for a 95 % band
    // The band at x; nothing where it cannot be formed.
    std::function<std::optional<BandValues>(double)> at;
};

enum class ResidualKind { Plain, Standardised };

struct FigureResiduals {
    ResidualKind kind = ResidualKind::Plain;
    // One per point, in the order of the points; nothing where it cannot be formed.
    std::vector<std::optional<double>> values;
};

// A parameter as the legend shows it, with its standard error where the fit has one.
struct FigureParameter {
    QString name;
    double value = 0;
    std::optional<double> standardError;
};

struct ValueRange {
    double low = 0;
    double high = 1;
};

struct FigureData {
    QString title;  // empty: none
    QString xTitle; // the axis titles in the data's own words; empty: none
    QString yTitle;
    QString pointsName; // what the legend calls the points
    std::vector<double> x;
    std::vector<double> y;
    // Empty, or one σ ≥ 0 per point: an error bar of ±σ (0: none at that point).
    std::vector<double> xSigma;
    std::vector<double> ySigma;
    QString xSigmaName;
    QString ySigmaName;
    // Every value of the curve at x (two for the two-branch functions, none where it has
    // none). An empty function: no curve.
    std::function<std::vector<double>(double)> curve;
    QString equation; // "Y = A + B*X"; empty: the legend names no equation
    std::vector<FigureParameter> parameters;
    std::optional<double> rSquared;
    std::optional<FigureBand> confidence;
    std::optional<FigureBand> prediction;
    std::optional<FigureResiduals> residuals;
    // The ranges the user set for the axes; nothing: the frame covers what it shows.
    std::optional<ValueRange> xRange;
    std::optional<ValueRange> yRange;
};

// What the user chose to draw beyond the points and the curve. Everything is off by default.
struct FigureOverlays {
    std::optional<double> confidenceLevel; // a fraction (0.95); nothing: no band
    std::optional<double> predictionLevel;
    std::optional<ResidualKind> residuals;
    bool errorBars = true; // the σ of the points, where the figure has them
};

enum class FigureStyle {
    Window,      // the window's picture, as it always was, with the overlays drawn into it
    Publication, // white, round ticks on tight ranges, a legend, sizes in print units
};

// The marker size and line width a user may set, in points (1/72 inch).
struct FigureLook {
    // Diameter of a data point; nothing: by the number of points (see MarkerDiameter).
    std::optional<double> markerSize;
    double lineWidth = 1.2; // the curve
};

// The diameter a point is drawn with: the size set, else 4.5 points up to 50 points and
// smaller beyond (down to 1.5), so that a thousand points leave the curve and bands in sight.
double MarkerDiameter(const FigureLook& look, std::size_t points);

struct Figure {
    FigureStyle style = FigureStyle::Window;
    FigureLook look;
    // The window style: the window's picture and the axes it was drawn on.
    GraphPicture windowPicture;
    AxisScale windowX;
    AxisScale windowY;
    FigureData data;

    bool hasOverlays() const
    {
        return data.confidence || data.prediction || data.residuals || !data.xSigma.empty() ||
               !data.ySigma.empty();
    }
};

} // namespace tabulix

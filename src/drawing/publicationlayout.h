// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/figure.h"
#include "drawing/roundaxis.h"

#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace tabulix {

// The publication style laid out on a page of a given physical size. Units are twentieths of
// a point (a point being 1/72 inch), so that the texts keep their print size whatever the
// page: a figure 160 mm wide carries the same 8-point labels as one 80 mm wide.
inline constexpr double LayoutUnitsPerPoint = 20;

// Print sizes of the texts, in points.
inline constexpr double TickLabelPoints = 8;
inline constexpr double AxisTitlePoints = 9;
inline constexpr double LegendPoints = 8;
inline constexpr double TitlePoints = 10;

enum class TextRole { Title, AxisTitle, TickLabel, Legend };

// The publication face at a role's size or at a size in points, in layout units.
QFont PublicationFont(TextRole role);
QFont PublicationFont(double points);

// How a text stands: upright, turned a quarter to the left (a Latin vertical title, read from
// bottom to top) or to the right (a Latin run within a column of Chinese characters).
enum class TextTurn { Upright, Left, Right };

// One text where it is printed: its baseline starts at origin (before turning); box is the ink
// of the text as printed, which must touch no other text.
struct LaidText {
    QString text;
    TextRole role = TextRole::TickLabel;
    QPointF origin;
    QRectF box;
    TextTurn turn = TextTurn::Upright;
    double pointSize = 0; // the role's size, or less where a long title was shrunk to fit
};

enum class LegendSymbol { Marker, Line, ConfidenceBand, PredictionBand, ErrorBar, None };

struct LegendRow {
    LegendSymbol symbol = LegendSymbol::None;
    QRectF symbolBox; // empty for a row of figures
    LaidText text;
};

struct PublicationLayout {
    QSizeF page;
    QRectF frame;
    std::optional<QRectF> residualFrame;
    RoundAxis x;
    RoundAxis y;
    std::optional<RoundAxis> residualY;
    // Every text but the legend's: title, axis titles, tick labels.
    std::vector<LaidText> texts;
    QRectF legend; // empty: no legend
    std::vector<LegendRow> legendRows;
    bool legendInside = true; // false: beside or below the frame

    // Positions of what the frames show, in layout units.
    std::vector<QPointF> points;
    std::vector<QLineF> errorBars; // each bar with its two caps
    std::vector<QPolygonF> curve;  // runs of the curve, one per branch and unbroken stretch
    std::vector<QPolygonF> confidenceArea;
    std::vector<QPolygonF> predictionArea;
    std::vector<QPolygonF> predictionEdges;
    std::vector<QPointF> residualPoints;
    double zeroLine = 0; // y of the residuals' zero line
    double markerRadius = 0;
    double lineWidth = 0;

    double xPosition(double value) const;
    double yPosition(double value) const;
    double residualPosition(double value) const;
};

// Lays data out on a page of pageInPoints (width, height). The page must be at least a few
// centimetres each way for the texts to fit; smaller pages are laid out all the same.
PublicationLayout LayOutPublication(const FigureData& data, const FigureLook& look, QSizeF pageInPoints);

} // namespace tabulix

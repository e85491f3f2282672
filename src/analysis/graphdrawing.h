// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/fittexts.h"
#include "analysis/graphaxes.h"
#include "analysis/graphgeometry.h"
#include "analysis/graphpoints.h"
#include "core/usermessage.h"
#include "regression/rankingreport.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tabulix {

// The picture's own units are twips (15 to a pixel at 96 dpi): the text offsets of the
// picture (90 a display-width unit for the title, 240 a line for the vertical title) are in
// them. The window's picture box has this size; exports scale the same picture.
inline constexpr double GraphPictureWidth = 13200;
inline constexpr double GraphPictureHeight = 8400;
inline constexpr double TwipsPerPixel = 15;
// Font sizes in points, a point being 20 twips.
inline constexpr double GraphTitlePointSize = 16;
inline constexpr double GraphTextPointSize = 11;
inline constexpr double TwipsPerPoint = 20;
// The radius of one circle of the curve's chain.
inline constexpr double CurveDotRadius = 6;

enum class GraphBackground { LightOrange, White };

// LabelName's click: white after light orange and light orange after white.
GraphBackground ToggledBackground(GraphBackground background);

// The centre cross through the middle division of each axis.
struct CentreCross {
    double x = 0;
    double y = 0;
};

// Everything the picture shows, in picture units, every position finite. Painting it needs
// no arithmetic beyond scaling to the device.
struct GraphPicture {
    double width = GraphPictureWidth;
    double height = GraphPictureHeight;
    GraphBackground background = GraphBackground::LightOrange;
    // nullopt: the axes leave no frame to draw (a failed scaling); the texts are still shown.
    std::optional<GraphGeometry> geometry;
    std::vector<Tick> xTicks; // position is x, along the bottom of the frame
    std::vector<Tick> yTicks; // position is y, along the right edge of the frame
    std::optional<CentreCross> cross;
    PlacedText title;                      // title size
    PlacedText horizontalTitle;            // text size; empty text when none
    std::vector<PlacedText> verticalTitle; // text size, one character each
    std::vector<CurvePoint> points;        // positions of the data points drawn, radius geometry->r
    std::vector<CurvePoint> curve;         // positions of the curve's circles, radius CurveDotRadius,
                                           // by ascending x within each branch
    PlacedText correlation;                // text size; empty in the function viewer
};

// The controls and data that one drawing of the graph window reads.
struct GraphDrawingRequest {
    GraphAxisControls axisControls;         // dataMode and the extremes included
    const GraphPoints* points = nullptr;    // required in data mode
    int index = 1;                          // ComboFx
    LinearTerm linearTerm = LinearTerm::On; // ComboDieJia
    bool handSet = false;                   // CheckCs
    std::array<QString, 4> parameterTexts;  // TextCS(0…3)
    double previousT = 0;                   // the window's T before the drawing
    QString title;                          // TextBT
    QString verticalTitle;                  // TextSuBT
    QString horizontalTitle;                // TextHengBT
    bool axisTitles = true;                 // CheckZhouMing
    bool centreCross = false;               // CheckLianXian
    bool curve = true;                      // CheckHanShu
    GraphBackground background = GraphBackground::LightOrange;
    double errorBaseline = 0.15;
    QString errorBaselineText = QStringLiteral("15％");
    double width = GraphPictureWidth;
    double height = GraphPictureHeight;
};

// One drawing: the axes, the axis values for the boxes, the fit (in data mode) and the
// picture, with the messages the window shows in order.
struct GraphDrawing {
    GraphAxes axes;
    AxisValueTexts axisTexts;
    // Data mode only: the fit, with the parameters the curve is drawn with and the window's
    // R, S, T after the drawing. The function viewer draws the typed parameters and fits
    // nothing, so the window's T stays as it was.
    std::optional<GraphFitOutcome> fit;
    QString show; // TextShow at the end of the drawing
    std::vector<UserMessage> messages;
    GraphPicture picture;
};

GraphDrawing DrawGraph(const GraphDrawingRequest& request);

// The request of one drawing as the window stands after its load in data mode (automatic axes,
// the start-up lists, fitting): what tabulix-cli draws for `fit` and `plot`.
GraphDrawingRequest StartUpDrawing(const GraphPoints& points, const SharedSettings& settings);

// The ranking report of the window's points in its linear-term mode; swapped when the points
// were loaded crosswise (the names are, the column numbers of the selection are not).
RankingRequest GraphRankingRequest(const GraphPoints& points, LinearTerm linearTerm, bool swapped,
                                   const SharedSettings& settings, QDate date);

} // namespace tabulix

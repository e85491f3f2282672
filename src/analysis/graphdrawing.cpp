// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphdrawing.h"

#include "analysis/graphcontrols.h"
#include "core/numbertext.h"

#include <cmath>

namespace tabulix {
namespace {

// Turns the state of the graph window into one finished drawing: axes, box texts, messages, fit
// and a picture made of plain positions. DrawGraph runs the steps in a fixed order, since the
// geometry needs the axes, and the ticks, points and curve need the geometry. The private helpers
// convert axis values to picture units and drop whatever is not finite. In data mode the fit comes
// before the curve, which is drawn with the fit's parameters. The last two functions prepare
// requests from loaded points and shared settings.
const QString FailedNumberText = QStringLiteral("00 Error");

// Failure is recognised by the text alone, so the comparison has to match the formatted number
// exactly. The tips and the show line are not examined.
bool AnyFailed(const AxisValueTexts& texts)
{
    return texts.yLow == FailedNumberText || texts.yHigh == FailedNumberText ||
           texts.xLow == FailedNumberText || texts.xHigh == FailedNumberText;
}

// Rejects NaN as well as infinities; the callers use it to keep the rule that a GraphPicture holds
// finite positions only.
bool Finite(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

std::optional<CentreCross> MakeCross(const GraphGeometry& g, const AxisScale& y, const AxisScale& x)
{
    // Half the divisions times their width is the distance from the axis start, so the start
    // itself is not needed. With 10 divisions of width 1, kX 900 and x0 1320, x is 5 * 1 * 900 +
    // 1320 = 5820. The y term is subtracted because the picture's vertical coordinate grows
    // downwards.
    const CentreCross cross{(x.divisions / 2.0) * x.width * g.kX + g.x0,
                            g.y0 - (y.divisions / 2.0) * y.width * g.kY};
    if (!Finite(cross.x, cross.y))
        return std::nullopt;
    return cross;
}

std::vector<CurvePoint> PointPositions(const GraphGeometry& g, const GraphAxes& axes,
                                       const GraphPoints& points)
{
    std::vector<CurvePoint> positions;
    // Points are numbered from 1 to n, the numbering At is called with; n = 0 gives an empty list.
    for (int i = 1; i <= points.n; ++i) {
        const double y = At(points.Y, i);
        const double x = At(points.X, i);
        // PointDrawn takes y before x. A NaN value fails its comparisons and is skipped here.
        if (!PointDrawn(axes.y, axes.x, y, x))
            continue;
        const CurvePoint position{XPosition(g, axes.x, x), YPosition(g, axes.y, y)};
        if (Finite(position.x, position.y))
            positions.push_back(position);
    }
    return positions;
}

std::vector<CurvePoint> CurvePositions(const GraphGeometry& g, const GraphAxes& axes,
                                       const GraphDrawingRequest& request, const std::array<double, 4>& p)
{
    std::vector<CurvePoint> positions;
    for (const CurvePoint& value :
         CurvePoints(request.index, request.linearTerm, p[0], p[1], p[2], p[3], axes.y, axes.x)) {
        // The same type holds axis values on the way in and picture units on the way out. The
        // branch must be carried over, because the two values at one x follow each other in the
        // list and could not be told apart without it.
        const CurvePoint position{XPosition(g, axes.x, value.x), YPosition(g, axes.y, value.y), value.branch};
        if (Finite(position.x, position.y))
            positions.push_back(position);
    }
    return positions;
}

// The order A, B, C, D has to agree with that of ParameterValues, since CurvePositions takes
// either array by index.
std::array<double, 4> FitParameters(const GraphFitOutcome& fit)
{
    return {fit.A, fit.B, fit.C, fit.D};
}

// typed: the parameters of the boxes, which a hand-set drawing measures.
void Fit(const GraphDrawingRequest& request, const std::array<double, 4>& typed, GraphDrawing& drawing)
{
    // Requires non-null points, which DrawGraph ensures by calling this in data mode only.
    const GraphPoints& points = *request.points;
    // The request points into the caller's Y and X instead of holding copies, so the points must
    // stay alive during the fit.
    const GraphFitRequest fit{.curve = {.index = request.index,
                                        .linearTerm = request.linearTerm,
                                        .n = points.n,
                                        .y = &points.Y,
                                        .x = &points.X,
                                        .errorBaseline = request.errorBaseline},
                              .handSet = request.handSet,
                              .A = typed[0],
                              .B = typed[1],
                              .C = typed[2],
                              .D = typed[3],
                              .previousT = request.previousT,
                              .errorBaselineText = request.errorBaselineText};
    // The outcome is stored in the drawing first and then read through a reference, so DrawGraph
    // later finds the same parameters there for the curve.
    const GraphFitOutcome& outcome = drawing.fit.emplace(DrawnFit(fit));
    if (outcome.message)
        drawing.messages.push_back(*outcome.message);
    drawing.show = outcome.figuresLine;
    drawing.picture.correlation =
        PlaceCorrelationLine(outcome.correlationLine, request.height, request.width);
}

// Needs no geometry, only the picture's size. Without axis titles their fields keep the empty
// defaults.
void PlaceTexts(const GraphDrawingRequest& request, GraphPicture& picture)
{
    picture.title = PlaceGraphTitle(request.title, request.height, request.width);
    if (!request.axisTitles)
        return;
    picture.horizontalTitle =
        PlaceHorizontalAxisTitle(request.horizontalTitle, request.height, request.width);
    picture.verticalTitle = PlaceVerticalAxisTitle(request.verticalTitle, request.height, request.width);
}

} // namespace

GraphBackground ToggledBackground(GraphBackground background)
{
    return background == GraphBackground::White ? GraphBackground::LightOrange : GraphBackground::White;
}

GraphDrawing DrawGraph(const GraphDrawingRequest& request)
{
    GraphDrawing drawing;
    // The null check guards the places that dereference the points: the fit and the point
    // positions.
    const bool dataMode = request.axisControls.dataMode && request.points != nullptr;

    drawing.axes = ComputeGraphAxes(request.axisControls);
    // A failed axis does not stop the drawing; its message is queued ahead of those from the axis
    // values and the fit.
    if (drawing.axes.message)
        drawing.messages.push_back(*drawing.axes.message);
    drawing.axisTexts = ShowAxisValues(drawing.axes);
    if (AnyFailed(drawing.axisTexts))
        drawing.messages.push_back({AxisFailedTitle(), AxisValuesFailedMessage()});
    drawing.show = drawing.axisTexts.show;

    GraphPicture& picture = drawing.picture;
    picture.width = request.width;
    picture.height = request.height;
    picture.background = request.background;
    picture.geometry = MakeGraphGeometry(request.height, request.width, drawing.axes.y, drawing.axes.x);

    // Parsed once for two uses: the fit receives them as its A to D, and the viewer draws its
    // curve with them.
    const std::array<double, 4> typed = ParameterValues(request.parameterTexts);
    if (dataMode)
        Fit(request, typed, drawing);
    else
        drawing.show = FunctionViewerHint();
    if (!request.picture)
        return drawing;

    PlaceTexts(request, picture);
    // A zero span or a quantity that is not finite ends the drawing here, after the titles and the
    // correlation line have been placed, so these still show without a frame.
    if (!picture.geometry)
        return drawing;
    const GraphGeometry& g = *picture.geometry;
    picture.xTicks = HorizontalTicks(g, drawing.axes.x);
    picture.yTicks = VerticalTicks(g, drawing.axes.y);
    if (request.centreCross)
        picture.cross = MakeCross(g, drawing.axes.y, drawing.axes.x);
    if (dataMode)
        picture.points = PointPositions(g, drawing.axes, *request.points);
    // Data mode has always filled the fit by now, so the typed parameters are used directly only
    // in the viewer.
    if (request.curve)
        picture.curve =
            CurvePositions(g, drawing.axes, request, drawing.fit ? FitParameters(*drawing.fit) : typed);
    return drawing;
}

GraphDrawingRequest StartUpDrawing(const GraphPoints& points, const SharedSettings& settings)
{
    // Fields not set below keep their defaults: automatic axes, multiple 1.1, 8 divisions,
    // function index 1 and the linear term on.
    GraphDrawingRequest request;
    request.axisControls.yMin = points.YMin;
    request.axisControls.yMax = points.YMax;
    request.axisControls.xMin = points.XMin;
    request.axisControls.xMax = points.XMax;
    // Only the address is kept, so the points must outlive the request.
    request.points = &points;
    request.title = DataModeTitle(settings.Selection.AnalysisTitle);
    request.verticalTitle = points.YName;
    request.horizontalTitle = points.XName;
    request.errorBaseline = settings.ErrorBaseline;
    request.errorBaselineText = settings.ErrorBaselineText;
    return request;
}

RankingRequest GraphRankingRequest(const GraphPoints& points, LinearTerm linearTerm, bool swapped,
                                   const SharedSettings& settings, QDate date)
{
    RankingRequest request;
    request.n = points.n;
    // Y and X are passed by address, so the points must outlive the ranking request as well; names
    // and settings are assigned by value.
    request.Y = &points.Y;
    request.X = &points.X;
    request.linearTerm = linearTerm;
    request.swapped = swapped;
    request.yColumn = settings.Selection.YColumn;
    request.xColumn = settings.Selection.XColumn;
    request.yName = points.YName;
    request.xName = points.XName;
    request.errorBaseline = settings.ErrorBaseline;
    request.errorBaselineText = settings.ErrorBaselineText;
    request.date = date;
    return request;
}

} // namespace tabulix

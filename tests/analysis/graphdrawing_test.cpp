// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphdrawing.h"

#include "analysis/graphcontrols.h"

#include "support/datafixture.h"
#include "support/qtprinting.h"

#include "workspace/startupsample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tabulix {
namespace {

using testing::StartUpColumns;

// Checks the complete drawing of a graph, from the columns of a data matrix to the placed picture.
// Open selects two columns and loads their points, StartUpDrawing makes a request of them, and
// DrawGraph returns the fit, the messages, the line to show and the picture. The tests compare
// these with the results of DrawnFit and the position functions, and then try the function viewer,
// hand-set parameters and extreme data. Settings and points stay together in one object because a
// request is built from both.
struct Opened {
    SharedSettings settings;
    GraphPoints points;
};

// The selection has to be prepared before the points are loaded, since LoadGraphPoints reads it
// from the settings. The false loads the points unswapped, with Y from yColumn.
Opened Open(const DataMatrix& data, int yColumn = 1, int xColumn = 2)
{
    Opened opened;
    PrepareGraphSelection(opened.settings, data, yColumn, xColumn);
    opened.points = LoadGraphPoints(opened.settings.Selection, false);
    return opened;
}

// Tells whether the points, curve, ticks, vertical title and frame have finite positions, so both
// infinities and NaN are caught. An absent geometry or an empty list passes, which means that a
// true result does not prove that something was drawn.
bool AllFinite(const GraphPicture& picture)
{
    bool finite = true;
    const auto check = [&](double v) { finite = finite && std::isfinite(v); };
    for (const auto* list : {&picture.points, &picture.curve})
        for (const CurvePoint& p : *list) {
            check(p.x);
            check(p.y);
        }
    for (const auto* ticks : {&picture.xTicks, &picture.yTicks})
        for (const Tick& tick : *ticks)
            check(tick.position);
    for (const PlacedText& text : picture.verticalTitle) {
        check(text.x);
        check(text.y);
    }
    if (picture.geometry) {
        const GraphGeometry& g = *picture.geometry;
        for (double v : {g.x0, g.y0, g.xRight, g.yTop, g.r, g.u})
            check(v);
    }
    return finite;
}

TEST(DrawGraph, FitOfTheStartUpSampleShowsWhatTheFitTextsSay)
{
    const auto data = StartUpColumns();
    const Opened opened = Open(*data);
    const GraphDrawing drawing = DrawGraph(StartUpDrawing(opened.points, opened.settings));

    // Function and mode keep their defaults here, so the comparison also requires that the drawing
    // request starts with the same ones.
    GraphFitRequest fit;
    fit.curve.n = opened.points.n;
    fit.curve.y = &opened.points.Y;
    fit.curve.x = &opened.points.X;
    const GraphFitOutcome expected = DrawnFit(fit);
    ASSERT_TRUE(drawing.fit.has_value());
    EXPECT_TRUE(drawing.fit->ok);
    EXPECT_EQ(drawing.fit->parameterTexts, expected.parameterTexts);
    EXPECT_EQ(drawing.show, expected.figuresLine);
    EXPECT_EQ(drawing.picture.correlation.text, expected.correlationLine);
    EXPECT_TRUE(drawing.messages.empty());
    EXPECT_EQ(drawing.picture.points.size(), 10u);
    EXPECT_FALSE(drawing.picture.curve.empty());
    EXPECT_EQ(drawing.picture.title.text, QStringLiteral("一元相关分析"));
    // The second column is X, and its name 第二列 is set with a blank between its characters.
    EXPECT_EQ(drawing.picture.horizontalTitle.text, QStringLiteral("（ 第 二 列 ）"));
}

// tabulix-cli fit asks for the figures alone: the same fit, messages and boxes, no positions.
TEST(DrawGraph, WithoutThePictureGivesTheSameFigures)
{
    const auto data = StartUpColumns();
    const Opened opened = Open(*data);
    GraphDrawingRequest request = StartUpDrawing(opened.points, opened.settings);
    const GraphDrawing full = DrawGraph(request);
    // The same request is used again with just this switch changed, so a difference in the figures
    // could only come from leaving out the picture.
    request.picture = false;
    const GraphDrawing figures = DrawGraph(request);
    ASSERT_TRUE(full.fit && figures.fit);
    EXPECT_EQ(figures.fit->parameterTexts, full.fit->parameterTexts);
    EXPECT_EQ(figures.fit->correlationLine, full.fit->correlationLine);
    EXPECT_EQ(figures.fit->figuresLine, full.fit->figuresLine);
    EXPECT_EQ(figures.show, full.show);
    EXPECT_EQ(figures.messages.size(), full.messages.size());
    EXPECT_TRUE(figures.picture.curve.empty());
    EXPECT_TRUE(figures.picture.points.empty());
}

TEST(DrawGraph, EveryCurveCircleLiesInsideTheFrameAndEveryPointAtItsValue)
{
    const auto data = StartUpColumns();
    const Opened opened = Open(*data);
    const GraphDrawing drawing = DrawGraph(StartUpDrawing(opened.points, opened.settings));
    ASSERT_TRUE(drawing.picture.geometry.has_value());
    const GraphGeometry& g = *drawing.picture.geometry;
    for (const CurvePoint& p : drawing.picture.curve) {
        // Vertical positions grow downwards, so the top of the frame has the smaller value and y0
        // is the bottom. The margin of 1e-6 allows for rounding where a circle lies on the edge.
        EXPECT_GE(p.y, g.yTop - 1e-6);
        EXPECT_LE(p.y, g.y0 + 1e-6);
        EXPECT_GE(p.x, g.x0 - 1e-6);
        EXPECT_LE(p.x, g.xRight + 1e-6);
    }
    // The first point after the sort by X: X 41.988, Y 0.2.
    const CurvePoint& first = drawing.picture.points.front();
    EXPECT_DOUBLE_EQ(first.x, XPosition(g, drawing.axes.x, 41.988));
    EXPECT_DOUBLE_EQ(first.y, YPosition(g, drawing.axes.y, 0.2));
}

TEST(DrawGraph, FunctionViewerDrawsTheCurveOfTheTypedParametersWithoutPoints)
{
    GraphDrawingRequest request;
    request.axisControls.dataMode = false;
    // Custom axes make the drawing use the typed ends below, here the default ranges that
    // ChooseGraphFunction gives for the square.
    request.axisControls.customY = request.axisControls.customX = true;
    const FunctionChoice square =
        ChooseGraphFunction({.listPosition = 2, .linearTerm = LinearTerm::Off, .dataMode = false});
    request.axisControls.yLow = square.y->low;
    request.axisControls.yHigh = square.y->high;
    request.axisControls.xLow = square.x->low;
    request.axisControls.xHigh = square.x->high;
    request.index = 2;
    request.linearTerm = LinearTerm::Off;
    request.handSet = true;
    // The texts of the square without its linear term are A = 0, B = 0, C = 1 and D = 0, so the
    // curve is Y = X².
    request.parameterTexts = square.texts;
    request.centreCross = true;
    const GraphDrawing drawing = DrawGraph(request);
    EXPECT_EQ(drawing.show, FunctionViewerHint());
    EXPECT_FALSE(drawing.fit.has_value());
    EXPECT_TRUE(drawing.picture.points.empty());
    EXPECT_TRUE(drawing.picture.correlation.text.isEmpty());
    ASSERT_FALSE(drawing.picture.curve.empty());
    ASSERT_TRUE(drawing.picture.cross.has_value());
    // C·X² with C = 1 on X −10…10: the lowest circle is at X = 0, the frame's bottom.
    const GraphGeometry& g = *drawing.picture.geometry;
    // The curve is walked in steps of a ten-thousandth of the axis: 20 / 10000 = 0.002, so circle
    // 5000 is at −10 + 5000 · 0.002 = 0. This index holds only because no circle before it is
    // dropped; the first one, Y = 100 at X = −10, lies exactly on the upper end and is kept.
    EXPECT_NEAR(drawing.picture.curve[5000].x, XPosition(g, drawing.axes.x, 0), 1e-6);
    EXPECT_NEAR(drawing.picture.curve[5000].y, g.y0, 1e-6);
}

TEST(DrawGraph, HandSetParametersAreMeasuredAndKeepTheirBoxes)
{
    const auto data = StartUpColumns();
    const Opened opened = Open(*data);
    GraphDrawingRequest request = StartUpDrawing(opened.points, opened.settings);
    request.handSet = true;
    // The texts are in the order A, B, C, D and are read as numbers, which the checks of A and B
    // confirm. The fit returns no texts of its own, so the typed ones stay in their boxes.
    request.parameterTexts = {QStringLiteral("1"), QStringLiteral("0.05"), QStringLiteral("0"),
                              QStringLiteral("0")};
    const GraphDrawing drawing = DrawGraph(request);
    ASSERT_TRUE(drawing.fit.has_value());
    EXPECT_FALSE(drawing.fit->parameterTexts.has_value());
    EXPECT_EQ(drawing.fit->A, 1);
    EXPECT_EQ(drawing.fit->B, 0.05);
}

TEST(DrawGraph, HostileDataGiveMessagesAndAFinitePicture)
{
    struct Case {
        const char* name;
        std::function<std::vector<std::vector<double>>()> rows;
        // True requires the failure message for the straight line. False only leaves the outcome
        // unchecked; it does not claim that the fit succeeds.
        bool fitFails;
    };
    const Case cases[] = {
        {"1000 points near 1E+300", NearTheEndOfTheDoubles, true},
        {"all X equal",
         [] {
             // Each row is {Y, X}, following the default columns of Open, so the constant 5 is the
             // X that leaves the straight line without a slope.
             return std::vector<std::vector<double>>{{1, 5}, {2, 5}, {3, 5}};
         },
         true},
        {"a single point",
         [] {
             return std::vector<std::vector<double>>{{3, 4}};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = MakeDataMatrix(c.rows());
        const Opened opened = Open(*data);
        // Each case runs through every function of the list, because the formulas break down on
        // different data. The request is built afresh each time, so nothing carries over from the
        // function before.
        for (int index = 0; index < CurveCount; ++index) {
            GraphDrawingRequest request = StartUpDrawing(opened.points, opened.settings);
            request.index = index;
            const GraphDrawing drawing = DrawGraph(request);
            EXPECT_TRUE(AllFinite(drawing.picture)) << index;
            EXPECT_EQ(drawing.show.contains(QStringLiteral("inf"), Qt::CaseInsensitive), false) << index;
            EXPECT_FALSE(drawing.show.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << index;
            // Index 1 is the straight line, the one function whose failure is certain for the
            // marked cases. Its message is expected last, after others that the drawing may have
            // added.
            if (index == 1 && c.fitFails) {
                ASSERT_FALSE(drawing.messages.empty());
                EXPECT_EQ(drawing.messages.back().text, FitFailedMessage());
                EXPECT_EQ(drawing.messages.back().title, FitFailedTitle());
            }
        }
    }
}

TEST(GraphBackground, TogglesBetweenWhiteAndLightOrange)
{
    EXPECT_EQ(ToggledBackground(GraphBackground::LightOrange), GraphBackground::White);
    EXPECT_EQ(ToggledBackground(GraphBackground::White), GraphBackground::LightOrange);
}

TEST(GraphRankingRequest, SwappedPointsKeepTheSelectionsColumnNumbers)
{
    const auto data = StartUpColumns();
    Opened opened = Open(*data);
    // Loads the points again with the two columns exchanged, while the selection in the settings
    // stays as it was.
    opened.points = LoadGraphPoints(opened.settings.Selection, true);
    const RankingRequest request =
        GraphRankingRequest(opened.points, LinearTerm::Off, true, opened.settings, QDate(2024, 3, 5));
    // The column numbers come from the unchanged selection, Y in 1 and X in 2, but the names
    // follow the swapped points, so Y now carries the name of the second column. The swapped flag
    // is what reconciles the two, and a reader of the request has to take it into account.
    EXPECT_EQ(request.yColumn, 1);
    EXPECT_EQ(request.xColumn, 2);
    EXPECT_EQ(request.yName, QStringLiteral("第二列"));
    EXPECT_TRUE(request.swapped);
    EXPECT_EQ(request.linearTerm, LinearTerm::Off);
    EXPECT_EQ(request.n, 10);
}

} // namespace
} // namespace tabulix

// SPDX-License-Identifier: GPL-3.0-or-later
// The figure of a real fit, looked at where its pixels are: the bands around the curve, the
// residuals, the error bars. Expected positions come from a straight line fitted by hand here
// (Sxx, Sxy) and Student's t from a table, not from the program's record.
#include "analysis/graphdrawing.h"
#include "analysis/graphsigma.h"
#include "drawing/figurepainter.h"
#include "drawing/figuretexts.h"
#include "drawing/graphfigure.h"
#include "drawing/graphpainter.h"
#include "drawing/publicationlayout.h"
#include "drawing/windowoverlays.h"

#include "support/datafixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

constexpr int N = 20;
// Student's t, 97.5 % quantile with 18 degrees of freedom (tables: 2.100922).
constexpr double T975With18 = 2.100922040;

// Y = 2 + 0.5·X with a deterministic scatter, X = 1…20; column 3 is σ = 0.5 + X/10.
std::unique_ptr<DataMatrix> LineData()
{
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= N; ++i)
        rows.push_back({2 + 0.5 * i + 2 * std::sin(2.3 * i), static_cast<double>(i), 0.5 + i / 10.0});
    return MakeDataMatrix(rows, {QStringLiteral("伸长量"), QStringLiteral("载荷"), QStringLiteral("σ")});
}

// The least-squares line by hand.
struct HandLine {
    double a = 0, b = 0, s = 0, xMean = 0, sxx = 0;
    std::vector<double> x, y;

    double fit(double at) const { return a + b * at; }
    double confidence(double at) const
    {
        return T975With18 * s * std::sqrt(1.0 / N + (at - xMean) * (at - xMean) / sxx);
    }
    double prediction(double at) const
    {
        return T975With18 * s * std::sqrt(1 + 1.0 / N + (at - xMean) * (at - xMean) / sxx);
    }
};

HandLine FitByHand(const DataMatrix& data)
{
    HandLine line;
    double yMean = 0;
    for (int i = 1; i <= N; ++i) {
        line.x.push_back(data.V[i][2]);
        line.y.push_back(data.V[i][1]);
        line.xMean += data.V[i][2] / N;
        yMean += data.V[i][1] / N;
    }
    double sxy = 0;
    for (int i = 0; i < N; ++i) {
        line.sxx += (line.x[i] - line.xMean) * (line.x[i] - line.xMean);
        sxy += (line.x[i] - line.xMean) * (line.y[i] - yMean);
    }
    line.b = sxy / line.sxx;
    line.a = yMean - line.b * line.xMean;
    double rss = 0;
    for (int i = 0; i < N; ++i)
        rss += std::pow(line.y[i] - line.fit(line.x[i]), 2);
    line.s = std::sqrt(rss / (N - 2));
    return line;
}

bool Near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

bool Dark(const QColor& c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

class GraphFigureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = LineData();
        line = FitByHand(*data);
        PrepareGraphSelection(settings, *data, 1, 2);
        points = LoadGraphPoints(settings.Selection, false);
        request = StartUpDrawing(points, settings);
        drawing = DrawGraph(request);
        ASSERT_TRUE(drawing.fit && drawing.fit->ok);
        ASSERT_TRUE(drawing.fit->statistics.has_value());
    }

    FigureChoices Everything(FigureStyle style) const
    {
        FigureChoices choices;
        choices.style = style;
        choices.overlays.confidenceLevel = 0.95;
        choices.overlays.predictionLevel = 0.95;
        choices.overlays.residuals = ResidualKind::Plain;
        const SelectionColumn* sigma = FindSelectionColumn(settings.Selection, 3);
        choices.ySigma = FigureSigma{SigmaInPointOrder(settings.Selection, false, *sigma), sigma->name};
        return choices;
    }

    std::unique_ptr<DataMatrix> data;
    HandLine line;
    SharedSettings settings;
    GraphPoints points;
    GraphDrawingRequest request;
    GraphDrawing drawing;
};

// The publication style at 160 × 100 mm and 150 dpi; pixel = layout unit · scale.
class PublicationFigureTest : public GraphFigureTest {
protected:
    void SetUp() override
    {
        GraphFigureTest::SetUp();
        figure = MakeGraphFigure(request, drawing, Everything(FigureStyle::Publication));
        image = RenderFigureImage(figure, Size, Dpi);
        const QSizeF page(Size.width() * 72.0 / Dpi, Size.height() * 72.0 / Dpi);
        layout = LayOutPublication(figure.data, figure.look, page);
        scale = Size.width() / layout.page.width();
    }

    QColor At(double x, double y) const
    {
        return image.pixelColor(static_cast<int>(std::floor(x * scale)),
                                static_cast<int>(std::floor(y * scale)));
    }
    // The first row from y (layout units) going by step pixels where inside is false.
    template <class Inside> double EdgeWhere(double x, double y, int step, Inside inside) const
    {
        const int column = static_cast<int>(std::floor(x * scale));
        int row = static_cast<int>(std::floor(y * scale));
        while (row > 0 && row < image.height() - 1 && inside(image.pixelColor(column, row)))
            row += step;
        return (row + 0.5) / scale;
    }
    double EdgeFrom(double x, double y, int step, const QColor& colour) const
    {
        return EdgeWhere(x, y, step, [&](const QColor& c) { return Near(c, colour); });
    }

    static constexpr double Dpi = 150;
    const QSize Size{945, 591}; // 160 × 100 mm at 150 dpi
    Figure figure;
    QImage image;
    PublicationLayout layout;
    double scale = 1;
};

TEST_F(PublicationFigureTest, TheBandsLieAroundTheCurveWhereTheFitPutsThemAndWidenAwayFromTheMean)
{
    ASSERT_TRUE(figure.data.confidence && figure.data.prediction);
    double widthAtMean = 0;
    double widthAtEnd = 0;
    // Between the points, so that no marker or bar covers the band.
    for (const double x : {3.5, 10.5, 17.5}) {
        SCOPED_TRACE(x);
        const double px = layout.xPosition(x);
        const double fitY = layout.yPosition(line.fit(x));
        EXPECT_TRUE(Near(At(px, fitY), FigureColours::Curve, 40)) << At(px, fitY).name().toStdString();
        // The confidence band reaches from the curve's edge to ŷ ± t·s·√(1/n + (x − x̄)²/Sxx).
        const double up = layout.yPosition(line.fit(x) + line.confidence(x));
        const double down = layout.yPosition(line.fit(x) - line.confidence(x));
        const double curveEdge = layout.lineWidth;
        const double measuredUp = EdgeFrom(px, fitY - curveEdge * 1.5, -1, FigureColours::ConfidenceFill);
        const double measuredDown = EdgeFrom(px, fitY + curveEdge * 1.5, 1, FigureColours::ConfidenceFill);
        const double pixel = 1 / scale;
        EXPECT_NEAR(measuredUp, up, 1.5 * pixel);
        EXPECT_NEAR(measuredDown, down, 1.5 * pixel);
        // The prediction band beyond it, to ŷ ± t·s·√(1 + 1/n + (x − x̄)²/Sxx); then white.
        const double outer = layout.yPosition(line.fit(x) + line.prediction(x));
        const double outerBelow = layout.yPosition(line.fit(x) - line.prediction(x));
        // Its edges carry a dashed line a pixel wide.
        EXPECT_NEAR(EdgeFrom(px, (up + outer) / 2, -1, FigureColours::PredictionFill), outer, 2 * pixel);
        EXPECT_NEAR(EdgeFrom(px, (down + outerBelow) / 2, 1, FigureColours::PredictionFill), outerBelow,
                    2 * pixel);
        EXPECT_EQ(At(px, outer - 3 * pixel), QColor(Qt::white));
        const double width = measuredDown - measuredUp;
        if (x == 10.5)
            widthAtMean = width;
        else
            widthAtEnd = std::max(widthAtEnd, width);
    }
    EXPECT_GT(widthAtEnd, 1.3 * widthAtMean);
}

TEST_F(PublicationFigureTest, ResidualsAreDrawnWhereTheFitLeavesThePoints)
{
    ASSERT_TRUE(layout.residualFrame.has_value());
    ASSERT_EQ(layout.residualPoints.size(), static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i) {
        SCOPED_TRACE(i);
        const double residual = line.y[i] - line.fit(line.x[i]);
        const double x = layout.xPosition(line.x[i]);
        const double y = layout.residualPosition(residual);
        // Where the residual's value puts it on the panel's own axis, a filled marker.
        EXPECT_NEAR(layout.residualPoints[i].y(), y, 0.01 * LayoutUnitsPerPoint);
        EXPECT_TRUE(Dark(At(x, y)));
        EXPECT_TRUE(layout.residualFrame->contains(QPointF(x, y)));
    }
    // The zero line runs through the panel at 0.
    EXPECT_NEAR(layout.zeroLine, layout.residualPosition(0), 0.01);
    const double between = (layout.xPosition(line.x[4]) + layout.xPosition(line.x[5])) / 2;
    EXPECT_TRUE(Near(At(between, layout.zeroLine), FigureColours::ZeroLine, 60));
}

TEST_F(PublicationFigureTest, ErrorBarsSpanPlusMinusSigma)
{
    // Points off the frame's edges, whose lines would run on with the bar.
    for (const int i : {0, 9, 17}) {
        SCOPED_TRACE(i);
        const double sigma = 0.5 + line.x[i] / 10.0;
        const double x = layout.xPosition(line.x[i]);
        const double top = layout.yPosition(line.y[i] + sigma);
        const double bottom = layout.yPosition(line.y[i] - sigma);
        const double pixel = 1 / scale;
        // Dark along the bar from the marker to its ends, and not beyond them.
        const double measuredTop = EdgeWhere(x, top + 2 * pixel, -1, Dark);
        const double measuredBottom = EdgeWhere(x, bottom - 2 * pixel, 1, Dark);
        EXPECT_NEAR(measuredTop, top, 1.5 * pixel);
        EXPECT_NEAR(measuredBottom, bottom, 1.5 * pixel);
        for (double y = top + 2 * pixel; y < bottom - 2 * pixel; y += pixel)
            EXPECT_TRUE(Dark(At(x, y))) << y;
    }
}

TEST_F(PublicationFigureTest, TheLegendNamesTheFitWithItsStandardErrors)
{
    QStringList rows;
    for (const LegendRow& row : layout.legendRows)
        rows << row.text.text;
    EXPECT_TRUE(rows.contains(QStringLiteral("Y = A + B*X")));
    // SE(b) = s/√Sxx, SE(a) = s·√(1/n + x̄²/Sxx), rounded to two digits.
    const double seB = line.s / std::sqrt(line.sxx);
    const double seA = line.s * std::sqrt(1.0 / N + line.xMean * line.xMean / line.sxx);
    EXPECT_TRUE(rows.contains(ParameterText({QStringLiteral("A"), line.a, seA})))
        << rows.join(u'|').toStdString();
    EXPECT_TRUE(rows.contains(ParameterText({QStringLiteral("B"), line.b, seB})))
        << rows.join(u'|').toStdString();
    EXPECT_TRUE(rows.join(u'|').contains(QStringLiteral("n = 20")));
}

// The window's own picture with the same overlays, at one pixel per 15 twips.
TEST_F(GraphFigureTest, TheWindowsPictureCarriesTheBandsUnderItsCurve)
{
    const Figure figure = MakeGraphFigure(request, drawing, Everything(FigureStyle::Window));
    const QSizeF size = FigureSize(figure, {});
    const QImage image = RenderFigureImage(figure, (size / TwipsPerPixel).toSize(), 96);
    const GraphGeometry& g = *drawing.picture.geometry;
    const auto pixel = [&](double x, double y) {
        return image.pixelColor(static_cast<int>(std::floor(x / TwipsPerPixel)),
                                static_cast<int>(std::floor(y / TwipsPerPixel)));
    };
    for (const double x : {3.5, 17.5}) {
        SCOPED_TRACE(x);
        const double px = XPosition(g, drawing.axes.x, x);
        const double half = line.confidence(x);
        const double outer = line.prediction(x);
        // Blue curve; inside the confidence band just off it; the prediction band beyond.
        EXPECT_TRUE(pixel(px, YPosition(g, drawing.axes.y, line.fit(x))).blue() > 200);
        EXPECT_TRUE(Near(pixel(px, YPosition(g, drawing.axes.y, line.fit(x) + 0.7 * half)),
                         FigureColours::ConfidenceFill));
        EXPECT_TRUE(Near(pixel(px, YPosition(g, drawing.axes.y, line.fit(x) + (half + outer) / 2)),
                         FigureColours::PredictionFill));
        EXPECT_EQ(pixel(px, YPosition(g, drawing.axes.y, line.fit(x) + 1.3 * outer)),
                  BackgroundColour(GraphBackground::LightOrange));
    }
    // The residual panel under the picture: each point where its residual puts it.
    const std::optional<WindowOverlays> overlays = MakeWindowOverlays(figure);
    ASSERT_TRUE(overlays && overlays->residuals);
    ASSERT_EQ(overlays->residuals->points.size(), static_cast<std::size_t>(N));
    EXPECT_GT(overlays->residuals->frame.top(), drawing.picture.height);
    const double zero = overlays->residuals->zeroLine;
    for (int i = 0; i < N; ++i) {
        const QPointF p = overlays->residuals->points[i];
        const double residual = line.y[i] - line.fit(line.x[i]);
        EXPECT_NEAR(p.x(), XPosition(g, drawing.axes.x, line.x[i]), 1e-6);
        EXPECT_EQ(p.y() < zero, residual > 0) << i;
        // A circle's one-pixel outline, antialiased: something dark within its radius.
        bool drawn = false;
        for (double dx = -g.r; dx <= g.r; dx += TwipsPerPixel / 2)
            for (double dy = -g.r; dy <= g.r; dy += TwipsPerPixel / 2)
                drawn = drawn || pixel(p.x() + dx, p.y() + dy).lightness() < 150;
        EXPECT_TRUE(drawn) << i;
    }
}

// With nothing of ours switched on, the window shows its picture exactly as it always did.
TEST_F(GraphFigureTest, WithoutOverlaysTheWindowsPictureIsUnchanged)
{
    const Figure figure = MakeGraphFigure(request, drawing, FigureChoices{});
    const QSize size(880, 560);
    EXPECT_EQ(RenderFigureImage(figure, size, 96).convertToFormat(QImage::Format_RGB32),
              RenderGraphImage(drawing.picture, size).convertToFormat(QImage::Format_RGB32));
}

// Hand-set parameters fit nothing: no record, so no band, and the note says why.
TEST_F(GraphFigureTest, HandSetParametersGetNoBandAndANote)
{
    GraphDrawingRequest handSet = request;
    handSet.handSet = true;
    handSet.parameterTexts = {QStringLiteral("2"), QStringLiteral("0.5"), QStringLiteral("0"),
                              QStringLiteral("0")};
    const GraphDrawing measured = DrawGraph(handSet);
    const FigureChoices choices = Everything(FigureStyle::Publication);
    const Figure figure = MakeGraphFigure(handSet, measured, choices);
    EXPECT_FALSE(figure.data.confidence || figure.data.prediction || figure.data.residuals);
    EXPECT_FALSE(figure.data.rSquared);
    ASSERT_EQ(figure.data.parameters.size(), 2u);
    EXPECT_FALSE(figure.data.parameters[0].standardError);
    const std::optional<QString> note = MissingOverlaysNote(choices.overlays, figure, measured);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->contains(QStringLiteral("手调")));
    EXPECT_FALSE(MissingOverlaysNote(choices.overlays, MakeGraphFigure(request, drawing, choices), drawing));
}

// Values near the end of the doubles: the figure in either style holds finite positions only
// and paints without fault.
TEST(GraphFigureOfHostileData, PaintsInEitherStyleWithoutFault)
{
    const auto data = MakeDataMatrix(NearTheEndOfTheDoubles());
    SharedSettings settings;
    PrepareGraphSelection(settings, *data, 1, 2);
    const GraphPoints points = LoadGraphPoints(settings.Selection, false);
    const GraphDrawingRequest request = StartUpDrawing(points, settings);
    const GraphDrawing drawing = DrawGraph(request);
    for (const FigureStyle style : {FigureStyle::Window, FigureStyle::Publication}) {
        FigureChoices choices;
        choices.style = style;
        choices.overlays.confidenceLevel = 0.95;
        choices.overlays.residuals = ResidualKind::Plain;
        choices.ySigma = FigureSigma{std::vector<double>(1000, 1E+307), QStringLiteral("σ")};
        const Figure figure = MakeGraphFigure(request, drawing, choices);
        const QImage image = RenderFigureImage(figure, QSize(945, 591), 150);
        EXPECT_EQ(image.size(), QSize(945, 591));
        if (style == FigureStyle::Publication) {
            const PublicationLayout layout = LayOutPublication(figure.data, figure.look, {453.5, 283.5});
            for (const QPointF& p : layout.points)
                EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
            for (const LaidText& text : layout.texts)
                EXPECT_TRUE(std::isfinite(text.box.left()) && std::isfinite(text.box.top()))
                    << text.text.toStdString();
        }
    }
}

// The function viewer draws a catalogue function on the ranges the user set; the publication
// style keeps those ranges and has no points to show.
TEST(GraphFigureOfTheViewer, KeepsTheRangesSetAndDrawsTheCurve)
{
    GraphDrawingRequest request;
    request.axisControls.dataMode = false;
    request.axisControls.customX = request.axisControls.customY = true;
    request.axisControls.xLow = QStringLiteral("-3");
    request.axisControls.xHigh = QStringLiteral("3");
    request.axisControls.yLow = QStringLiteral("0");
    request.axisControls.yHigh = QStringLiteral("9");
    request.index = 2; // C·X²
    request.linearTerm = LinearTerm::Off;
    request.parameterTexts = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"),
                              QStringLiteral("0")};
    const GraphDrawing drawing = DrawGraph(request);
    FigureChoices choices;
    choices.style = FigureStyle::Publication;
    const Figure figure = MakeGraphFigure(request, drawing, choices);
    EXPECT_TRUE(figure.data.x.empty());
    ASSERT_TRUE(figure.data.xRange && figure.data.yRange);
    const PublicationLayout layout = LayOutPublication(figure.data, figure.look, {453.5, 283.5});
    EXPECT_LE(layout.x.low, -3);
    EXPECT_GE(layout.x.high, 3);
    EXPECT_LE(layout.y.low, 0);
    EXPECT_GE(layout.y.high, 9);
    ASSERT_FALSE(layout.curve.empty());
    // The parabola through the frame's top corners: its run reaches both ends of the frame.
    EXPECT_NEAR(layout.curve.front().front().x(), layout.xPosition(-3), 1);
    EXPECT_NEAR(layout.curve.front().back().x(), layout.xPosition(3), 1);
}

} // namespace
} // namespace tabulix

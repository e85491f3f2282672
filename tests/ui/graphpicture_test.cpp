// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/graphdrawing.h"
#include "drawing/graphpainter.h"

#include "support/datafixture.h"

#include <QImage>

#include "workspace/startupsample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

// The fit of the start-up sample's first two columns, rendered at one pixel per 15 twips, and
// looked at where the geometry says things are (not compared with a stored picture, which
// fonts would break).
class GraphPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto data = testing::StartUpColumns();
        PrepareGraphSelection(settings, *data, 1, 2);
        points = LoadGraphPoints(settings.Selection, false);
        drawing = DrawGraph(StartUpDrawing(points, settings));
        ASSERT_TRUE(drawing.picture.geometry.has_value());
        image = RenderGraphImage(drawing.picture, Size);
    }

    static QPoint Pixel(double x, double y)
    {
        return QPoint(static_cast<int>(std::floor(x / TwipsPerPixel)),
                      static_cast<int>(std::floor(y / TwipsPerPixel)));
    }
    // Any pixel within distance of the point satisfies test.
    template <class Test> bool Near(double x, double y, int distance, Test test) const
    {
        const QPoint centre = Pixel(x, y);
        for (int dy = -distance; dy <= distance; ++dy)
            for (int dx = -distance; dx <= distance; ++dx) {
                const QPoint at = centre + QPoint(dx, dy);
                if (image.rect().contains(at) && test(image.pixelColor(at)))
                    return true;
            }
        return false;
    }
    static bool Dark(const QColor& c) { return c.red() < 140 && c.green() < 140 && c.blue() < 140; }
    static bool Blue(const QColor& c) { return c.blue() > 200 && c.red() < 150 && c.green() < 150; }

    const QSize Size{static_cast<int>(GraphPictureWidth / TwipsPerPixel),
                     static_cast<int>(GraphPictureHeight / TwipsPerPixel)};
    SharedSettings settings;
    GraphPoints points;
    GraphDrawing drawing;
    QImage image;
};

TEST_F(GraphPictureTest, FrameCornersAreDrawnWhereTheGeometrySays)
{
    const GraphGeometry& g = *drawing.picture.geometry;
    for (const auto& [x, y] : {std::pair{g.x0, g.y0}, {g.x0, g.yTop}, {g.xRight, g.yTop}, {g.xRight, g.y0}})
        EXPECT_TRUE(Near(x, y, 1, Dark)) << x << ", " << y;
    // Halfway along the left edge, and nothing a few pixels inside the frame's top left.
    EXPECT_TRUE(Near(g.x0, (g.y0 + g.yTop) / 2, 1, Dark));
    EXPECT_EQ(image.pixelColor(Pixel(g.x0 + 8 * TwipsPerPixel, g.yTop + 8 * TwipsPerPixel)),
              BackgroundColour(GraphBackground::LightOrange));
}

TEST_F(GraphPictureTest, EveryDataPointIsACircleAtItsPosition)
{
    const GraphGeometry& g = *drawing.picture.geometry;
    ASSERT_EQ(drawing.picture.points.size(), 10u);
    for (int i = 1; i <= points.n; ++i) {
        const double x = XPosition(g, drawing.axes.x, At(points.X, i));
        const double y = YPosition(g, drawing.axes.y, At(points.Y, i));
        EXPECT_TRUE(Near(x, y, 2, Dark)) << i;
    }
}

TEST_F(GraphPictureTest, CurveIsBlueAlongTheFittedLine)
{
    const GraphGeometry& g = *drawing.picture.geometry;
    ASSERT_TRUE(drawing.fit.has_value());
    const double A = drawing.fit->A;
    const double B = drawing.fit->B;
    for (double share : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        const double x = drawing.axes.x.start + share * drawing.axes.x.span;
        const double y = A + B * x;
        if (y < drawing.axes.y.start || y > drawing.axes.y.end)
            continue;
        EXPECT_TRUE(Near(XPosition(g, drawing.axes.x, x), YPosition(g, drawing.axes.y, y), 1, Blue)) << share;
    }
}

TEST_F(GraphPictureTest, ScalingKeepsThePictureCentredAndFillsTheBackground)
{
    const QImage wide = RenderGraphImage(drawing.picture, QSize(Size.width() * 2, Size.height()));
    const GraphGeometry& g = *drawing.picture.geometry;
    // The height limits the scale, which stays the same; the picture moves right by half a width.
    const int x0 = static_cast<int>(Size.width() / 2.0 + g.x0 / TwipsPerPixel);
    const int y = static_cast<int>((g.y0 + g.yTop) / 2 / TwipsPerPixel);
    bool dark = false;
    for (int dx = -1; dx <= 1; ++dx)
        dark = dark || Dark(wide.pixelColor(x0 + dx, y));
    EXPECT_TRUE(dark);
    EXPECT_EQ(wide.pixelColor(2, 2), BackgroundColour(GraphBackground::LightOrange));
}

// Values near the end of the double range: the picture holds only finite positions, and
// painting it at any size neither crashes nor leaves the background unpainted.
TEST(GraphPictureOfHostileData, PaintsWithoutFault)
{
    const auto data = MakeDataMatrix(NearTheEndOfTheDoubles());
    SharedSettings settings;
    PrepareGraphSelection(settings, *data, 1, 2);
    const GraphPoints points = LoadGraphPoints(settings.Selection, false);
    for (int index : {1, 2, 16, 19}) {
        GraphDrawingRequest request = StartUpDrawing(points, settings);
        request.index = index;
        const GraphDrawing drawing = DrawGraph(request);
        for (const QSize size : {QSize(880, 560), QSize(100, 100), QSize(4000, 300)}) {
            const QImage image = RenderGraphImage(drawing.picture, size);
            EXPECT_EQ(image.size(), size);
            EXPECT_EQ(image.pixelColor(0, 0), BackgroundColour(GraphBackground::LightOrange)) << index;
        }
    }
}

} // namespace
} // namespace tabulix
